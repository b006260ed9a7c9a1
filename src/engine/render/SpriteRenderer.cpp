/*
 * Looks up the sprite's raster in the painter and, if one is found and in view, draws it scaled to
 * pixel size around the object's pivot.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Schema.h"

namespace qv {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema)
{
    schema.Base<Graphic>().Field("sprite", &SpriteRenderer::sprite).Field("flipX", &SpriteRenderer::flipX);
}

void SpriteRenderer::Draw(Painter& painter)
{
    painter.Use(*this);
    const Raster* raster = sprite ? painter.Find(*sprite.Get()) : nullptr;
    const float pixel = painter.PixelSize();
    // Negating x alone mirrors about the pivot: at pixel 1, x from 0 to 10 becomes -10 to 0.
    const Affine place{{flipX ? -pixel : pixel, 0}, {0, pixel}};
    if (raster && painter.Sees(place(raster->bounds)))
        painter.Picture(*raster, place, color);
}

} // namespace qv
