/*
 * Drives a hero who fights from afar with fireballs, blasts, rays and meteors. Fireballs use a
 * fresh roll for damage, while the skills use multiples of the highest attack value. The blasts
 * and meteors are pooled objects that carry their blow with them: the blasts land it from a
 * registered operation, the meteor when its flight ends. A meteor needs two steps, Cast to place
 * and arm it and then DoMove to send it off, and on landing it also brings a soldier into the
 * battle.
 */
#include "battle/GameManager.h"
#include "core/MathUtils.h"
#include "core/MotionUtils.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/nav/NavArea.h"
#include "hero/PlayerAttackBase.h"

namespace qv {
namespace {

/// The diving fireballs.
class Skill1__90005 final : public SkillObject {
public:
    static void Describe(Schema<Skill1__90005>& schema)
    {
        schema.Base<SkillObject>().Operation("OnAttackTrigger", &Skill1__90005::OnAttackTrigger);
    }

private:
    void OnAttackTrigger() const { blow.LandOn(FoesWithin(0.4f)); }
};

/// The eruption.
class Skill2__90005 final : public SkillObject {
public:
    static void Describe(Schema<Skill2__90005>& schema)
    {
        schema.Base<SkillObject>()
            .Required("size", &Skill2__90005::size)
            .Required("offset", &Skill2__90005::offset)
            .Operation("OnAttackTrigger", &Skill2__90005::OnAttackTrigger);
    }

private:
    void OnAttackTrigger() const { blow.LandOn(FoesInBox(size, offset)); }

    Vec2 size{};
    Vec2 offset{};
};

class Skill3__90005 final : public PoolObject {};

/// A meteor, from whose crater a soldier climbs.
class Skill4__90005 final : public SkillObject {
public:
    static void Describe(Schema<Skill4__90005>& schema)
    {
        schema.Base<SkillObject>()
            .Required("animator", &Skill4__90005::animator)
            .Required("soldier", &Skill4__90005::soldier);
    }

    // To be called after Cast, since the flight starts from the position given there. The angle is
    // taken before the flight for the same reason. The hero is passed on as a Ref because the
    // landing happens long after this call has returned, and he or she may be gone by then.
    void DoMove(Ref<PlayerController> player, Vec3 toPosition)
    {
        Object().SetRotation(MathUtils::AngleInDeg(Position(), toPosition));
        StartRoutine(MotionUtils::Linear(
            Position(), toPosition, [this](Vec3 point) { SetPosition(point); },
            [this, player, toPosition] { Land(player, toPosition); }, 2.5f));
    }

private:
    void Land(const Ref<PlayerController>& player, Vec3 toPosition)
    {
        // The flight ends a step short, which far down the lane is well off the mark.
        SetPosition(toPosition);
        // Takes back the tilt of the flight, so that the crater lies level.
        Object().SetRotation(0);
        // The box is measured from this object's position, so it has to come after the position
        // has been set to the mark.
        blow.LandOn(FoesInBox({1.5f, 0.8f}), Prey::Fighters);
        // A hero that has left the field meanwhile has no side for the soldier to join.
        if (player)
            player->gameManager->PoolSpawnSoldier(soldier, toPosition, 0, *player);
        animator->SetTrigger("play");
    }

    Ref<Animator> animator;
    TemplateRef soldier;
};

/// The Ember Sorceress: fireballs, two blasts, rays and meteors.
class Attack90005 final : public PlayerAttackBase {
public:
    static void Describe(Schema<Attack90005>& schema)
    {
        schema.Required("firePrefab", &Attack90005::firePrefab)
            .Required("atk1Pos", &Attack90005::atk1Pos)
            .Required("atk2Pos", &Attack90005::atk2Pos)
            .Required("skill1Prefab", &Attack90005::skill1Prefab)
            .Required("skill2Prefab", &Attack90005::skill2Prefab)
            .Required("skill3Prefab", &Attack90005::skill3Prefab)
            .Required("skill4Prefab", &Attack90005::skill4Prefab);
    }

    void OnStart() override
    {
        CreatePool(firePrefab, 4);
        for (const TemplateRef skill : {skill1Prefab, skill2Prefab, skill3Prefab})
            CreatePool(skill, 3);
        // Six meteors are enough for two casts of three.
        CreatePool(skill4Prefab, 6);
    }

    void Attack1() override { Fireball(*atk1Pos); }
    void Attack2() override { Fireball(*atk2Pos); }

    void Skill1() override
    {
        if (!player->target)
            return;
        SoundManager::Play(Constant::SFX_SKILL1_90005);
        // The blast stays where the target stood at the cast. The damage is fixed now as well: a
        // highest attack of 50 gives 100.
        Cast(skill1Prefab, player->target->Position(), Credited(AtkMax() * 2));
    }

    void Skill2() override
    {
        if (!player->target)
            return;
        SoundManager::Play(Constant::SFX_SKILL2_90005);
        Cast(skill2Prefab, player->target->Position(), Credited(AtkMax() * 2.5f).Stunning(2.5f));
    }

    void Skill3() override
    {
        // A target is required for the cast, although it is not handed to the rays.
        if (!player->target)
            return;
        SoundManager::Play(Constant::SFX_SKILL3_90005);
        Show(skill3Prefab, Position());
        CastRays(3, Credited(AtkMax() * 3));
    }

    void Skill4() override
    {
        constexpr Vec3 kSky{-3, 3, 0};
        SoundManager::Play(Constant::SFX_SKILL4_90005);
        // The meteors share one starting point in the scene, wherever the hero stands, but each
        // draws a spot of its own. No target is needed.
        for (int meteor = 0; meteor < 3; ++meteor)
            Cast<Skill4__90005>(skill4Prefab, kSky, Credited(AtkMax() * 1.5f).Stunning(3))->DoMove(player, SpotAhead());
    }

private:
    void Fireball(const SceneObject& muzzle) const
    {
        // The check comes first, so a refused shot makes no roll and takes no fireball from the
        // pool.
        if (CanHitTarget())
            Draw(firePrefab, muzzle, Roll())->LinearLaunchObject(muzzle.Position(), player->target, 7);
    }

    /// Walkable ground up to 2 ahead and 1 aside, or the nearest there is.
    Vec3 SpotAhead() const
    {
        // Bounds the search, so a hero with no walkable ground ahead cannot hold up the game in
        // this loop.
        constexpr int kMostDraws = 50;
        Vec2 spot{};
        for (int draw = 0; draw < kMostDraws; ++draw) {
            const Vec2 offset = Random::InsideUnitCircle();
            // Folding x to the positive side and multiplying by the facing keeps the spot in
            // front. From (2, 1), a draw of (-0.5, 0.3) gives (3, 1.3) when facing 1 and (1, 0.7)
            // when facing -1.
            spot = Vec2(Position()) + Vec2(std::abs(offset.x) * 2, offset.y) * player->Forward();
            if (NavArea::PointIsValid(spot))
                break;
        }
        // If all 50 draws failed, the last one is moved to the nearest valid point. The depth is
        // added at the end because the search works in two dimensions.
        return WithDepth(NavArea::ClosestValidPoint(spot));
    }

    TemplateRef firePrefab, skill1Prefab, skill2Prefab, skill3Prefab, skill4Prefab;
    Ref<SceneObject> atk1Pos;
    Ref<SceneObject> atk2Pos;
};

} // namespace

REGISTER_COMPONENT(Attack90005);
REGISTER_COMPONENT(Skill1__90005);
REGISTER_COMPONENT(Skill2__90005);
REGISTER_COMPONENT(Skill3__90005);
REGISTER_COMPONENT(Skill4__90005);

} // namespace qv
