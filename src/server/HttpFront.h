#pragma once

#include <string>

namespace qv::server {

class StandInServer;

/// Prints "listening on http://host:port" to standard output, and serves until SIGINT or SIGTERM. Port 0 takes any free
/// one. Throws when it cannot listen. Call it before any other thread exists.
void ServeOverHttp(StandInServer& standIn, const std::string& host, int port);

} // namespace qv::server
