#pragma once

#include "arena/protocol/ArenaRecords.h"

namespace qv::server {

/// The players of "data/arena/founders" with whom a new arena starts: generated bots, the strongest first, and then the
/// hand-made teams on which a newcomer climbs. They are the same on every server, but for their secret ids.
std::vector<ArenaRegistration> MakeFounders();

} // namespace qv::server
