#pragma once

#include "core/Reusable.h"

namespace qv {

class Animator;

/// One ball of the castle's fire rain. It falls onto the point where it is handed out, and hurts the first monster
/// that touches its blast.
class SupportFire final : public PoolObject {
public:
    static void Describe(Schema<SupportFire>& schema);

    void OnObjectReuse() override;
    void OnTriggerEnter(Collider& other) override;
    /// The blast is over; the embers are harmless.
    void Dead();
    void Destroy() override;

private:
    void Land();

    Ref<Animator> animator;
    Ref<Collider> boxCollider;
    float _damage = 0;
};

} // namespace qv
