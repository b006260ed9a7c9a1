#pragma once

#include "engine/render/Visual.h"

#include <compare>
#include <optional>

namespace qv {

/// Where something comes in the picture: the lesser is drawn first.
struct DrawOrder {
    int order = 0;
    /// Minus z.
    float nearness = 0;
    /// The number of the first item of its group, which keeps the order of the hierarchy.
    uint32_t group = 0;
    int innerOrder = 0;
    float innerNearness = 0;
    uint32_t item = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

/// What an object inherits from those above it.
struct DrawState {
    enum class Space : uint8_t { World, WorldCanvas, ScreenCanvas };

    /// Starts a group, which is sorted as one thing.
    void BeginGroup(int sortingOrder, float z);
    /// The place of something with that order and z: in the world, in a group or on a canvas.
    DrawOrder OrderOf(int sortingOrder, float z) const;
    /// Changes the picture of all below, but not the objects; `change` maps the world onto itself.
    void Distort(const Affine& change) { distortion = distortion ? *distortion * change : change; }
    void ClipTo(const Rect& area);

    Color tint = kWhite;
    std::optional<Affine> distortion;
    /// Added to the z of all below when they are sorted.
    float depthShift = 0;
    /// In the world. It may be inside out, when nothing is left.
    std::optional<Rect> clip;
    /// `item` is always the number that the next item will get.
    DrawOrder place;
    Space space = Space::World;
    bool grouped = false;
    bool grey = false;
    /// Below a control that is drawn grey whenever it cannot be used.
    bool mayTurnGrey = false;
};

/// The visuals of the world, back to front. Its memory is kept from one use to the next.
class DrawList {
public:
    struct Item {
        Visual* visual = nullptr;
        DrawState state;
    };

    /// The state of one object, worked out alone.
    static DrawState StateOf(const SceneObject& object);

    void Collect(bool alsoInactive = false);

    size_t size() const { return order.size(); }
    const Item& operator[](size_t index) const { return items[order[index].item]; }
    /// Where the item at that index comes.
    const DrawOrder& PlaceAt(size_t index) const { return order[index]; }
    /// Starts loading what the items a little after this one keep, for a walk in order that would otherwise wait for
    /// each of them in turn.
    void PrefetchAfter(size_t index) const;

private:
    void Add(const SceneObject& object, DrawState state, bool alsoInactive);
    void Sort();

    std::vector<Item> items;
    /// In the order of the items until sorted.
    std::vector<DrawOrder> order;
    /// For each entry of `order`, the visual's place in the last sorting, or kUnplaced.
    std::vector<uint32_t> lastPlaces;
    /// Which of all sortings this list's last one was, and how many entries it had.
    uint32_t sorting = 0;
    size_t lastSize = 0;
    // Kept to spare their memory.
    std::vector<uint32_t> byLastPlace;
    std::vector<DrawOrder> sorted;
    std::vector<DrawOrder> unplaced;
};

} // namespace qv
