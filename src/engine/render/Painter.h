#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

#include <array>
#include <limits>
#include <span>

namespace qv {

class Graphic;

/// The triangles of a frame, in pixels from the upper left corner of the picture.
struct Mesh {
    struct Vertex {
        Vec2 position;
        /// Premultiplied.
        std::array<uint8_t, 4> color{};
        Vec2 uv;
    };

    /// One draw call. Its indices count from its first vertex.
    struct Batch {
        SDL_Texture* texture = nullptr;
        std::optional<Rect> clip;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

/// Turns what visuals draw into a mesh. A picture that the atlas lacks is asked for, and another size of it is used
/// or none, so that the frame can be painted again once all of them have been made together.
class Painter {
public:
    /// `view` is the part of the world that fills `pixels`. Without a mesh it only asks for the pictures. `frame`
    /// counts the frames: nothing moves while one is painted again, so only its first painting tells what is at rest.
    Painter(Atlas& pictures, Mesh* target, const Rect& view, Vec2 pixels, uint32_t frame);

    void Paint(const DrawList::Item& item);

    /// Takes over the graphic's grey and additive.
    void Use(const Graphic& graphic);
    /// True when only Find counts.
    bool IsPreloading() const { return mesh == nullptr; }
    /// The local length of a reference pixel.
    float PixelSize() const { return state->space == DrawState::Space::World ? 1 / kPixelsPerUnit : 1; }
    /// Whether a local rectangle may be on screen.
    bool Sees(const Rect& area) const;

    /// The sprite, sharp enough for that multiple of its own size on this object; null while it is missing.
    const Raster* Find(const Sprite& sprite, float magnification = 1);
    /// The whole of a raster; `place` maps its reference pixels to local units.
    void Picture(const Raster& raster, const Affine& place, Color color);
    /// The part of a raster between two fractions of its sides, over a local rectangle.
    void Part(const Raster& raster, const Rect& part, const Rect& area, Color color);
    /// A fan of triangles. Its corners are fractions both of the raster and of the local rectangle.
    void Fan(const Raster& raster, std::span<const Vec2> corners, const Rect& area, Color color);

private:
    struct Level {
        float magnification = std::numeric_limits<float>::quiet_NaN();
        int level = 0;
    };

    /// Atlas::LevelFor, remembering the last answer.
    int LevelFor(float magnification);
    std::array<uint8_t, 4> VertexColor(Color color) const;
    void Quad(const Raster& raster, const Rect& uv, const Affine& toScreen, const Rect& area, Color color);
    /// Makes room for a convex polygon, and gives its vertices to fill in.
    Mesh::Vertex* AddPolygon(SDL_Texture* texture, int corners);

    Atlas& atlas;
    Mesh* mesh;
    uint32_t frame;
    Affine worldToPixels;
    Rect screen;

    // Of the item being painted.
    const DrawState* state = nullptr;
    Affine toPixels;
    std::optional<Rect> clip;
    float scale = 1;
    int ownLevel = 0;
    bool resting = true;
    bool grey = false;
    bool additive = false;
    Level lastLevel;
};

} // namespace qv
