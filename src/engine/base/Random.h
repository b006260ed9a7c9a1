#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace qv {

/// A small generator (PCG32) with distributions of our own, so that a seed means the same with every standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1);

    uint32_t Next();
    /// Excludes `high`. Equal bounds give that value; reversed ones draw from `low` downwards, still excluding `high`.
    int Range(int low, int high);
    /// Includes both bounds, in either order.
    float Range(float low, float high);
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();

private:
    uint64_t state = 0;
};

/// The generator of the rules. What only affects the picture uses a RandomGenerator of its own, so that a game comes
/// out the same whether it is drawn or not.
namespace Random {

void Seed(uint64_t seed);
int Range(int low, int high);
float Range(float low, float high);
float Value();
Vec2 InsideUnitCircle();

} // namespace Random
} // namespace qv
