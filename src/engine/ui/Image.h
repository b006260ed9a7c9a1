#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/SpriteRef.h"

namespace qv {

/// A picture that fills its object's rectangle; art with slices keeps its borders. An object that content gives no
/// size takes the picture's. Without a picture it draws nothing.
class Image final : public Graphic {
public:
    /// The side that stays as `fillAmount` falls. The radial ones start at the top.
    enum class Fill { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

    static void Describe(Schema<Image>& schema);

    /// Gives the object the size of the picture.
    void SetNativeSize();

    void OnLoad() override;
    void Draw(Painter& painter) override;
    bool CatchesPointer(const DrawState& state) const override;

    SpriteRef sprite;
    /// The part that is shown, from 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Left;
    bool keepAspect = false;
    bool flipX = false;
    /// Stops the pointer, however transparent it is; so a stretched image is a panel that blocks input.
    bool raycastTarget = true;
    /// Pictures that the game may show in its place later: they are made with the scene, at the size of this object
    /// (at their own if it has none), so that switching to one rasterises nothing then.
    std::vector<SpriteRef> alternatives;
    /// The largest scale that an animation gives the object, when it grows beyond its own size: the picture is made
    /// for that size too, so that coming to rest anywhere on the way rasterises nothing.
    float largestScale = 1;

private:
    float Magnification(const SpriteRef& shown, const Rect& area) const;
};

void ReadValue(const Json& json, Image::Fill& fill);

} // namespace qv
