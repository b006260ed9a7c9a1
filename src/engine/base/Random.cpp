/*
 * A PCG generator with 64 bits of state and 32 bits of output, and one shared instance behind the
 * functions of Random.
 */
#include "engine/base/Random.h"

#include <bit>

namespace qv {

RandomGenerator::RandomGenerator(uint64_t seed)
{
    Next();
    state += seed;
    // Without this step, small seeds would differ only in low bits that the first output hardly
    // uses.
    Next();
}

uint32_t RandomGenerator::Next()
{
    const uint64_t old = state;
    state = old * 6364136223846793005U + 1442695040888963407U;
    return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int RandomGenerator::Range(int low, int high)
{
    const int64_t span = int64_t{high} - low;
    // Scales the draw to 0 up to but not including the span: Range(5, 2) gives 5, 4 or 3, and
    // equal limits give that number.
    const auto offset = static_cast<int64_t>((Next() * static_cast<uint64_t>(std::abs(span))) >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

float RandomGenerator::Range(float low, float high)
{
    return low + (high - low) * Value();
}

float RandomGenerator::Value()
{
    constexpr float kLargest24Bits = 0xffffff;
    // A float holds 24 bits exactly, so both 0 and 1 can come up.
    return static_cast<float>(Next() >> 8) / kLargest24Bits;
}

Vec2 RandomGenerator::InsideUnitCircle()
{
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

namespace Random {
namespace {

RandomGenerator generator;

} // namespace

void Seed(uint64_t seed)
{
    generator = RandomGenerator(seed);
}

int Range(int low, int high)
{
    return generator.Range(low, high);
}

float Range(float low, float high)
{
    return generator.Range(low, high);
}

float Value()
{
    return generator.Value();
}

Vec2 InsideUnitCircle()
{
    return generator.InsideUnitCircle();
}

} // namespace Random
} // namespace qv
