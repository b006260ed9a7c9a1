#pragma once

#include "units/BulletBase.h"
#include "units/Fighter.h"

namespace qv {

/// A straight shot. Without a muzzle it leaves from the unit's child "Muzzle", or else from its centre.
struct Line {
    Ref<SceneObject> muzzle{};
    float speed = 7;
};

/// A lobbed shot, which leaves from where a straight one would.
struct Arc {
    Ref<SceneObject> muzzle{};
    float speed = 2.5f;
    float gravity = 5;
    BulletBase::Landing onLanding{};
};

/// The verbs in which an attack component says what its unit's moves do. Those that hurt or aim do nothing while the
/// unit has no foe, so a plain move needs no guard: `void Attack1() override { Strike(Roll()); }`.
class AttackBase : public Component, public IAttack {
public:
    /// Finds the unit's controller.
    void OnLoad() override;

protected:
    /// The unit that its blows land on; empty without a target.
    virtual Ref<Unit> Foe() const = 0;
    /// Writes into a shot what its side needs to know, before the launch.
    virtual void Arm(BulletBase& bullet) const = 0;

    /// A fresh damage roll, always a whole number.
    float Roll() const { return static_cast<float>(body->Roll()); }
    Vec2 Center() const { return body->AsUnit().centerPoint(); }

    void Strike(float damage) const;
    /// Hurts the foe and those of its side within `radius` of it.
    void Splash(float damage, float radius) const;
    /// Gives the shot, whose fields may still be changed; empty when there was no foe to aim at.
    Ref<BulletBase> Shoot(TemplateRef bullet, float damage, const Line& line) const;
    Ref<BulletBase> Shoot(TemplateRef bullet, float damage, const Arc& arc) const;
    /// Sends a BulletLauncher at a point, where it hurts units with the tag.
    void Launch(TemplateRef launcher, float damage, Vec3 from, Vec3 to, std::string_view targetTag) const;
    /// Carries the unit to where its target stands now, at `speed` units a second. It goes on when the target dies,
    /// and ends when the unit leaves the field.
    Tween Dash(float speed, Action arrived);
    Tween DashTo(Vec3 point, float speed, Action arrived);

    /// Once for all units of a kind; call it from OnStart.
    static void CreatePool(TemplateRef source, int size);
    /// A pooled copy at a point.
    static Ref<SceneObject> Place(TemplateRef source, Vec3 position);
    /// A pooled copy at the target's feet; empty without a target.
    Ref<SceneObject> PlaceOnTarget(TemplateRef source) const;

    template <class T>
    static Ref<T> Place(TemplateRef source, Vec3 position)
    {
        return Place(source, position)->GetComponent<T>();
    }
    template <class T>
    Ref<T> PlaceOnTarget(TemplateRef source) const
    {
        const Ref<SceneObject> placed = PlaceOnTarget(source);
        return placed ? placed->GetComponent<T>() : Ref<T>();
    }

    /// Calls `action(SceneObject&, IHealth&)` for each unit of the side it fights that has the tag and is within
    /// `radius` of its own centre.
    template <class F>
    void ForEachAround(float radius, std::string_view tag, F&& action) const
    {
        ForEachVictim(Center(), radius, body->targetLayerMask, tag, std::forward<F>(action));
    }

    /// Ends a dash.
    void OnDisable() override { dash.Kill(); }

    /// The unit's controller, whichever kind it is.
    Ref<Fighter> body;
    /// To whom Strike, Splash and launched shots credit their kills.
    Attacker attacker;

private:
    Ref<BulletBase> Load(TemplateRef bullet, float damage, Vec3 position) const;
    Vec3 Origin(Ref<SceneObject> muzzle) const;

    Ref<SceneObject> defaultMuzzle;
    Tween dash;
};

} // namespace qv
