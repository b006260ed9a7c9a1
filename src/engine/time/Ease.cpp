/*
 * Maps a share of time to a share of the way, and reads the names of eases from JSON. Both
 * functions rely on the enum's layout: three directions for each family, in the order of the two
 * tables below, with Linear and Step after them.
 */
#include "engine/time/Ease.h"

#include "engine/base/Math.h"
#include "engine/io/Json.h"

#include <array>

namespace qv {
namespace {

float BounceOut(float t)
{
    // Since 7.5625 is 2.75 squared, each hop is (2.75t - middle)² + floor, and neighbouring hops
    // meet at 1. For t = 0.5 the second hop gives (1.375 - 1.5)² + 0.75 = 0.765625.
    const auto hop = [t](float middle, float floor) {
        const float fromMiddle = t - middle / 2.75f;
        return 7.5625f * fromMiddle * fromMiddle + floor;
    };
    if (t < 1 / 2.75f)
        return hop(0, 0);
    if (t < 2 / 2.75f)
        return hop(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// A family is given by its In form; the other two mirror it.
struct Family {
    std::string_view name;
    float (*in)(float);
};

// Makes Back negative until t reaches 1.70158 / 2.70158, about 0.63.
constexpr float kOvershoot = 1.70158f;

constexpr std::array<Family, 10> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {"Elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
}};

constexpr std::array<std::string_view, 3> kDirections{"In", "Out", "InOut"};

} // namespace

float Eased(Ease ease, float t)
{
    // The ends are answered first because some curves miss them: Expo would give 2^-10 at 0.
    if (t >= 1)
        return 1;
    if (t <= 0 || ease == Ease::Step)
        return 0;
    if (ease == Ease::Linear)
        return t;
    // OutCubic is 7: 7 / 3 = 2 picks Cubic and 7 % 3 = 1 picks Out.
    const auto index = static_cast<size_t>(ease);
    const auto in = kFamilies[index / kDirections.size()].in;
    switch (index % kDirections.size()) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

void ReadValue(const Json& json, Ease& ease)
{
    const std::string_view name = json.AsString();
    if (name == "Linear" || name == "Step") {
        ease = name == "Linear" ? Ease::Linear : Ease::Step;
        return;
    }
    for (size_t index = 0; index < kFamilies.size() * kDirections.size(); ++index) {
        const std::string_view direction = kDirections[index % kDirections.size()];
        // "InOutSine" also starts with "In", but the remaining "OutSine" is no family, so the
        // search goes on to "InOut".
        if (name.starts_with(direction) &&
            name.substr(direction.size()) == kFamilies[index / kDirections.size()].name) {
            ease = static_cast<Ease>(index);
            return;
        }
    }
    json.Fail("unknown ease");
}

} // namespace qv
