/*
 * Sets up the arena's castle battle and checks how units behave in it: which side they take, whom
 * they target and what a death does to the camp lists. The fixture loads the scene and lets it run
 * for four seconds; the tests then spawn units, let game time pass and look at the shared
 * GameManager. Camp A is the player's and camp B the opponent's.
 */
#include "battle/GameManager.h"
#include "frontend/Dialog_Loading.h"
#include "hero/PlayerController.h"
#include "state/GameStatic.h"
#include "support/TestGame.h"
#include "units/SoldierController.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;

class CastleDuel : public testing::Test, protected TestGame {
protected:
    CastleDuel()
    {
        // Set before the scene loads, so that it starts in arena mode with its tutorials done.
        GameStatic::isArenaMode = true;
        std::ranges::fill(GameStatic::Tutorials, 1);
        LoadScene("castle-duel");
        Seconds(4);
        director = GameManager::Instance;
    }

    template <class T>
    Ref<T> Spawn(const std::string& kind, bool isEnemy, float fromCastle)
    {
        // Both sides are placed by their distance from the player's castle, so an enemy at 5
        // stands closer to it than an own unit at 10.
        const Vec3 place = director->campAPos + Vec3(fromCastle, 0, 0);
        const TemplateRef source = TemplateRef::Load("scenes/_castle-duel#" + kind);
        return director->SpawnSoldier(source, WithDepth(place), 0, isEnemy)->template GetComponent<T>();
    }

    Ref<GameManager> director;
};

TEST_F(CastleDuel, OpensOnTwoCastlesAndNoUnit)
{
    EXPECT_FALSE(World::Current().FindFirst<Dialog_Loading>());
    EXPECT_THAT(director->listCampA, ElementsAre(director->_campA));
    EXPECT_THAT(director->listCampB, ElementsAre(director->_campB));
    EXPECT_LT(director->_campA->Position().x, director->_campB->Position().x);

    director->_campA->GetComponent<IHealth>()->ApplyDamage(10);
    EXPECT_EQ(GameStatic::CurrentHpCampA(), GameStatic::HpCampA() - 10);
}

TEST_F(CastleDuel, SoldiersMarchOnTheOtherCastleAndStayWhereTheyFall)
{
    const auto own = Spawn<SoldierController>("soldier", false, 10);
    const auto opponent = Spawn<SoldierController>("soldier", true, 5);
    Seconds(1);
    EXPECT_EQ(own->target, director->_campB);
    EXPECT_EQ(opponent->target, director->_campA);
    // They start 5 apart with the own soldier already past the opponent, so the gap grows as each
    // walks to the other side's castle.
    EXPECT_GT(own->Position().x - opponent->Position().x, 5.5f);
    EXPECT_EQ(opponent->targetLayerMask, own->selfLayerMask);

    opponent->iHealth->ApplyDamage(1e6f);
    Seconds(5);
    EXPECT_THAT(director->listCampB, ElementsAre(director->_campB));
    EXPECT_TRUE(opponent->isDead && opponent->Object().IsActive());
}

TEST_F(CastleDuel, HeroesTakeTheirSidesAndSearchOnlyWhenAsked)
{
    const auto own = Spawn<PlayerController>("hero", false, 7);
    const auto opponent = Spawn<PlayerController>("hero", true, 8);
    Seconds(1);
    EXPECT_EQ(opponent->Object().tag, "Monster");
    // Without an order the hero has no target, although a foe stands one unit away.
    EXPECT_FALSE(own->target);

    own->TargetFinding();
    EXPECT_EQ(own->target, Ref(&opponent->Object()));
    EXPECT_EQ(own->currentState, PlayerController::State::Chasing);
}

TEST_F(CastleDuel, ATemplateCanMakeASoldierAFoe)
{
    const auto foe = Make<SoldierController>(R"({ "extends": "npc/soldier/50001", "PVPUnit": { "isEnemies": true } })");
    Steps();
    EXPECT_EQ(foe->Object().tag, "Monster");
    EXPECT_EQ(foe->targetLayerMask, LayerMask(director->_campA->Find("Walls")->GetLayer()));
}

} // namespace
} // namespace qv
