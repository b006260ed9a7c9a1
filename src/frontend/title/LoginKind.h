#pragma once

#include "engine/io/Preferences.h"

namespace qv {

/// How the player last entered the game. The numbers are stored.
enum class LoginKind { None, SocialNetwork, GameService, Guest };

inline LoginKind StoredLogin()
{
    return static_cast<LoginKind>(Preferences::GetInt("login"));
}

inline void StoreLogin(LoginKind kind)
{
    Preferences::SetInt("login", static_cast<int>(kind));
}

} // namespace qv
