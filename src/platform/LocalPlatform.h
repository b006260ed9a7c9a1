#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace qv {

enum class StandIn {
    SignIn,
    Leaderboard,
    /// Nothing of that source is ready.
    Mediation,
    SecondNetwork,
    /// An advert that was ready fails to show.
    AdvertDisplay,
    Analytics,
    Social,
    Dependencies,
    Rating,
    Review,
    Popup,
    Links,
};

/// While it lives, the platform consists of stand-ins that contact nobody and read nothing about the machine.
class LocalPlatform {
public:
    /// Puts a short message before the player.
    using Notice = std::function<void(const std::string&)>;

    /// The player's identity is kept in `dataFolder`. The rating, the leaderboard and links have no screen of their own
    /// here, so they `tell` the player what they did instead.
    LocalPlatform(const std::filesystem::path& dataFolder, Notice tell);
    LocalPlatform(const LocalPlatform&) = delete;
    LocalPlatform& operator=(const LocalPlatform&) = delete;
    ~LocalPlatform();

    /// For tests. It holds until this platform ends.
    static void SetFailing(StandIn service, bool failing = true);
    static bool IsFailing(StandIn service);

private:
    struct Services;

    std::unique_ptr<Services> services;
};

} // namespace qv
