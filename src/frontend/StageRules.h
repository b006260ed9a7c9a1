#pragma once

namespace qv {

/// From this stage index on a stage has three modes, three stars and reward cards.
inline constexpr int kFirstStageWithModes = 9;
/// The stages that can be played; the map shows one more.
inline constexpr int kPlayableStages = 60;

} // namespace qv
