/*
 * Draws the pieces of an art file on the bones of its skeleton, posed by a looping clip or,
 * without one, by the figure's current pose. SetArt and OnLoad both end in Loop, which looks the
 * clip up in the current skeleton's rig, so the clip pointer has to be renewed whenever the
 * skeleton changes. Draw solves the bones afresh, then paints the shadow and the pieces over it.
 */
#include "engine/render/Figure.h"

#include "engine/render/Painter.h"
#include "engine/render/Skeleton.h"
#include "engine/scene/Schema.h"

#include <cairo.h>
#include <fmt/format.h>

namespace qv {
namespace {

/// No creature or building reaches further from its feet, in reference pixels.
constexpr float kFurthestReach = 400;

class ShadowSprite final : public Sprite {
public:
    static constexpr Vec2 kSize{64, 20};

    Rect Bounds() const override { return Rect::Around({}, kSize); }

    void Paint(cairo_t* target, Vec2 size) const override
    {
        // The sprite now spans 0 to 2 on both axes, so the circle of radius 1 becomes an ellipse
        // that fills it.
        cairo_scale(target, size.x / 2, size.y / 2);
        cairo_pattern_t* fade = cairo_pattern_create_radial(1, 1, 0.55, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0.16, 0.09, 0.13, 0.3);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0.16, 0.09, 0.13, 0);
        cairo_set_source(target, fade);
        cairo_paint(target);
        cairo_pattern_destroy(fade);
    }
};

} // namespace

REGISTER_COMPONENT(Figure);

void Figure::Describe(Schema<Figure>& schema)
{
    schema.Base<Graphic>()
        .Field("art", &Figure::skeleton)
        .Field("flipX", &Figure::flipX)
        .Field("shadow", &Figure::shadow)
        .Field("loop", &Figure::loopName);
}

void Figure::OnLoad()
{
    Loop(std::string(loopName));
}

void Figure::SetArt(std::string_view file)
{
    skeleton = file.empty() ? nullptr : &Skeleton::Load(file);
    Loop(std::string(loopName));
}

std::string_view Figure::Art() const
{
    return skeleton ? skeleton->name : std::string_view();
}

// The name is stored before the checks, so it outlasts empty art and SetArt can look it up in the
// next rig.
void Figure::Loop(std::string_view clip)
{
    loopName = clip;
    loop = nullptr;
    if (!skeleton || clip.empty())
        return;
    if (!GetRig() || !GetRig()->clips.contains(clip))
        throw DataError(fmt::format("the figure \"{}\" has no clip \"{}\"", Art(), clip));
    loop = &GetRig()->clips.find(clip)->second;
}

const Rig* Figure::GetRig() const
{
    return skeleton ? skeleton->rig : nullptr;
}

bool Figure::HasBone(std::string_view bone) const
{
    return skeleton && skeleton->HasBone(bone);
}

void Figure::Draw(Painter& painter)
{
    if (!skeleton || (replaced && !painter.IsPreloading()))
        return;
    const float pixel = painter.PixelSize();
    // Only art with a rig is culled. At a pixel size of 1 the tested square is 800 wide.
    if (skeleton->rig && !painter.Sees(Rect::Around({}, Vec2(2 * kFurthestReach * pixel))))
        return;
    painter.Use(*this);

    // The clock wraps at the clip's length: 10 seconds into a clip of 1.5 gives 1.
    const auto bones =
        skeleton->Solve(loop ? Pose{loop, static_cast<float>(std::fmod(Time::UnscaledNow(), loop->length))} : pose);
    if (shadow > 0)
        DrawShadow(painter, color.a * bones[Skeleton::kRoot].alpha);
    // Mirroring comes after the bones' motion, so it turns the whole posed figure about x = 0.
    const Affine toLocal{{flipX ? -pixel : pixel, 0}, {0, pixel}};
    for (const Skeleton::Piece& piece : skeleton->pieces) {
        if (const Raster* raster = painter.Find(*piece.sprite.Get())) {
            const Skeleton::PosedBone& bone = bones[piece.bone];
            const Affine place{bone.motion.x, bone.motion.y, bone.motion(piece.pivot)};
            painter.Picture(*raster, toLocal * place, Color(Vec3(color), color.a * bone.alpha));
        }
    }
}

void Figure::DrawShadow(Painter& painter, float alpha) const
{
    static const ShadowSprite sprite;
    if (const Raster* raster = painter.Find(sprite)) {
        // In the world the two unit factors cancel: a shadow of 2 gives 2 / 64, which makes the
        // sprite 2 units wide.
        const float scale = shadow * kPixelsPerUnit * painter.PixelSize() / ShadowSprite::kSize.x;
        painter.Picture(*raster, {{scale, 0}, {0, scale}}, {1, 1, 1, alpha});
    }
}

} // namespace qv
