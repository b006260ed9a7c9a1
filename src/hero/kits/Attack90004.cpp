/*
 * Drives a hero who fights in two shapes, heals from his own attacks and calls wolves to his side.
 * The shape is held in `isWolf`, which only AnimationTransition flips; Skill4 and its timer change
 * the stats, and the timer sets an animator trigger. Healing by attacks depends on the life steal
 * flag of the player, which is tested in one place, StealLife.
 */
#include "battle/GameManager.h"
#include "engine/anim/Animator.h"
#include "hero/PlayerAttackBase.h"
#include "hero/StatusMarks.h"

namespace qv {
namespace {

class Skill1__90004 final : public PoolObject {};
class Skill3__90004 final : public TimedMark<10> {};

/// The Moon Hunter: stunning claws, two wolves, life steal for his side, and a wolf's shape.
class Attack90004 final : public PlayerAttackBase {
public:
    static void Describe(Schema<Attack90004>& schema)
    {
        schema.Required("skill1Prefab", &Attack90004::skill1Prefab)
            .Required("skill2Prefab", &Attack90004::skill2Prefab)
            .Required("skill3Prefab", &Attack90004::skill3Prefab)
            .Required("packEffect", &Attack90004::packEffect)
            .Required("formEffect", &Attack90004::formEffect)
            .Operation("AnimationTransition", &Attack90004::AnimationTransition);
    }

    void OnStart() override
    {
        for (const TemplateRef skill : {skill1Prefab, skill3Prefab, packEffect, formEffect})
            CreatePool(skill, 2);
        // Five wolves are enough for two casts of two.
        CreatePool(skill2Prefab, 5);
    }

    void Attack1() override
    {
        if (!Swing())
            return;
        // Rolled once, so damage and healing stem from the same number: a roll of 100 strikes for
        // 110 and heals 25. The healing does not depend on how many foes the splash reaches.
        const float roll = Roll();
        if (isWolf)
            Splash(roll * 1.1f, 0.15f);
        else
            Strike(roll * 1.1f);
        StealLife(roll * 0.25f);
    }

    void Attack2() override
    {
        if (!Swing())
            return;
        const float roll = Roll();
        Splash(roll, 0.15f);
        StealLife(roll / 3);
    }

    void Skill1() override
    {
        SoundManager::Play(Constant::SFX_SKILL1_90004);
        Show(skill1Prefab, Position());
        CastRays(3, Credited(Atk()).Stunning(2), Prey::Units);
    }

    void Skill2() override
    {
        SoundManager::Play(Constant::SFX_SKILL2_90004);
        // The first argument has the opposite sign to the facing: -0.1 when Forward() is 1, and
        // 0.1 when it is -1.
        for (const Vec3& spot : TwoSpotsInColumn(-0.1f * player->Forward(), 0.3f)) {
            Show(packEffect, spot);
            player->gameManager->PoolSpawnSoldier(skill2Prefab, spot, 0, *player);
        }
    }

    void Skill3() override
    {
        SoundManager::Play(Constant::SFX_SKILL3_90004);
        Wear(skill3Prefab);
        for (const Ref<SoldierBase>& ally : AlliesWithin(3))
            ally->LifeSteal();
        player->LifeSteal();
    }

    void Skill4() override
    {
        constexpr float kSeconds = 20;
        SoundManager::Play(Constant::SFX_SKILL4_90004);
        RaiseAttackFor(kSeconds, 0.35f);
        const auto run = player->effects.Change({{.stat = Stat::Walk, .add = player->moveSpeed * 0.3f}});
        // The reach is set to fixed numbers, here and in the timer, whatever it was before. Only
        // the walk bonus goes through a handle and is undone by it; 30% of a moveSpeed of 2 adds
        // 0.6.
        player->atkRange = 0.5f;
        // Heals what is missing, less any fraction: with hp at 500 and 320.5 left, that is 179.
        Heal(TruncateToInt(player->hp - player->CurrentHp()));
        // Counts as a wound, so the wait for regeneration starts again.
        player->iHealth->ApplyDamage(0);
        After(kSeconds, [this, run] {
            player->animator->SetTrigger(Constant::SKILL4_WOLF_ANIMATOR_TRIGGER);
            player->effects.Undo(run);
            player->atkRange = 0.35f;
        });
    }

private:
    void StealLife(float amount) const
    {
        // Without life steal this does nothing, so attacks may call it unconditionally. A third of
        // a roll of 100 heals 33.
        if (player->isLifeSteal)
            Heal(RoundToInt(amount));
    }

    // A toggle, not a setter: it has to run once on the way into the shape and once on the way
    // out, or attacks and looks stay reversed.
    void AnimationTransition()
    {
        isWolf = !isWolf;
        ShowForm(isWolf);
        Show(formEffect, Position());
    }

    TemplateRef skill1Prefab, skill2Prefab, skill3Prefab, packEffect, formEffect;
    bool isWolf = false;
};

} // namespace

REGISTER_COMPONENT(Attack90004);
REGISTER_COMPONENT(Skill1__90004);
REGISTER_COMPONENT(Skill3__90004);

} // namespace qv
