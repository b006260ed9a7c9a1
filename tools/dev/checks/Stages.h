#pragma once

#include <set>
#include <string>

namespace qv {

/// The paths of the maps on which the campaign's stages are fought.
std::set<std::string> StageMaps();

} // namespace qv
