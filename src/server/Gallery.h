#pragma once

#include "engine/io/Json.h"

#include <map>
#include <optional>
#include <string>

namespace qv::server {

/// The flags and avatars that the stand-in serves, drawn when first asked for. A request only ever picks from the
/// content's lists; no part of it becomes a file name.
class Gallery {
public:
    /// The PNG at that path of the server.
    std::optional<std::string> Find(std::string_view path);

private:
    std::optional<std::string> Flag(std::string_view name);
    std::string Avatar(const Json& face, const Json& background);

    std::map<std::string, std::string> drawn;
};

} // namespace qv::server
