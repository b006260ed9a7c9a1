#include "engine/render/Painter.h"

#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"

#include <limits>

namespace qv {
namespace {

/// Something this small is taken to be about to grow to its own size.
constexpr float kLeastRestingScale = 0.2f;

/// How many levels below and above the wanted one a raster may be.
struct Tolerance {
    int below = 0;
    int above = 0;
};

/// The interface at rest gets exactly what it needs. The world makes do with what was preloaded, and what is changing
/// its size with nearly anything, so that neither stops to rasterise.
constexpr Tolerance kExact{0, 0};
constexpr Tolerance kInWorld{2, 4};
constexpr Tolerance kInMotion{3, 100};
constexpr int kStandInCost = 1000;

bool IsSameClip(const std::optional<Rect>& a, const std::optional<Rect>& b)
{
    return a && b ? a->min == b->min && a->max == b->max : a.has_value() == b.has_value();
}

} // namespace

Painter::Painter(Atlas& pictures, Mesh* target, const Rect& view, Vec2 pixels, uint32_t frame)
    : atlas(pictures), mesh(target), frame(frame), screen{{}, pixels}
{
    const Vec2 zoom = pixels / view.Size();
    worldToPixels = {{zoom.x, 0}, {0, -zoom.y}, {-view.min.x * zoom.x, view.max.y * zoom.y}};
    if (mesh) {
        mesh->vertices.clear();
        mesh->indices.clear();
        mesh->batches.clear();
    }
}

void Painter::Paint(const DrawList::Item& item)
{
    Visual& visual = *item.visual;
    if (!visual.Draws())
        return;
    state = &item.state;
    const bool clippedAway =
        state->clip && (state->clip->min.x >= state->clip->max.x || state->clip->min.y >= state->clip->max.y);
    if (mesh && (state->tint.a <= 0 || clippedAway))
        return;

    const Affine& toWorld = visual.Object().ToWorld();
    toPixels = worldToPixels * (state->distortion ? *state->distortion * toWorld : toWorld);
    clip = state->clip ? std::optional(worldToPixels(*state->clip)) : std::nullopt;

    const float stretch = std::max(Distance({}, toWorld.x), Distance({}, toWorld.y));
    scale = stretch * PixelSize() * worldToPixels.x.x * Screen::kReferenceHeight / screen.max.y;
    // Painted again in the same frame, what is on its way would look as if it had stopped, and would be given the
    // exact picture for a size that it is only passing through.
    if (visual.drawnInFrame != frame) {
        constexpr float kNoticeable = 1e-3f;
        visual.drawnAtRest =
            scale >= kLeastRestingScale && (visual.drawnScale < 0 || std::abs(visual.drawnScale - scale) < kNoticeable);
        visual.drawnScale = scale;
        visual.drawnInFrame = frame;
    }
    resting = visual.drawnAtRest;
    ownLevel = LevelFor(scale);
    Guarded(visual, [&] { visual.Draw(*this); });
}

void Painter::Use(const Graphic& graphic)
{
    grey = graphic.grey || state->grey;
    additive = graphic.additive;
}

bool Painter::Sees(const Rect& area) const
{
    const Rect pixels = toPixels(area);
    return IsPreloading() || (pixels.Overlaps(screen) && (!clip || pixels.Overlaps(*clip)));
}

const Raster* Painter::Find(const Sprite& sprite, float magnification)
{
    const bool onScreenCanvas = state->space == DrawState::Space::ScreenCanvas;
    int wanted = magnification == 1 ? ownLevel : LevelFor(scale * magnification);
    if (wanted != 0 && sprite.IsSoft())
        wanted = 0;
    const Tolerance tolerance = !resting ? kInMotion : onScreenCanvas || IsPreloading() ? kExact : kInWorld;

    // One that is not good enough still stands in until a better one is there.
    const Raster* best = nullptr;
    int leastCost = std::numeric_limits<int>::max();
    for (const Raster& raster : atlas.RastersOf(sprite)) {
        const int excess = raster.level - wanted;
        // Blur shows more than shimmer.
        int cost = excess < 0 ? -3 * excess : excess;
        if (excess < -tolerance.below || excess > tolerance.above)
            cost += kStandInCost;
        if (raster.grey != grey)
            cost += 2 * kStandInCost;
        if (cost < leastCost) {
            best = &raster;
            leastCost = cost;
        }
    }
    const int level = resting || sprite.IsSoft() ? wanted : std::max(wanted, LevelFor(magnification));
    if (leastCost >= kStandInCost)
        atlas.Ask({&sprite, level, grey, onScreenCanvas});
    // The grey one too, so that switching a control off in the middle of a fight rasterises nothing.
    if (IsPreloading() && state->mayTurnGrey && !grey)
        atlas.Ask({&sprite, level, true, onScreenCanvas});
    return best && best->texture && mesh ? best : nullptr;
}

void Painter::Picture(const Raster& raster, const Affine& place, Color color)
{
    Quad(raster, raster.uv, toPixels * place, raster.bounds, color);
}

void Painter::Part(const Raster& raster, const Rect& part, const Rect& area, Color color)
{
    Quad(raster, {raster.uv.At(part.min), raster.uv.At(part.max)}, toPixels, area, color);
}

void Painter::Fan(const Raster& raster, std::span<const Vec2> corners, const Rect& area, Color color)
{
    const auto rgba = VertexColor(color);
    Mesh::Vertex* vertex = AddPolygon(raster.texture, static_cast<int>(corners.size()));
    for (const Vec2& corner : corners)
        *vertex++ = {toPixels(area.At(corner)), rgba, raster.uv.At(corner)};
}

void Painter::Quad(const Raster& raster, const Rect& uv, const Affine& toScreen, const Rect& area, Color color)
{
    if (color.a <= 0)
        return;
    const auto rgba = VertexColor(color);
    Mesh::Vertex* vertex = AddPolygon(raster.texture, 4);
    vertex[0] = {toScreen(area.min), rgba, uv.min};
    vertex[1] = {toScreen({area.max.x, area.min.y}), rgba, {uv.max.x, uv.min.y}};
    vertex[2] = {toScreen(area.max), rgba, uv.max};
    vertex[3] = {toScreen({area.min.x, area.max.y}), rgba, {uv.min.x, uv.max.y}};
}

int Painter::LevelFor(float magnification)
{
    // Most things are drawn at one of a few scales, and working the level out takes a logarithm.
    if (magnification != lastLevel.magnification)
        lastLevel = {magnification, Atlas::LevelFor(magnification)};
    return lastLevel.level;
}

std::array<uint8_t, 4> Painter::VertexColor(Color color) const
{
    color = glm::clamp(color * state->tint, 0.0f, 1.0f);
    if (grey)
        color = Color(Vec3(glm::dot(Vec3(color), Vec3(0.3f, 0.59f, 0.11f))), color.a);
    const auto byte = [alpha = color.a * 255](float channel) { return static_cast<uint8_t>(channel * alpha); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

Mesh::Vertex* Painter::AddPolygon(SDL_Texture* texture, int corners)
{
    const size_t first = mesh->vertices.size();
    std::vector<Mesh::Batch>& batches = mesh->batches;
    if (batches.empty() || batches.back().texture != texture || !IsSameClip(batches.back().clip, clip)) {
        batches.push_back({.texture = texture,
                           .clip = clip,
                           .firstVertex = static_cast<int>(first),
                           .firstIndex = static_cast<int>(mesh->indices.size())});
    }
    Mesh::Batch& batch = batches.back();
    const size_t firstIndex = mesh->indices.size();
    mesh->indices.resize(firstIndex + 3 * static_cast<size_t>(std::max(corners - 2, 0)));
    int* index = mesh->indices.data() + firstIndex;
    for (int i = 2; i < corners; ++i) {
        for (const int corner : {0, i - 1, i})
            *index++ = batch.vertexCount + corner;
        batch.indexCount += 3;
    }
    batch.vertexCount += corners;
    mesh->vertices.resize(first + static_cast<size_t>(corners));
    return &mesh->vertices[first];
}

} // namespace qv
