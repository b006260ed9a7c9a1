#pragma once

#include "core/Reusable.h"
#include "engine/scene/Component.h"

namespace qv {

class Animator;

/// Turns a projectile upright, for the burst that its animator's trigger "play" shows.
void ShowLanding(Animator& projectile);

class BulletBaseClass : public Component {
public:
    static void Describe(Schema<BulletBaseClass>& schema);

    /// The unit to which a kill is credited.
    int id = 0;
    float damage = 0;
    /// How far around its landing point it hurts.
    float radiusAoe = 0;
};

/// A pooled projectile. Its launcher takes it from the pool, writes its fields and calls one launch; a launch that
/// its class does not override does nothing. Unless a class says otherwise, `speed` is flights a second.
class BulletBase : public BulletBaseClass, public IReusable {
public:
    using Landing = std::function<void(Vec3)>;

    static void Describe(Schema<BulletBase>& schema);

    virtual void LinearLaunch(Vec3 /*from*/, Vec3 /*to*/, float /*speed*/) {}
    virtual void LinearLaunchObject(Vec3 /*from*/, Ref<SceneObject> /*to*/, float /*speed*/) {}
    virtual void CurveLaunch(Vec2 /*from*/, Vec2 /*to*/, float /*speed*/) {}
    virtual void CurveLaunch(Vec2 /*from*/, Vec2 /*to*/, float /*speed*/, float /*gravity*/, Landing /*OnFinish*/) {}
    virtual void CurveLaunchObject(Vec2 /*from*/, Ref<SceneObject> /*to*/, float /*speed*/) {}

    void OnObjectReuse() override {}
    /// Back to its pool, with all its flights, fades and delayed calls ended.
    void Destroy() override;

    /// The direction from `a` to `b`, in degrees.
    static float AngelRotate(Vec2 a, Vec2 b);
    static float AngleBetweenVector2(Vec2 vec1, Vec2 vec2) { return AngelRotate(vec1, vec2); }

    /// Its launcher fights for the other side.
    bool isHypnotize = false;

protected:
    /// One step of a flight: it turns towards the point and moves there.
    void FlyTo(Vec3 point);
    /// Fades it out and calls `OnFinish`. Destroy makes it opaque again.
    void FadeColor(Action OnFinish, float time);
    void DestroyAfter(float seconds);
};

} // namespace qv
