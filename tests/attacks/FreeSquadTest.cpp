/*
 * Lets the free soldiers fight a dummy monster and checks what they hit, from how far and with
 * which move. The first test sends them one by one through a single battle, so both units of a
 * round must be gone before the next. The second reads the animator's states to see which attack
 * was chosen at a given gap.
 */
#include "engine/anim/Animator.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"
#include "support/TestBattle.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

std::vector<int> FreeSquad()
{
    // Gives 25 ids: 50001, then 51001 to 51008 and the same eight in the 52000 and 53000 lines.
    std::vector<int> ids{50001};
    for (const int line : {51000, 52000, 53000}) {
        for (int rank = 1; rank <= 8; ++rank)
            ids.push_back(line + rank);
    }
    return ids;
}

TEST(FreeSquadAttacks, EachHitsAMonsterForItsRollFromItsFarthestReachAndThenTheCastle)
{
    TestBattle battle;
    for (const int id : FreeSquad()) {
        SCOPED_TRACE(id);
        // Places are measured back from the enemy castle: the dummy stands 4 before it and the
        // soldier 3 farther back.
        const float castleSide = battle.Director().campBPos.x - battle.At({}).x;
        const auto dummy = battle.DummyMonster({castleSide - 4, 0});
        const auto soldier = battle.Soldier(id, {castleSide - 7, 0.3f});
        battle.FixRoll(*soldier, 7);
        const bool shoots = id % 10 >= 5 || id == 52004;
        // A shooter at the farthest reach that its random factor gives, where a straight shot falls shortest.
        if (shoots)
            soldier->rangeNormal = soldier->datable->atkRange * 1.3f;
        ASSERT_TRUE(battle.Until([&] { return battle.Lost(*dummy) > 0; }, 8));
        EXPECT_EQ(battle.Lost(*dummy), 7);
        EXPECT_EQ(Distance(soldier->Position(), dummy->Position()) > 1, shoots);

        dummy->Dead();
        const float castleHp = GameStatic::CurrentHpCampB;
        // Two hits at a roll of 7 make the 14.
        EXPECT_TRUE(battle.Until([&] { return GameStatic::CurrentHpCampB <= castleHp - 14; }, 12));
        soldier->Dead();
        // A soldier still active would share in the next one's damage.
        ASSERT_TRUE(battle.Until([&] { return !soldier->Object().IsActive(); }, 2));
    }
}

TEST(FreeSquadAttacks, ThoseWhoAlsoShootFightHandToHandOnlyAtCloseQuarters)
{
    struct Case {
        int id;
        float gap;
        std::string_view move;
    };
    // Close quarters end at a fifth of the reach: 0.38 for the archmage and 0.4 for the bombardier.
    for (const Case& fight : {Case{53008, 2.23f, "atk2"}, Case{53008, 0.3f, "atk1"}, Case{51008, 1.5f, "atk1"},
                              Case{51008, 0.3f, "atk2"}}) {
        SCOPED_TRACE(testing::Message() << fight.id << " from " << fight.gap);
        TestBattle battle;
        const auto dummy = battle.DummyMonster({fight.gap, 0});
        const auto soldier = battle.Soldier(fight.id, {});
        // Drops the random factor from the reach, so the limits given above hold exactly.
        soldier->rangeNormal = soldier->datable->atkRange;
        std::vector<std::string> moves;
        std::string previous;
        for (int step = 0; step < 8 * 60; ++step) {
            battle.Steps();
            const std::string& state = soldier->animator->CurrentState();
            // Only a change into an attack state is noted, so a clip that lasts many steps counts
            // once.
            if (state != previous && state.starts_with("atk"))
                moves.push_back(state);
            previous = state;
        }
        EXPECT_GE(moves.size(), 4U);
        EXPECT_EQ(std::ranges::count(moves, fight.move), moves.size());
        EXPECT_GT(battle.Lost(*dummy), 0);
    }
}

} // namespace
} // namespace qv
