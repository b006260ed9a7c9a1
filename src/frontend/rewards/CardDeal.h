#pragma once

#include "engine/base/Random.h"
#include "frontend/rewards/Reward.h"

namespace qv {

inline constexpr int kCardCount = 4;
using CardDeal = std::array<Reward, kCardCount>;

/// The cards after a win on a stage: one hero soul and three other kinds or, for the first win of every fifth stage
/// index, four souls of that milestone's hero.
CardDeal DealCards(int stage, bool firstWin);

/// Takes one entry out of `pile`, uniformly.
template <class T>
T DrawFrom(std::vector<T>& pile)
{
    const auto drawn = pile.begin() + Random::Range(0, static_cast<int>(pile.size()));
    T entry = std::move(*drawn);
    pile.erase(drawn);
    return entry;
}

} // namespace qv
