/*
 * Keeps the index that queries read in step with a box component: enabling files it there,
 * disabling takes it out, and a new box or placement refreshes the filed copy of its bounds.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/scene/Schema.h"

namespace qv {

REGISTER_COMPONENT(Collider);

void Collider::Describe(Schema<Collider>& schema)
{
    schema.Required("size", &Collider::size)
        .Field("offset", &Collider::offset)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("enabled", &Collider::enabledAtFirst)
        .Operation("SetEnabled", &Collider::SetEnabled);
}

void Collider::SetBox(Vec2 newOffset, Vec2 newSize)
{
    offset = newOffset;
    size = newSize;
    // Queries read the copy in the index, so a new box must reach it at once.
    OnPlaced();
}

Rect Collider::Bounds() const
{
    return Object().ToWorld()(Rect::Around(offset, size));
}

void Collider::OnLoad()
{
    SetEnabled(enabledAtFirst);
}

void Collider::OnEnable()
{
    WatchPlacement();
    ColliderIndex::Instance().Add(*this);
}

void Collider::OnDisable()
{
    ColliderIndex::Instance().Remove(*this);
}

void Collider::OnPlaced()
{
    ColliderIndex::Instance().Update(*this);
}

} // namespace qv
