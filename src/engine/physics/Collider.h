#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// An upright box that queries find on its object's layer; content calls it "Collider". It follows its object's
/// position and scale, and counts exactly while it is live.
class Collider final : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    Vec2 Size() const { return size; }
    Vec2 Offset() const { return offset; }
    void SetBox(Vec2 newOffset, Vec2 newSize);
    /// In the world.
    Rect Bounds() const;

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderIndex;

    void OnPlaced() override;

    Vec2 size;
    Vec2 offset;
    /// A trigger reports, through OnTriggerEnter, the colliders that come to overlap it.
    bool isTrigger = false;
    bool enabledAtFirst = true;

    /// Where the index keeps it.
    Layer filedLayer;
    uint32_t filedSlot = 0;
    bool filed = false;
    /// The colliders inside a trigger that have been reported.
    std::vector<Lifetime> touching;
};

} // namespace qv
