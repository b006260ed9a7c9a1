/*
 * Splits the active children into lines, measures these, and places every child from the upper
 * left corner on. Nested layouts are arranged first, from the inside out. Arrange ends by noting
 * the sizes it worked with, and the late update compares them with the present ones to decide
 * whether to arrange again.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Schema.h"

#include <span>

namespace qv {
namespace {

/// Puts the upper left corner of a child's rectangle at a point of its parent. Its scale does not count, so that it
/// can swell and shrink in its place.
void PlaceCorner(SceneObject& child, Vec2 corner)
{
    // The corner is taken relative to the child's origin: a 40 by 20 rectangle centred on it has
    // its corner at (-20, 10), so a corner at (0, 0) puts the child at (20, -10).
    child.SetLocalPosition({corner - child.LocalRect().At({0, 1}), child.LocalPosition().z});
}

} // namespace

void ReadValue(const Json& json, Layout::Kind& kind)
{
    kind = static_cast<Layout::Kind>(ReadChoice(json, {"row", "column", "grid"}));
}

void ReadValue(const Json& json, Layout::Align& align)
{
    align = static_cast<Layout::Align>(ReadChoice(json, {"start", "center", "end"}));
}

REGISTER_COMPONENT(Layout);

void Layout::Describe(Schema<Layout>& schema)
{
    schema.Field("kind", &Layout::kind)
        .Field("columns", &Layout::columns)
        .Field("spacing", &Layout::spacing)
        .Field("padding", &Layout::padding)
        .Field("align", &Layout::align)
        .Field("fit", &Layout::fit);
}

void Layout::OnLoad()
{
    // Without a column, the loop over the lines of a grid would never advance.
    if (columns < 1)
        throw DataError("a grid needs at least one column");
}

void Layout::Arrange()
{
    std::vector<SceneObject*> shown;
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf())
            continue;
        // Comes before any measuring, since an inner layout with `fit` changes its own size here.
        if (const Ref<Layout> inner = child->GetComponent<Layout>())
            inner->Arrange();
        shown.push_back(child);
    }

    // A row is a grid of one line, and a column a grid that is one wide.
    const size_t across = kind == Kind::Row ? shown.size() : kind == Kind::Column ? 1 : static_cast<size_t>(columns);
    struct Line {
        std::span<SceneObject*> members;
        Vec2 size;
    };
    std::vector<Line> lines;
    Vec2 whole;
    // Five children in two columns make lines of 2, 2 and 1. Without children a row has a step of
    // 0, but then the loop does not run.
    for (size_t first = 0; first < shown.size(); first += across) {
        // The width starts one gap below zero, as each member adds a gap: two of 10 with a spacing
        // of 4 give -4 + 14 + 14 = 24.
        Line line{std::span(shown).subspan(first, std::min(across, shown.size() - first)), {-spacing.x, 0}};
        for (const SceneObject* member : line.members)
            line.size = {line.size.x + spacing.x + member->Size().x, std::max(line.size.y, member->Size().y)};
        whole = {std::max(whole.x, line.size.x), whole.y + line.size.y + (lines.empty() ? 0 : spacing.y)};
        lines.push_back(line);
    }

    if (fit) {
        Vec2 size = Object().Size();
        const int axis = kind == Kind::Row ? 0 : 1;
        size[axis] = whole[axis] + 2 * padding[axis];
        Object().SetSize(size);
    }

    // The alignment is along a row or a column, and sideways in a grid; the other way they are centred.
    const float along = static_cast<float>(align) / 2;
    // The share of the free space that goes before the content: 0, 0.5 or 1 along the alignment. A
    // grid stays at the top.
    const Vec2 side = kind == Kind::Row ? Vec2(along, 0.5f) : kind == Kind::Column ? Vec2(0.5f, along) : Vec2(along, 0);
    const Vec2 inset = padding + (Object().Size() - 2.0f * padding - whole) * side;
    Vec2 corner = Object().LocalRect().At({0, 1}) + Vec2(inset.x, -inset.y);
    for (const Line& line : lines) {
        // In a single column, each child is centred within the width of the widest.
        float x = corner.x + (across == 1 ? (whole.x - line.size.x) / 2 : 0);
        for (SceneObject* member : line.members) {
            PlaceCorner(*member, {x, corner.y - (line.size.y - member->Size().y) / 2});
            x += member->Size().x + spacing.x;
        }
        corner.y -= line.size.y + spacing.y;
    }

    // Noted after `fit` has set the size, or the object would seem changed in the next step.
    arranged.assign({{&Object(), Object().Size()}});
    for (SceneObject* child : shown)
        arranged.emplace_back(child, child->Size());
}

bool Layout::IsUpToDate() const
{
    size_t next = 0;
    const auto isAsArranged = [&](const SceneObject* object) {
        if (!object->IsActiveSelf())
            return true;
        // Inactive children take no index, so hiding one shifts those after it, or leaves the
        // count short at the end.
        const size_t index = next++;
        return index < arranged.size() && arranged[index].first.Get() == object &&
               arranged[index].second == object->Size();
    };
    return isAsArranged(&Object()) && std::ranges::all_of(Object().Children(), isAsArranged) && next == arranged.size();
}

void Layout::OnLateUpdate()
{
    if (!IsUpToDate())
        Arrange();
}

} // namespace qv
