/*
 * Sets up a battle around one hero and supplies dummies that stand still and do not strike at
 * first. The constructor writes the static game state before the arena starts and the hero spawns.
 * Hero and dummies alike are stepped once before their values are overridden.
 */
#include "hero/HeroField.h"

#include "arena/PVPController.h"
#include "core/EventManager.h"
#include "engine/nav/NavAgent.h"
#include "state/GameStatic.h"

namespace qv {

HeroField::HeroField(int heroId, Battle battle) : kind(battle)
{
    GameStatic::heroSelected = heroId - kFirstHeroId;
    std::ranges::fill(GameStatic::Tutorials, 1);
    if (kind != Battle::Campaign)
        StartArena();
    SpawnHero(heroId);
}

void HeroField::SpawnHero(int heroId)
{
    const TemplateRef source = TemplateRef::Load("npc/player/" + std::to_string(heroId));
    hero = Director().SpawnSoldier(source, At({}), 0, kind == Battle::ArenaOpponent)->GetComponent<PlayerController>();
    if (hero->isEnemy)
        hero->Flip();
    hero->coutdownSkill.fill(kNever);
    Steps();
    ownAtkSpeed = std::exchange(hero->atkSpeed, kNever);
    hero->TakeOwnValues();
}

Ref<Fighter> HeroField::Dummy(float ahead, bool isFoe)
{
    // The opponent's hero faces the other way, so a foe 0.5 ahead stands at x = -0.5 and, as true
    // != true is false, is no enemy soldier.
    const bool mirrored = kind == Battle::ArenaOpponent;
    const Vec2 place(mirrored ? -ahead : ahead, 0);
    Ref<Fighter> dummy;
    if (kind != Battle::Campaign) {
        dummy = ArenaSoldier(50001, isFoe != mirrored, place);
        Director()._pvpController->AddTeamHealth(isFoe != mirrored, kDummyHp);
    } else if (isFoe) {
        dummy = Monster(11001, place);
    } else {
        dummy = Soldier(50001, place);
    }
    Steps();
    dummy->AsUnit().SetPosition(At(place));
    dummy->boxCollider->SetBox({0, 0.25f}, {0.2f, 0.5f});
    dummy->hp = dummy->currentHp = kDummyHp;
    dummy->armor = 0;
    dummy->atkSpeed = kNever;
    dummy->moveSpeed = 0;
    dummy->TakeOwnValues();
    return dummy;
}

void HeroField::Request(int skill)
{
    cooldown = 0;
    // Only the campaign reports a cooldown through the callback; in the arena `cooldown` stays 0.
    if (kind == Battle::Campaign)
        EventManager::TriggerEvent(EventID::Player::SKILL, Pick{skill, [this](int seconds) { cooldown = seconds; }});
    else
        hero->coutdownSkill.at(skill - 1) = 0;
}

} // namespace qv
