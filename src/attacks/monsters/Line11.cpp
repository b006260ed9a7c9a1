// The attacks of the first people: goblins, orcs, their beasts and what they raise.

#include "attacks/FlurryAttack.h"
#include "battle/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/nav/NavArea.h"

namespace qv {
namespace {

constexpr float kWhirlRadius = 0.75f;

class Attack11001 final : public MeleeMonsterAttack {};
class Attack11002 final : public MeleeMonsterAttack {};
class Attack11003 final : public MeleeMonsterAttack {};

class Archer : public MonsterAttackBase {
public:
    static void Describe(Schema<Archer>& schema) { schema.Required("arrow", &Archer::arrow); }

    void OnStart() override { CreatePool(arrow, 10); }
    void Attack1() override { Shoot(arrow, Roll(), Arc{}); }
    void Attack2() override { Strike(Roll()); }

private:
    TemplateRef arrow;
};

class Attack11004 final : public Archer {};
class Attack11005 final : public Archer {};

/// The bonecaller raises five skeletons.
class Attack11006 final : public MeleeMonsterAttack {
public:
    static void Describe(Schema<Attack11006>& schema)
    {
        schema.Required("skeletonPrefab", &Attack11006::skeletonPrefab);
    }

    void OnStart() override { CreatePool(skeletonPrefab, 20); }
    void Skill1() override { Summon(skeletonPrefab, 5); }

private:
    TemplateRef skeletonPrefab;
};

class Attack11007 final : public MeleeMonsterAttack {};

/// The ogre: a blow, a sweep, and a crushing blow.
class Attack11008 final : public MeleeMonsterAttack {
public:
    void Attack2() override { Splash(Roll(), 0.1f); }
    void Skill1() override
    {
        if (monster->soldierBase)
            Splash(Roll() * 5, 0.3f);
    }
};

/// The troll slams the ground.
class Attack11009 final : public MeleeMonsterAttack {
public:
    void Skill1() override
    {
        StrikeSoldiersAround(kWhirlRadius, [this] { return Roll() * 3; });
    }
};

/// The blademaster.
class Attack11010 final : public FlurryAttack {
public:
    Attack11010() : FlurryAttack(kWhirlRadius) {}

    void Attack1() override { Splash(Roll(), 0.2f); }
    void Attack2() override { Strike(Roll() * 1.2f); }
    void Skill1() override
    {
        StrikeSoldiersAround(kWhirlRadius, [this] { return Roll() * 1.5f; });
    }
};

/// The boar rider, whose special is a stunning charge.
class Attack11011 final : public MonsterAttackBase {
public:
    void Attack1() override
    {
        if (IsSpecialOnUnit())
            Dash(5, [this] { MakeDamage(); });
        else
            Strike(Roll() * 1.3f);
    }
    void Attack2() override { Splash(Roll(), 0.3f); }

private:
    void MakeDamage() const { StunAndStrike(3, Roll() * 1.5f); }
};

class Attack11012 final : public MeleeMonsterAttack {
public:
    void Attack2() override { Splash(Roll(), 0.1f); }
};

class Attack11013 final : public MeleeMonsterAttack {};

/// The swamp hag: a ball of water, and a geyser that slows.
class Attack11014 final : public MonsterAttackBase {
public:
    static void Describe(Schema<Attack11014>& schema)
    {
        schema.Required("bulletPrefab", &Attack11014::bulletPrefab)
            .Required("bullPosition", &Attack11014::bullPosition)
            .Required("waterPrefab", &Attack11014::waterPrefab);
    }

    void OnStart() override
    {
        CreatePool(bulletPrefab, 10);
        CreatePool(waterPrefab, 10);
    }
    void Attack1() override
    {
        if (Foe())
            Launch(bulletPrefab, Roll(), bullPosition->Position(), monster->target->Position(), FoeTag());
    }
    void Skill1() override
    {
        const Ref<Unit> foe = StrictFoe();
        if (!foe || foe->isTower || monster->isHypnotize)
            return;
        foe->Slow();
        PlaceOnTarget(waterPrefab);
        Strike(Roll());
    }

private:
    TemplateRef bulletPrefab;
    TemplateRef waterPrefab;
    Ref<SceneObject> bullPosition;
};

class Attack11015 final : public MeleeMonsterAttack {};

class EggLayer : public MeleeMonsterAttack {
public:
    static void Describe(Schema<EggLayer>& schema) { schema.Required("eggPrefab", &EggLayer::eggPrefab); }

    void OnStart() override { CreatePool(eggPrefab, 5); }

protected:
    TemplateRef eggPrefab;
};

/// The brood spider's special lays an egg in place of a bite, for the side that she fights for, unless the one spot
/// she tries is off the ground.
class Attack11016 final : public EggLayer {
public:
    void Attack1() override
    {
        if (!monster->isSpecialAtk || !Foe())
            return Strike(Roll());
        const Vec2 spot = Vec2(Position()) + Random::InsideUnitCircle();
        if (NavArea::PointIsValid(spot) && HasRoomInBrood({}))
            Adopt(*monster->gameManager->PoolSpawnMonster(eggPrefab, WithDepth(spot))->GetComponent<MonsterBase>());
    }
};

/// The widow spider lays an egg whenever she stands, while fewer than `broodLimit` of her spiders live or lie in her
/// eggs.
class Attack11017 final : public EggLayer {
public:
    static void Describe(Schema<Attack11017>& schema)
    {
        schema.Base<EggLayer>().Required("broodLimit", &Attack11017::broodLimit);
    }

    void Skill1() override { Summon(eggPrefab, 1, broodLimit); }

private:
    int broodLimit = 0;
};

/// The gravedigger digs up five zombies whenever he stands, while fewer than `broodLimit` of his zombies live.
class Attack11019 final : public MeleeMonsterAttack {
public:
    static void Describe(Schema<Attack11019>& schema)
    {
        schema.Required("zombiePrefab", &Attack11019::zombiePrefab).Required("broodLimit", &Attack11019::broodLimit);
    }

    void OnStart() override { CreatePool(zombiePrefab, 10); }
    void Skill1() override { Summon(zombiePrefab, 5, broodLimit); }

private:
    TemplateRef zombiePrefab;
    int broodLimit = 0;
};

class Attack11021 final : public MeleeMonsterAttack {};
class Attack11023 final : public MeleeMonsterAttack {};

/// Lets a raised monster go once it has climbed out of the ground.
class Risen : public Component {
public:
    static void Describe(Schema<Risen>& schema) { schema.Operation("OnBornComplete", &Risen::OnBornComplete); }

private:
    void OnBornComplete() { GetComponent<Animator>()->SetTrigger("born"); }
};

class Controller11021 final : public Risen {};
class Controller11023 final : public Risen {};

} // namespace

REGISTER_COMPONENT(Attack11001);
REGISTER_COMPONENT(Attack11002);
REGISTER_COMPONENT(Attack11003);
REGISTER_COMPONENT(Attack11004);
REGISTER_COMPONENT(Attack11005);
REGISTER_COMPONENT(Attack11006);
REGISTER_COMPONENT(Attack11007);
REGISTER_COMPONENT(Attack11008);
REGISTER_COMPONENT(Attack11009);
REGISTER_COMPONENT(Attack11010);
REGISTER_COMPONENT(Attack11011);
REGISTER_COMPONENT(Attack11012);
REGISTER_COMPONENT(Attack11013);
REGISTER_COMPONENT(Attack11014);
REGISTER_COMPONENT(Attack11015);
REGISTER_COMPONENT(Attack11016);
REGISTER_COMPONENT(Attack11017);
REGISTER_COMPONENT(Attack11019);
REGISTER_COMPONENT(Attack11021);
REGISTER_COMPONENT(Attack11023);
REGISTER_COMPONENT(Controller11021);
REGISTER_COMPONENT(Controller11023);

} // namespace qv
