#pragma once

#include "engine/render/Visual.h"

namespace qv {

/// What all that draws has in common. SetEnabled(false) hides it.
class Graphic : public Visual {
public:
    static void Describe(Schema<Graphic>& schema);

    bool Draws() const final { return true; }

    /// Multiplies the picture.
    Color color = kWhite;
    /// Without its hues, as for something locked.
    bool grey = false;
    /// Adds its light to what is behind it.
    bool additive = false;
};

namespace Tweens {

Tween Tint(Component& owner, Graphic& target, Color to, float duration);
/// The alpha of one graphic's colour.
Tween Fade(Component& owner, Graphic& target, float to, float duration);
/// The opacity of an object and all below it.
Tween Fade(Component& owner, SceneObject& target, float to, float duration);

} // namespace Tweens
} // namespace qv
