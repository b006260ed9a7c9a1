/*
 * Drives a hero who fights up close and leaves devices on the field: traps, bombs, a saw and a
 * helper. Traps and bombs come from pools, wait for a foe to enter their collider and are removed
 * by a timer started on reuse. The saw is created anew for each cast and destroyed afterwards. It
 * switches the hero's object off while it flies from foe to foe, and its Finish method is what
 * brings the hero back. The helper acts as a sentry with stats of its own.
 */
#include "core/MathUtils.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "hero/PlayerAttackBase.h"
#include "hero/Sentry.h"
#include "state/Formula.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

/// Something that lies on the ground for ten seconds.
class Mine : public SkillObject {
public:
    // A subclass that overrides this has to call it, as the bomb does, or its ten-second timer is
    // not started.
    void OnObjectReuse() override
    {
        Invoke(10, [this] { Destroy(); });
    }
};

/// The trap, which poisons all troops that step into it.
class Skill1__90006 final : public Mine {
public:
    void OnTriggerEnter(Collider& other) override
    {
        // Nothing is switched off afterwards, so the trap goes on working, and a foe that leaves
        // and steps in again is poisoned again.
        if (IsFoe(other, Prey::Troops))
            other.GetComponent<IEffect>()->Poison(blow.damage);
    }
};

/// A bomb, which goes off once.
class Skill3__90006 final : public Mine {
public:
    static void Describe(Schema<Skill3__90006>& schema)
    {
        schema.Base<Mine>().Required("animator", &Skill3__90006::animator).Required("_box", &Skill3__90006::_box);
    }

    void OnObjectReuse() override
    {
        Mine::OnObjectReuse();
        // The last explosion switched the collider off. Without this line a bomb from the pool
        // could not be set off a second time.
        _box->SetEnabled(true);
    }

    void OnTriggerEnter(Collider& other) override
    {
        if (!IsFoe(other, Prey::Fighters))
            return;
        // Switched off before anything else, so that further foes stepping in cannot set the bomb
        // off again. The object itself stays until the timer of Mine removes it.
        _box->SetEnabled(false);
        SoundManager::Play(Constant::SFX_BOOM_90006);
        animator->Play("skill_2b");
        const Hits foes = FoesWithin(0.5f);
        if (!GameStatic::isPVPMode) {
            blow.LandOn(foes, Prey::Units);
            return;
        }
        // In PVP mode the damage goes to the health component directly, and a collider without one
        // is skipped.
        for (const Collider* foe : foes) {
            if (const auto health = foe->GetComponent<IHealth>())
                health->ApplyDamageToNeighbourOject(blow.damage, 0.1f);
        }
    }

private:
    Ref<Animator> animator;
    Ref<Collider> _box;
};

/// The saw that the Tinker turns into. She is out of the scene until it has done bouncing.
class Controller__90006_2 final : public Component {
public:
    static void Describe(Schema<Controller__90006_2>& schema)
    {
        schema.Required("flightVisual", &Controller__90006_2::flightVisual)
            .Required("hitVisual", &Controller__90006_2::hitVisual)
            .Required("returnVisual", &Controller__90006_2::returnVisual)
            .Required("centerPivot", &Controller__90006_2::centerPivot);
    }

    // Has to be called right after creation, because it supplies all that the flight needs. The
    // hero is stored before the target is tested, since Finish uses it. With no target the saw
    // ends at once and the hero is never switched off.
    void Initialize(PlayerController& player, Ref<SceneObject> firstTarget, float damage)
    {
        hero = &player.Object();
        targetLayerMask = player.targetLayerMask;
        blow = {damage};
        savePosition = Position();
        if (!firstTarget) {
            Finish();
            return;
        }
        hero->SetActive(false);
        Attack(firstTarget, *flightVisual);
    }

private:
    static constexpr int kMostHits = 8;
    static constexpr float kSpeed = 5;
    static constexpr float radiusRange = 0.5f;

    void Attack(Ref<SceneObject> next, SceneObject& visual)
    {
        target = next;
        // Flies to where the target is now. If it moves on, the saw does not turn after it, but
        // Hit still strikes it on arrival.
        Fly(target->Position(), visual, [this] { Hit(); });
    }

    void Hit()
    {
        SoundManager::Play(Constant::SFX_SKILL3_90006);
        // Only a unit is hurt: a castle in reach is bounced off unharmed.
        if (target && IsPrey(*target, Prey::Units))
            blow.LandOn(*target);
        ++count;
        const Ref<SceneObject> next = NextTarget();
        // With nobody else in reach the saw flies back to its start before it ends. After the
        // eighth hit it ends on the spot, even if another foe is near: a count of 7 still bounces,
        // 8 does not.
        if (!next)
            Fly(savePosition, *returnVisual, [this] { Finish(); });
        else if (count < kMostHits)
            Attack(next, *hitVisual);
        else
            Finish();
    }

    Ref<SceneObject> NextTarget() const
    {
        // Only the foe just hit is left out, and earlier ones are not remembered. Two foes side by
        // side are therefore struck in turn, four times each.
        for (const Collider* foe : Physics::OverlapCircle(centerPivot->Position(), radiusRange, targetLayerMask)) {
            if (&foe->Object() != target.Get())
                return &foe->Object();
        }
        return {};
    }

    void Fly(Vec3 to, SceneObject& visual, Action arrived)
    {
        // Shows the one picture that matches `visual` and hides the other two, so the argument has
        // to be one of these three.
        for (const Ref<SceneObject>& each : {flightVisual, hitVisual, returnVisual})
            each->SetActive(each.Get() == &visual);
        visual.SetRotation(MathUtils::AngleInDeg(Position(), to));
        // The speed is constant, so time grows with distance: at 5, a way of 2.5 takes half a
        // second.
        Tweens::Move(*this, Object(), to, kSpeed).SpeedBased().SetEase(Ease::Linear).OnComplete(std::move(arrived));
    }

    // Each way out of the flight has to end here, or the hero would stay switched off.
    void Finish()
    {
        hero->SetActive(true);
        Object().Destroy();
    }

    Ref<SceneObject> flightVisual, hitVisual, returnVisual, centerPivot;
    Ref<SceneObject> hero;
    Ref<SceneObject> target;
    LayerMask targetLayerMask;
    Blow blow;
    Vec3 savePosition{};
    int count = 0;
};

/// The flash of the child's hit.
class Skill4__90006 final : public PoolObject {
public:
    void OnObjectReuse() override
    {
        Invoke(0.6f, [this] { Destroy(); });
    }
};

/// The Clockwork Child.
class Controller91006 final : public Sentry {
public:
    Controller91006() : Sentry(30) {}

    void OnObjectReuse() override
    {
        Sentry::OnObjectReuse();
        atk = static_cast<float>(Formula::CalcAtkHero(475, 1.057f, HeroLevel()));
        atkSpeed = 1.6f;
        // Unlike the stats of a sentry with a data asset, these are fixed here; only the attack
        // grows with the hero's level.
        atkRange = lookRange = 3;
    }

private:
    bool Accepts(const SceneObject& foe) const override { return IsPrey(foe, Prey::Fighters); }

    void Attack(Unit& foe) override
    {
        SoundManager::Play(Constant::SFX_ATTACK_90006Child);
        // No projectile flies: the flash appears at the foe and the damage is dealt in the same
        // call.
        PoolManager::instance()->ReuseObject(bullet, foe.Position());
        foe.iHealth->ApplyDamage(atk);
    }
};

/// The Tinker: a trap, bombs, a bouncing saw and a clockwork helper. The bombs are `skill3Prefab` and the saw is
/// `skill2Prefab`, although the skills are numbered the other way round.
class Attack90006 final : public PlayerAttackBase {
public:
    static void Describe(Schema<Attack90006>& schema)
    {
        schema.Required("skill1Prefab", &Attack90006::skill1Prefab)
            .Required("skill2Prefab", &Attack90006::skill2Prefab)
            .Required("skill3Prefab", &Attack90006::skill3Prefab)
            .Required("skill4Prefab", &Attack90006::skill4Prefab);
    }

    void OnStart() override
    {
        CreatePool(skill1Prefab, 3);
        // One cast lays all six bombs, so the pool is sized by the same constant as the loop in
        // Skill2. The saw has no pool because Skill3 instantiates it.
        CreatePool(skill3Prefab, kBombs);
        CreatePool(skill4Prefab, 3);
    }

    void Attack1() override
    {
        if (Swing(Constant::SFX_ATTACK_90006))
            Strike(Roll());
    }

    void Attack2() override
    {
        if (Swing(Constant::SFX_ATTACK_90006))
            Splash(Roll(), 0.1f);
    }

    void Skill1() override
    {
        SoundManager::Play(Constant::SFX_SKILL1_90006);
        Cast(skill1Prefab, Position() + Vec3(0, 0.25f, 0), Plain(Atk() * 0.1f));
    }

    void Skill2() override
    {
        SoundManager::Play(Constant::SFX_SKILL2_90006);
        for (int bomb = 0; bomb < kBombs; ++bomb)
            Cast(skill3Prefab, WithDepth(Vec2(Position()) + Random::InsideUnitCircle() * 0.75f),
                 Credited(Atk() * 1.5f));
    }

    void Skill3() override
    {
        // The target may be empty, which Initialize handles. No sound is started here, as the saw
        // plays it at each hit.
        Instantiate(skill2Prefab, Position())
            ->GetComponent<Controller__90006_2>()
            ->Initialize(*player, player->target, Atk() * 1.2f);
    }

    void Skill4() override
    {
        SoundManager::Play(Constant::SFX_SKILL4_90006);
        constexpr Vec3 kJustInFront{0.25f, 0, -0.01f};
        const auto child = Place<Sentry>(skill4Prefab, Position() + kJustInFront);
        child->targetLayerMask = player->targetLayerMask;
        if (GameStatic::isPVPMode)
            player->summoners.emplace_back(&child->Object());
    }

private:
    static constexpr int kBombs = 6;

    TemplateRef skill1Prefab, skill2Prefab, skill3Prefab, skill4Prefab;
};

} // namespace

REGISTER_COMPONENT(Attack90006);
REGISTER_COMPONENT(Skill1__90006);
REGISTER_COMPONENT(Skill3__90006);
REGISTER_COMPONENT(Skill4__90006);
REGISTER_COMPONENT(Controller__90006_2);
REGISTER_COMPONENT(Controller91006);

} // namespace qv
