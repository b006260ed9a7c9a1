/*
 * Computes the angle between two vectors from their dot product and draws a weighted index.
 */
#include "core/MathUtils.h"

#include "engine/base/Random.h"

#include <numeric>

namespace qv {

float MathUtils::AngleBetweenVector(Vec3 a, Vec3 b)
{
    // Rounding can push the quotient for parallel vectors past 1, where acos gives NaN, hence the
    // clamp.
    const float lengths = glm::length(a) * glm::length(b);
    return lengths > 0 ? std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) / kRadiansPerDegree : 0;
}

int RandomUtils::Choose(std::span<const float> probs)
{
    // With weights {1, 3} and a random value of 0.5 the draw is 2: not below 1, so it drops to 1,
    // which is below 3, and index 1 is returned.
    float draw = std::accumulate(probs.begin(), probs.end(), 0.0f) * Random::Value();
    int index = 0;
    for (const float weight : probs) {
        if (draw < weight)
            return index;
        draw -= weight;
        ++index;
    }
    // The last index if the draw was below no weight, and -1 for an empty list.
    return index - 1;
}

} // namespace qv
