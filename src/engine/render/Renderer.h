#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Window.h"

namespace qv {

/// Draws the current world as its main camera sees it.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& target);

    /// Works out the triangles of a frame of that size, and rasterises what they need. Unless it must be `complete` or
    /// is a scene's first, it waits only briefly, and makes do without the pictures that take longer.
    Window::FrameStats Prepare(Vec2 pixels, bool complete);
    /// Draws them into `area` of the output, in pixels from its upper left corner, and fills the rest with black.
    void Submit(const Rect& area);
    /// For when the graphics device has lost its textures.
    void Invalidate() { sceneSerial.reset(); }

private:
    /// Whether the atlas had to start afresh.
    bool RenewAtlas(float density);
    void Preload(bool afresh, Vec2 pixels);
    void PaintAll(Mesh* target, Vec2 pixels);

    SDL_Renderer& renderer;
    Atlas atlas;
    DrawList list;
    Mesh mesh;
    std::optional<int> sceneSerial;
    float lastDensity = 0;
    int framesAtDensity = 0;
    /// Counts the frames that have been prepared, from 1.
    uint32_t frame = 0;
};

} // namespace qv
