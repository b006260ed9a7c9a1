/*
 * Keeps a value and shows it in an optional fill image and handle. Presses and drags become a
 * value by their place along the track, and SetValue updates the picture before it tells the
 * listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace qv {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema)
{
    schema.Base<Control>().Field("value", &Slider::value).Field("fill", &Slider::fill).Field("handle", &Slider::handle);
}

void Slider::SetValue(float newValue)
{
    // Written so that NaN, as from 0 / 0 on a track without width, becomes 0.
    newValue = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    if (std::exchange(value, newValue) == newValue)
        return;
    Show();
    changed(value);
}

void Slider::OnPress(Vec2 point)
{
    const Rect track = Object().LocalRect();
    SetValue((Object().ToWorld().Inverse()(point).x - track.min.x) / track.Size().x);
}

void Slider::Show()
{
    if (fill)
        fill->fillAmount = value;
    if (handle) {
        const Vec3 place = handle->LocalPosition();
        handle->SetLocalPosition({Object().LocalRect().At(Vec2(value)).x, place.y, place.z});
    }
}

} // namespace qv
