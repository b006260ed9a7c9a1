/*
 * Gives pooled components their ways to end a use. PoolObject switches its object off, which its
 * pool hears as a copy becoming free; DestroySceneObject does this by a timer that it restarts at
 * each hand-out.
 */
#include "core/Reusable.h"

#include "engine/scene/Schema.h"

namespace qv {
namespace {

class DestroyObject final : public DestroySceneObject {};

} // namespace

REGISTER_COMPONENT(PoolObject);
REGISTER_COMPONENT(DestroySceneObject);
REGISTER_COMPONENT(DestroyObject);

void PoolObject::Describe(Schema<PoolObject>& schema)
{
    schema.Operation("Destroy", &PoolObject::Destroy);
}

void PoolObject::Destroy()
{
    Object().SetActive(false);
}

void DestroySceneObject::Describe(Schema<DestroySceneObject>& schema)
{
    schema.Base<PoolObject>().Required("delay", &DestroySceneObject::delay);
}

void DestroySceneObject::OnObjectReuse()
{
    // A use that was ended early must not cut the next one short.
    expiry.Kill();
    expiry = Invoke(delay, [this] { Destroy(); });
}

void ReusableBase::ResetDefault()
{
    // The object stays active, so its pool goes on counting it as busy.
    SetPosition(RESET_POSITION);
    Object().SetLocalScale(RESET_SCALE);
}

} // namespace qv
