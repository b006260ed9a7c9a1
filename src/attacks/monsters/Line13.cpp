// The attacks of the third people: demons and the things of the deep.

#include "attacks/MonsterAttackBase.h"
#include "core/CoroutineUtils.h"
#include "core/MathUtils.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "state/Constant.h"
#include "units/MonsterBullet.h"

namespace qv {
namespace {

class Attack13001 final : public MeleeMonsterAttack {};

/// A monster whose special is a blow that silences the soldier it fights. Under hypnosis it silences nobody.
class Silencer : public MonsterAttackBase {
public:
    void Attack1() final
    {
        if (!monster->isSpecialAtk)
            return PlainAttack();
        if (!monster->target)
            return;
        SilencingBlow(Roll());
        if (const Ref<SoldierBase> soldier = monster->soldierBase;
            soldier && !monster->isHypnotize && !soldier->isTower)
            soldier->Silent(kSilenceTime);
    }

protected:
    virtual void PlainAttack() { Strike(Roll()); }
    virtual void SilencingBlow(float roll) { Strike(roll); }

private:
    static constexpr float kSilenceTime = 10;
};

class Attack13002 final : public Silencer {
    // Never the monster left over from a hypnosis that has ended.
    void SilencingBlow(float roll) override
    {
        if (const Ref<Unit> foe = StrictFoe())
            Hurt(*foe->iHealth, attacker, roll);
    }
};

/// The kraken spawn often lashes at everyone around it in place of a blow.
class Attack13003 final : public Silencer {
public:
    static void Describe(Schema<Attack13003>& schema) { schema.Required("area_damage", &Attack13003::area_damage); }

    void OnStart() override { CreatePool(area_damage, 5); }

private:
    static constexpr std::array kLashOrBlow{45.0f, 55.0f};
    static constexpr Vec2 kLashBox{2.2f, 1};

    void PlainAttack() override
    {
        if (!Foe() || RandomUtils::Choose(kLashOrBlow) != 0)
            return Strike(Roll());
        PlaceOnTarget(area_damage);
        for (const Collider* collider : Physics::OverlapBox(Center(), kLashBox, monster->targetLayerMask)) {
            if (const auto health = collider->GetComponent<IHealth>(); health && collider->Object().tag == FoeTag())
                health->ApplyDamage(FixedDamage());
        }
    }

    TemplateRef area_damage;
};

/// The ember hound, whose special is a stunning dash.
class Attack13004 final : public MonsterAttackBase {
public:
    void Attack1() override
    {
        if (IsSpecialOnUnit())
            Dash(5, [this] { MakeDamageSkill(); });
        else
            Strike(Roll() * 1.2f);
    }
    void Attack2() override { Splash(Roll(), 0.2f); }

private:
    void MakeDamageSkill() const { StunAndStrike(2, Roll() * 2); }
};

/// The drake breathes along three lines, and burns a foe once for each that crosses it.
class Attack13005 final : public MonsterAttackBase {
public:
    void Attack1() override { Splash(Roll(), 0.2f); }
    void Attack2() override { Strike(Roll()); }
    void Skill1() override
    {
        if (!monster->target || !monster->soldierBase)
            return;
        for (const float offset : {-1.0f, -0.5f, 0.0f})
            Burn(Center() + Vec2(0, offset));
    }

private:
    static constexpr float kReach = 3;

    void Burn(Vec2 from) const
    {
        for (const Collider* hit :
             Physics::RaycastAll(from, {monster->Forward(), 0}, kReach, monster->targetLayerMask)) {
            if (const auto health = hit->GetComponent<IHealth>())
                health->ApplyDamage(FixedDamage());
        }
    }
};

class Attack13008 final : public MeleeMonsterAttack {
public:
    void Attack2() override { Splash(Roll(), 0.1f); }
};

/// One in five of the jelly's shards slows.
class Attack13009 final : public BoltMonsterAttack {
public:
    void OnStart() override { CreatePool(bulletPrefab, 5); }
    void Attack1() override
    {
        if (const Ref<BulletBase> shot = Shoot(bulletPrefab, Roll(), Line{}))
            shot->GetComponent<MonsterBullet>()->timeSlow = Random::Range(0, 100) < 20 && monster->HasNonTowerTarget();
    }
};

/// The warden hardens the monsters around it, itself included, for as long as it is on the field.
class Attack13012 final : public MonsterAttackBase {
public:
    void Attack1() override { Splash(Roll(), 0.1f); }
    void Attack2() override { Splash(Roll(), 0.1f); }

private:
    void OnUpdate() override { CheckAround(); }

    void CheckAround() const
    {
        for (const Collider* collider : Physics::OverlapCircle(Position(), 2, monster->selfLayerMask)) {
            if (const auto ally = collider->GetComponent<MonsterBase>(); ally && !ally->isTower)
                ally->IncreaseDef(35, 1);
        }
    }
};

/// The hermit, when badly hurt, draws into its shell: it cannot move, has twice its armour, and heals.
class Attack13014 final : public BoltMonsterAttack {
public:
    void Skill1() override
    {
        if (monster->isDead)
            return;
        const auto shell = monster->effects.Change({{Stat::Armor, 2}});
        monster->Stun(kShellTime);
        StartRoutine(CoroutineUtils::Blink(
            kShellTime, kHealInterval, [this](bool) { Mend(); }, [this, shell] { Emerge(shell); }));
    }

private:
    static constexpr float kShellTime = 3;
    static constexpr float kHealInterval = 0.3f;

    void Mend() const
    {
        if (monster->currentHp < monster->hp)
            monster->iHealth->AdditionHealth(RoundToInt(FixedDamage() * 0.3f));
        else
            monster->currentHp = monster->hp;
    }

    void Emerge(StatusEffects::ChangeId shell) const
    {
        monster->effects.Undo(shell);
        if (!monster->isDead)
            monster->animator->SetTrigger(Constant::STAND_ANIMATOR_TRIGGER);
    }
};

/// The scorpion leaps on a soldier, pins it, and stings it every second.
class Attack13017 final : public MeleeMonsterAttack {
public:
    void Skill1() override
    {
        if (HasPrey() && !monster->soldierBase->isTower)
            DashTo({Vec2(monster->target->Position()), kPinDepth}, 8, [this] { MakeDamage(); }).SetEase(Ease::Linear);
        else
            DoUnlock();
    }

private:
    static constexpr float kLockTime = 5;
    static constexpr float kPinDepth = -1;

    bool HasPrey() const { return monster->target && monster->soldierBase && !monster->soldierBase->isDead; }

    void OnUpdate() override
    {
        if (ctLock.IsRunning() && !HasPrey())
            DoUnlock();
    }

    void MakeDamage()
    {
        if (!HasPrey())
            return DoUnlock();
        monster->soldierBase->Lock(kLockTime);
        // This state has no end, so the controller waits for DoUnlock.
        monster->animator->Play("pin");
        monster->OnAnimationStart();
        const auto sting = [this](bool) {
            if (HasPrey())
                Strike(FixedDamage());
        };
        ctLock = StartRoutine(CoroutineUtils::Blink(kLockTime, 1, sting, [this] { DoUnlock(); }));
    }

    void DoUnlock()
    {
        ctLock.Stop();
        if (monster->isDead)
            return;
        monster->OnAnimationEnd();
        monster->animator->Play("stand");
    }

    RoutineHandle ctLock;
};

/// A thing of lava, which bursts a moment after its death, slowing and burning the soldiers around it.
class Molten : public MonsterAttackBase {
public:
    void Attack1() override { Splash(Roll(), 0.1f); }

protected:
    void LightFuse()
    {
        Invoke(kBurstDelay, [this] { MakeSlowAndDamage(); });
    }

private:
    void MakeSlowAndDamage() const
    {
        ForEachAround(1, Constant::SOLDIER_TAG, [roll = Roll()](SceneObject& soldier, IHealth& health) {
            if (const auto effect = soldier.GetComponent<IEffect>())
                effect->Slow();
            health.ApplyDamage(roll);
        });
    }
};

/// The controller has no moves for the slime: its own clips start its blows and its burst.
class Attack13019 final : public Molten {
public:
    static void Describe(Schema<Attack13019>& schema)
    {
        schema.Operation("MakeDamageDead", &Attack13019::MakeDamageDead);
    }

    void Attack2() override { Strike(Roll() * 1.2f); }

private:
    void MakeDamageDead() { LightFuse(); }
};

class Attack13021 final : public Molten, public IDeathBurst {
public:
    void Attack2() override { Splash(Roll() * 1.5f, 0.2f); }
    void MakeDamageDead() override { LightFuse(); }
};

} // namespace

REGISTER_COMPONENT(Attack13001);
REGISTER_COMPONENT(Attack13002);
REGISTER_COMPONENT(Attack13003);
REGISTER_COMPONENT(Attack13004);
REGISTER_COMPONENT(Attack13005);
REGISTER_COMPONENT(Attack13008);
REGISTER_COMPONENT(Attack13009);
REGISTER_COMPONENT(Attack13012);
REGISTER_COMPONENT(Attack13014);
REGISTER_COMPONENT(Attack13017);
REGISTER_COMPONENT(Attack13019);
REGISTER_COMPONENT(Attack13021);

} // namespace qv
