/*
 * Turns a hero's attacks and skills into arrows, status marks, cast objects and sentries taken
 * from pools that OnStart creates. The arrows and the slash receive their damage at the moment of
 * casting, and the slash delivers it when its registered operation is called. The haste is a set
 * of stat changes held by a handle, which a timer later undoes. The archers work on their own once
 * placed: they compute their stats on reuse and need only a target mask from the hero.
 */
#include "core/PoolManager.h"
#include "engine/base/Random.h"
#include "hero/HeroShots.h"
#include "hero/PlayerAttackBase.h"
#include "hero/Sentry.h"
#include "hero/StatusMarks.h"
#include "state/Definitions.h"
#include "state/Formula.h"

namespace qv {
namespace {

// Read both by the mark below and by the undo timer in Skill2, so the mark and the stat changes
// are given the same length.
constexpr int kHasteSeconds = 8;

class Skill2__90002 final : public TimedMark<kHasteSeconds> {};

/// The blade of wind.
class Skill3__90002 final : public SkillObject {
public:
    static void Describe(Schema<Skill3__90002>& schema)
    {
        schema.Base<SkillObject>()
            .Required("pivotPoint", &Skill3__90002::pivotPoint)
            .Required("size", &Skill3__90002::size)
            .Operation("OnEventAttack", &Skill3__90002::OnEventAttack);
    }

private:
    // The offset is taken at the time of the call: with the pivot at x = 3 and this object at x =
    // 2, the box is shifted by 1.
    void OnEventAttack() const { blow.LandOn(FoesInBox(size, pivotPoint->Position() - Position()), Prey::Troops); }

    Ref<SceneObject> pivotPoint;
    Vec2 size{};
};

/// A Grove Archer.
class Controller__91002 final : public Sentry {
public:
    static void Describe(Schema<Controller__91002>& schema)
    {
        schema.Base<Sentry>()
            .Required("data", &Controller__91002::data)
            .Required("posAtk1", &Controller__91002::posAtk1);
    }

    Controller__91002() : Sentry(10) {}

    // Stats are written again on each reuse, so an archer from the pool takes the hero's level of
    // now and not that of an earlier use.
    void OnObjectReuse() override
    {
        Sentry::OnObjectReuse();
        atk = static_cast<float>(Formula::CalcAtkHero(data->baseAtk, data->baseAtkRatio, HeroLevel()));
        atkSpeed = data->atkSpeed;
        atkRange = data->atkRange;
        lookRange = data->lookRange;
    }

private:
    void Attack(Unit& foe) override
    {
        const auto arrow = PoolManager::instance()->Reuse<HeroShot>(bullet, posAtk1->Position());
        // Damage and mask are set before the launch, because a reused arrow may still hold the
        // values of its last flight.
        arrow->damage = atk;
        arrow->_layerMask = targetLayerMask;
        arrow->CurveLaunchObject(posAtk1->Position(), &foe.Object(), 2);
    }

    Asset<HeroItemBase> data;
    Ref<SceneObject> posAtk1;
};

/// The Wind Ranger: a volley, a haste, a slash, and two archers.
class Attack90002 final : public PlayerAttackBase {
public:
    static void Describe(Schema<Attack90002>& schema)
    {
        schema.Required("arrowAtk1", &Attack90002::arrowAtk1)
            .Required("posAtk1", &Attack90002::posAtk1)
            .Required("arrowSkill1", &Attack90002::arrowSkill1)
            .Required("posSkill1", &Attack90002::posSkill1)
            .Required("volleyEffect", &Attack90002::volleyEffect)
            .Required("skill2Prefab", &Attack90002::skill2Prefab)
            .Required("skill3Prefab", &Attack90002::skill3Prefab)
            .Required("skill4Prefab", &Attack90002::skill4Prefab);
    }

    void OnStart() override
    {
        CreatePool(arrowAtk1, 10);
        CreatePool(arrowSkill1, 20);
        CreatePool(volleyEffect, 1);
        CreatePool(skill2Prefab, 3);
        CreatePool(skill3Prefab, 3);
        CreatePool(skill4Prefab, 5);
    }

    void Attack1() override
    {
        // Both checks come before the roll and the draw, so a refused shot takes no arrow from the
        // pool and makes no sound.
        if (!player->target || !player->RaycastChecking())
            return;
        Draw(arrowAtk1, *posAtk1, Roll())->CurveLaunchObject(posAtk1->Position(), player->target, 2.5f);
        SoundManager::Play(Constant::SFX_ARROW_ATTACK);
    }

    void Attack2() override
    {
        if (Swing())
            Splash(Roll(), 0.1f);
    }

    void Skill1() override
    {
        constexpr size_t kMostArrows = 7;
        SoundManager::Play(Constant::SFX_SKILL1_90002);
        Show(volleyEffect, Position());
        const Hits foes =
            Physics::OverlapCircle(player->centerPivot->Position(), player->atkRange, player->targetLayerMask);
        // One arrow goes to each foe found, up to seven: three foes get three arrows, ten foes
        // leave the last three of the list without one. With no foe in reach, the sound and the
        // effect still play.
        for (size_t i = 0; i < std::min(foes.size(), kMostArrows); ++i) {
            Draw(arrowSkill1, *posSkill1, Atk())
                ->CurveLaunchObject(posSkill1->Position(), &foes[i]->Object(), Random::Range(1.0f, 2.0f));
        }
    }

    void Skill2() override
    {
        SoundManager::Play(Constant::SFX_SKILL2_90002);
        Wear(skill2Prefab);
        // Unlike the haste of an effect, casts that overlap add up.
        const auto haste =
            player->effects.Change({{Stat::Clips, 2}, {Stat::LookAhead, 2}, {Stat::Walk, 2}, {Stat::AttackGap, 0.5f}});
        // Each cast undoes its own handle. With casts at 0 and 5 seconds, the first is undone at 8
        // and the second at 13, so both count from 5 to 8.
        After(kHasteSeconds, [this, haste] { player->effects.Undo(haste); });
    }

    void Skill3() override
    {
        if (!player->target)
            return;
        SoundManager::Play(Constant::SFX_SKILL3_90002);
        // The slash is placed where the target stands at the cast and does not follow it. Its x
        // scale takes the hero's facing, which mirrors it for a hero turned the other way.
        Cast(skill3Prefab, player->target->Position(), Credited(2 * Atk()))
            ->Object()
            .SetLocalScale({player->Forward(), 1});
    }

    void Skill4() override
    {
        SoundManager::Play(Constant::SFX_SKILL4_90002);
        for (const Vec3& spot : TwoSpotsInColumn(0, 0.5f))
            Place<Sentry>(skill4Prefab, spot)->targetLayerMask = player->targetLayerMask;
        // Comes after the placing, so the archers' spots are worked out from where the hero stood
        // at the cast. The shift is toward lower x whatever the facing: from x = 3 the goal is
        // 2.5.
        player->PushTo(Position() - Vec3(0.5f, 0, 0));
    }

private:
    TemplateRef arrowAtk1, arrowSkill1, volleyEffect, skill2Prefab, skill3Prefab, skill4Prefab;
    Ref<SceneObject> posAtk1;
    Ref<SceneObject> posSkill1;
};

} // namespace

REGISTER_COMPONENT(Attack90002);
REGISTER_COMPONENT(Skill2__90002);
REGISTER_COMPONENT(Skill3__90002);
REGISTER_COMPONENT(Controller__91002);

} // namespace qv
