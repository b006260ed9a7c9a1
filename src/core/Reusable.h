#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// A pooled object's side of the bargain with PoolManager.
class IReusable {
public:
    virtual ~IReusable() = default;

    /// At each hand-out: active and placed, but before the one who asked for it has written any field.
    virtual void OnObjectReuse() = 0;
    /// Ends the present use.
    virtual void Destroy() = 0;
};

/// The plain pooled thing, and a base for others: "Destroy", which clips may call, returns it to its pool.
class PoolObject : public Component, public IReusable {
public:
    static void Describe(Schema<PoolObject>& schema);

    void OnObjectReuse() override {}
    void Destroy() override;
};

/// Returns to its pool `delay` seconds after each hand-out.
class DestroySceneObject : public PoolObject {
public:
    static void Describe(Schema<DestroySceneObject>& schema);

    void OnObjectReuse() override;

    float delay = 0;

private:
    Tween expiry;
};

/// A pooled thing that by default is only moved out of sight when its use ends, and stays active.
class ReusableBase : public PoolObject {
public:
    static constexpr Vec3 RESET_POSITION{-100, -100, -100};
    static constexpr Vec2 RESET_SCALE{1, 1};

    void Destroy() override { ResetDefault(); }
    void ResetDefault();
};

} // namespace qv
