#pragma once

#include "engine/io/Settings.h"

/// The publisher's configuration; each value is a setting, empty until the publisher supplies it.
namespace qv::ConstApp {

/// The analytics service's key.
inline const std::string& Td_appId()
{
    return Settings::GetString("analyticsKey");
}

/// The mediation service's key.
inline const std::string& Iron_Android_appKey()
{
    return Settings::GetString("mediationKey");
}

inline const std::string& Google_MoreGameUrl()
{
    return Settings::GetString("moreGamesLink");
}

} // namespace qv::ConstApp
