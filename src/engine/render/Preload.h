#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/scene/Template.h"

namespace qv {

// What a scene's objects show, active or not, is rasterised before its first frame. These add what the scene will
// bring on later. They hold until the next scene is loaded, and cost nothing without a window.

/// All art that the template names, and that of the templates it names in turn.
void Preload(TemplateRef source);
void Preload(const SpriteRef& sprite);

struct PreloadedSprite {
    SpriteRef sprite;
    float scale = 1;
    bool onScreenCanvas = false;
    /// Drawn without its hues, as a graphic with `grey` set is.
    bool grey = false;
};

/// For the renderer: what this scene has asked for since the last call, or with `again` all it has asked for.
std::vector<PreloadedSprite> TakePreloads(bool again);

/// Whether the window is still rasterising what the scene shows or has asked for; never without a window. A curtain
/// waits for it, so that nothing is made once the scene is seen.
bool ArePicturesPending();
/// For the renderer, at the end of each frame that it prepares.
void SetPicturesPending(bool pending);

} // namespace qv
