#pragma once

#include "attacks/AttackBase.h"
#include "core/SoundManager.h"
#include "engine/scene/Schema.h"
#include "hero/PlayerController.h"
#include "hero/SkillObject.h"
#include "state/Constant.h"

namespace qv {

/// The base of the seven hero kits. The hero decides when to attack and what to cast; its kit decides what that does,
/// in the verbs below.
class PlayerAttackBase : public AttackBase {
public:
    void OnLoad() override;

protected:
    /// The number of rays in FoesOnRay's fan: at the hero's feet, waist and head.
    static constexpr int kRays = 3;

    Ref<Unit> Foe() const override;
    void Arm(BulletBase& bullet) const override { bullet.id = *attacker; }

    float Atk() const { return static_cast<float>(player->atk); }
    float AtkMax() const { return static_cast<float>(player->atkMax); }
    /// A blow whose kills count as the hero's.
    Blow Credited(float damage) const { return {damage, attacker}; }
    static Blow Plain(float damage) { return {damage}; }

    /// The target is a unit, and still within reach.
    bool CanHitTarget() const;
    /// The same for a melee attack, which then makes its sound.
    bool Swing(std::string_view sound = Constant::SFX_MELEE_ATTACK) const;
    void Heal(int amount) const { player->iHealth->AdditionHealth(amount); }

    Hits FoesOnRay(int ray, float length) const;
    /// One ray after another: a foe takes the blow once for each that crosses it.
    void CastRays(float length, const Blow& blow, Prey prey = Prey::Anything) const;
    /// The hero's own side around it, without castles and towers.
    std::vector<Ref<SoldierBase>> AlliesWithin(float radius) const;
    /// The first two spots of walkable ground in a column that starts two rows below the hero.
    std::vector<Vec3> TwoSpotsInColumn(float offsetX, float rowHeight) const;

    /// Hands out a picture, turned the way the hero faces.
    Ref<SceneObject> Show(TemplateRef source, Vec3 position) const;
    /// Hands out a StatusMark that follows the hero.
    void Wear(TemplateRef source) const;
    /// Hands out a skill object, aimed at the hero's foes.
    template <class T = SkillObject>
    Ref<T> Cast(TemplateRef source, Vec3 position, const Blow& blow) const
    {
        const Ref<T> object = Place<T>(source, position);
        object->blow = blow;
        object->targetLayerMask = player->targetLayerMask;
        return object;
    }

    /// Hands out a HeroShot at a muzzle, ready to be launched.
    Ref<BulletBase> Draw(TemplateRef source, const SceneObject& muzzle, float damage) const;

    /// Runs `action` later, unless the hero has left the scene by then.
    void After(float seconds, Action action);
    /// Adds a rounded share of `value`, the present value of `stat`.
    static StatChange Raise(Stat stat, int value, float share);
    /// Raises the hero's attack values each by a rounded share, and takes those amounts off when the time is up.
    void RaiseAttackFor(float seconds, float share);
    /// Changes between the hero's own shape and the one in the animator's upper layer.
    void ShowForm(bool inForm) const;

    Ref<PlayerController> player;
};

} // namespace qv
