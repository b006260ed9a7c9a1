/*
 * Drives a hero who fights with a lance and can turn into a dragon for a time. AnimationTransition
 * is the one place where the shape changes: it flips `isDragon`, updates the looks and begins or
 * ends a hold on skills. Skill4 calls it directly to enter the shape, while its timer only sets an
 * animator trigger and restores the reach. Attack3 works in dragon shape alone.
 */
#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "hero/PlayerAttackBase.h"
#include "hero/StatusMarks.h"
#include "state/Definitions.h"

namespace qv {
namespace {

/// The spikes of jade, which stun those who survive them.
class Skill1__90007 final : public SkillObject {
public:
    static void Describe(Schema<Skill1__90007>& schema)
    {
        schema.Base<SkillObject>()
            .Required("size", &Skill1__90007::size)
            .Operation("OnAttackTrigger", &Skill1__90007::OnAttackTrigger);
    }

private:
    void OnAttackTrigger() const
    {
        // Played here and not in Skill1, so it is heard when the spikes strike.
        SoundManager::Play(Constant::SFX_SKILL1_90007);
        for (const Collider* foe : FoesInBox(size)) {
            if (IsPrey(foe->Object(), Prey::Fighters)) {
                blow.LandOn(foe->Object());
                // The order matters: the damage comes first, so the stun is asked for a foe whose
                // fate is already settled.
                StunFoe(foe->Object(), 2);
            }
        }
    }

    Vec2 size{};
};

class Skill3__90007 final : public StatusMark {};

/// The Dragon Lancer: a quake, three lances, a banner for his side, and a dragon's shape.
class Attack90007 final : public PlayerAttackBase, public IHeroTraits {
public:
    static void Describe(Schema<Attack90007>& schema)
    {
        schema.Required("skill1Prefab", &Attack90007::skill1Prefab)
            .Required("skill3Prefab", &Attack90007::skill3Prefab)
            .Required("lanceEffect", &Attack90007::lanceEffect)
            .Required("formEffect", &Attack90007::formEffect)
            .Required("breathEffect", &Attack90007::breathEffect)
            .Operation("AnimationTransition", &Attack90007::AnimationTransition);
    }

    void OnStart() override
    {
        for (const TemplateRef skill : {skill1Prefab, skill3Prefab, lanceEffect, formEffect, breathEffect})
            CreatePool(skill, 3);
    }

    bool IsDragon() const override { return isDragon; }

    void Attack1() override
    {
        if (Swing())
            Splash(Roll(), 0.15f);
    }

    void Attack2() override
    {
        if (Swing())
            Strike(Roll());
    }

    /// The dragon's breath burns all before it.
    void Attack3() override
    {
        // Outside the dragon's shape this attack does nothing, not even a sound.
        if (!isDragon)
            return;
        SoundManager::Play(Constant::SFX_ATTACK_90007Dragon);
        Show(breathEffect, Position());
        for (const Collider* foe :
             Physics::OverlapCircle(Position(), player->atkRange * 1.1f, player->targetLayerMask)) {
            // Keeps the half of the circle that lies ahead. For a hero at x = 3 facing -1, a foe
            // at x = 1 gives 2 and burns, while one at x = 4 gives -1 and is spared. A foe at
            // exactly the hero's x counts as ahead.
            if ((foe->Position().x - Position().x) * player->Forward() >= 0)
                Credited(AtkMax()).LandOn(foe->Object());
        }
    }

    void Skill1() override { Cast(skill1Prefab, Position(), Plain(AtkMax() * 1.5f)); }

    void Skill2() override
    {
        if (!player->target)
            return;
        SoundManager::Play(Constant::SFX_SKILL2_90007);
        Show(lanceEffect, Position());
        CastRays(2, Credited(AtkMax() * 2), Prey::Fighters);
    }

    void Skill3() override
    {
        SoundManager::Play(Constant::SFX_SKILL3_90007);
        Wear(skill3Prefab);
        for (const Ref<SoldierBase>& ally : AlliesWithin(player->lookRange))
            ally->BuffDragon(20);
    }

    void Skill4() override
    {
        constexpr float kSeconds = 30;
        SoundManager::Play(Constant::SFX_SKILL4_90007);
        AnimationTransition();
        // A reach of 0.5 becomes 2, which also widens the circle of Attack3, since that is
        // computed from the reach.
        player->atkRange *= 4;
        player->Silent(kSeconds);
        After(kSeconds, [this] {
            // The timer does not flip the shape itself; `isDragon` stays set until
            // AnimationTransition runs again.
            player->animator->SetTrigger("dead_1");
            // Not a quarter of it: a skill cast in the arena meanwhile has already reset the reach.
            player->atkRange = player->datable->atkRange;
        });
    }

private:
    void AnimationTransition()
    {
        isDragon = !isDragon;
        ShowForm(isDragon);
        Show(formEffect, Position());
        // Built anew on each call from the same object and cause, so the End of a later call
        // matches the Begin of an earlier one. The toggle keeps the two alternating.
        const SkillHold form{Ref(&player->Object()), SkillHold::Cause::Form};
        if (isDragon)
            form.Begin();
        else
            form.End();
        // For a hero who is already dead when the dragon appears, Dead() is called once the new
        // shape and the hold are in place. Leaving the shape does not do this.
        if (isDragon && player->isDead)
            player->Dead();
    }

    TemplateRef skill1Prefab, skill3Prefab, lanceEffect, formEffect, breathEffect;
    bool isDragon = false;
};

} // namespace

REGISTER_COMPONENT(Attack90007);
REGISTER_COMPONENT(Skill1__90007);
REGISTER_COMPONENT(Skill3__90007);

} // namespace qv
