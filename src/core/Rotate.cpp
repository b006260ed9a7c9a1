#include "engine/scene/Schema.h"

namespace qv {
namespace {

/// Spins its object about the upright axis like a coin, which on a flat screen is a swing of its width.
class Rotate final : public Component {
public:
    void OnStart() override { width = Object().LocalScale().x; }

    void OnUpdate() override
    {
        angle = std::fmod(angle + Time::Delta() * kDegreesPerSecond, 360.0f);
        Object().SetLocalScale({width * std::cos(angle * kRadiansPerDegree), Object().LocalScale().y});
    }

private:
    static constexpr float kDegreesPerSecond = 100;

    float angle = 0;
    float width = 1;
};

} // namespace

REGISTER_COMPONENT(Rotate);

} // namespace qv
