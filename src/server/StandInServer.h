#pragma once

#include "arena/protocol/ArenaRecords.h"
#include "engine/net/Http.h"
#include "server/Database.h"
#include "server/Gallery.h"

#include <mutex>

namespace qv::server {

/// The game server and the date, geo and picture services, as one function from request to reply. Any thread may call
/// it. A request changes the data wholly or not at all.
class StandInServer {
public:
    static constexpr size_t kLargestRequest = 256 << 10;

    /// Gives the players that an empty arena starts with, the strongest first.
    using Founders = std::function<std::vector<ArenaRegistration>()>;

    /// The data is kept in server.sqlite in `dataFolder`, which is opened when it is first needed.
    explicit StandInServer(const std::filesystem::path& dataFolder, Founders makeFounders = {});

    /// Opens the data now. Throws when it cannot.
    void Open();
    HttpReply Handle(const HttpRequest& request);

private:
    HttpReply Route(const HttpRequest& request);
    std::string RunScript(const HttpRequest& request);

    std::filesystem::path file;
    Founders founders;
    std::mutex mutex;
    std::optional<Database> database;
    Gallery gallery;
};

} // namespace qv::server
