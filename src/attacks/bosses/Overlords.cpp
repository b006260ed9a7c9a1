// The five lords of the undead and the demons, who are numbered with their peoples but fight as bosses.

#include "attacks/bosses/BossAttackBase.h"
#include "attacks/bosses/BossEffects.h"
#include "core/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/nav/NavArea.h"

namespace qv {
namespace {

/// The frost knight: a ring of ice, a long slash, and spikes that stun.
class Attack12018 final : public BossAttackBase {
public:
    void Attack1() override { Splash(Roll() * 2, 0.1f); }
    void Attack2() override { Splash(Roll(), 0.3f); }
    void Skill1() override
    {
        StrikeSoldiersAround(2, [this] { return FixedDamage() * 2.2f; });
    }
    /// Each of the three rays hurts all that it crosses.
    void Skill2() override
    {
        for (const float ray : {0.0f, 1.0f, 2.0f}) {
            const Vec2 origin = Vec2(Position()) + Vec2(0, ray * boss->verticalDistanceBetweenRays);
            for (const Collider* hit : Physics::RaycastAll(origin, {boss->Forward(), 0}, 2, boss->targetLayerMask)) {
                if (hit->Object().tag == Constant::SOLDIER_TAG)
                    hit->GetComponent<IHealth>()->ApplyDamage(FixedDamage() * 3);
            }
        }
    }
    void Skill3() override
    {
        ForEachSoldierAround(2.2f, [this](Unit& soldier) {
            soldier.iHealth->ApplyDamage(FixedDamage());
            soldier.Stun(3);
        });
    }
};

/// The dragon, who meets a castle or a tower with nothing but his four skills.
class Attack13006 final : public BroodingBoss {
public:
    static void Describe(Schema<Attack13006>& schema)
    {
        schema.Base<BroodingBoss>()
            .Required("arrow_green", &Attack13006::arrow_green)
            .Required("fire_fly", &Attack13006::fire_fly)
            .Required("_bulletFire", &Attack13006::_bulletFire);
    }

    void OnStart() override { CreatePool(arrow_green, 3); }
    void Attack1() override { Maul(0.1f); }
    void Attack2() override { Maul(0.2f); }

private:
    static constexpr Vec3 kDropOrigin{-3, 3, 0};
    static constexpr float kDropReach = 2;

    void Maul(float radius)
    {
        if (IsSpecial() || IsAtTower())
            SpecialAttack();
        else
            Splash(Roll(), radius);
    }

    void SpecialAttack()
    {
        const float draw = Random::Value();
        if (draw > 0.7f)
            CallFireDrops();
        else if (draw > 0.4f)
            RainFire(fire_fly);
        else if (draw > 0.2f)
            CallThreeMonsters();
        else
            SendGreenArrow(arrow_green);
    }

    void CallFireDrops()
    {
        SoundManager::Play(Constant::SFX_SKILL2_90005);
        const auto ahead = boss->isFacing ? IsInDropZone<-1> : IsInDropZone<1>;
        for (int i = 0; i < 3; ++i) {
            const auto drop = Place<Skill2_13006>(_bulletFire, kDropOrigin);
            drop->damage = static_cast<float>(boss->atkMax) * 1.5f;
            drop->timeStun = 3;
            drop->toPosition = WithDepth(NavArea::RandomPointNear(Position(), kDropReach, ahead));
            drop->targetLayerMask = boss->targetLayerMask;
            drop->brood = OwnBrood();
            drop->broodLimit = broodLimit;
            drop->DoMove();
        }
    }

    /// Half an ellipse on one side of him, reaching 1 across the lane.
    template <int Side>
    static bool IsInDropZone(Vec2 offset)
    {
        return offset.x * Side >= 0 && std::hypot(offset.x / kDropReach, offset.y) <= 1;
    }

    TemplateRef arrow_green;
    TemplateRef fire_fly;
    TemplateRef _bulletFire;
};

/// A boss with one kind of blow, which in a special turn is followed by a skill. After a blow that kills, a skill
/// that needs the target comes to nothing.
class BlowThenSkill : public BroodingBoss {
public:
    void Attack1() final
    {
        if (!Foe())
            return;
        Blow();
        if (boss->isSpecialAtk)
            CallSkill();
    }
    void Attack2() final { Attack1(); }

private:
    virtual void Blow() = 0;
    virtual void CallSkill() = 0;
};

/// The glacier demon slows all around him, and calls down comets.
class Attack13007 final : public BlowThenSkill {
public:
    static void Describe(Schema<Attack13007>& schema)
    {
        schema.Base<BroodingBoss>()
            .Required("area_slow", &Attack13007::area_slow)
            .Required("skillMeteor", &Attack13007::skillMeteor);
    }

    void OnStart() override { Instantiate(area_slow, &Object())->SetLocalScale(Vec2(boss->useableHeight)); }

private:
    void OnUpdate() override
    {
        ForEachSoldierAround(2, [](Unit& soldier) { soldier.Slow(); });
    }

    void Blow() override { Splash(Roll(), 0.25f); }
    void CallSkill() override
    {
        if (Percentile() >= 40)
            CallMeteor();
        else
            CallThreeMonsters();
    }

    void CallMeteor()
    {
        if (!Foe())
            return;
        const auto meteor = Instantiate(skillMeteor, boss->target->Position())->GetComponent<Skill1_13007>();
        meteor->damage = static_cast<float>(boss->atkMax);
        meteor->targetLayerMark = boss->targetLayerMask;
        meteor->Object().DestroyAfter(5);
    }

    TemplateRef area_slow;
    TemplateRef skillMeteor;
};

/// The kraken: a pool of poison, a wave, or helpers.
class Attack13016 final : public BlowThenSkill {
public:
    static void Describe(Schema<Attack13016>& schema)
    {
        schema.Base<BroodingBoss>()
            .Required("area_toxic", &Attack13016::area_toxic)
            .Required("arrow_green", &Attack13016::arrow_green);
    }

private:
    void Blow() override { Splash(Roll(), 0.3f); }
    void CallSkill() override
    {
        const int draw = Percentile();
        if (draw > 60)
            CallArena_Toxic();
        else if (draw > 30)
            CallArrow();
        else
            CallThreeMonsters();
    }
    void CallArena_Toxic() { SpreadPoison(area_toxic, 0.7f); }
    void CallArrow() { SendGreenArrow(arrow_green); }

    TemplateRef area_toxic;
    TemplateRef arrow_green;
};

/// The hammer demon, any of whose blows may stun or break armour.
class Attack13018 final : public BlowThenSkill {
public:
    static void Describe(Schema<Attack13018>& schema)
    {
        schema.Base<BroodingBoss>()
            .Required("fire_fly", &Attack13018::fire_fly)
            .Required("push_arrow", &Attack13018::push_arrow);
    }

private:
    void Blow() override
    {
        const Ref<Unit> foe = Foe();
        Splash(Roll(), 0.3f);
        const int draw = Percentile();
        if (draw > 80)
            foe->ArmorBreaking(10);
        else if (draw > 60)
            foe->Stun(4);
    }
    void CallSkill() override
    {
        const int draw = Percentile();
        if (draw > 80)
            CallThreeMonsters();
        else if (draw > 40)
            CallFireSoldier();
        else
            CallArrow();
    }
    void CallFireSoldier() { RainFire(fire_fly); }
    void CallArrow() { SendPushArrow(push_arrow, Position()); }

    TemplateRef fire_fly;
    TemplateRef push_arrow;
};

} // namespace

REGISTER_COMPONENT(Attack12018);
REGISTER_COMPONENT(Attack13006);
REGISTER_COMPONENT(Attack13007);
REGISTER_COMPONENT(Attack13016);
REGISTER_COMPONENT(Attack13018);

} // namespace qv
