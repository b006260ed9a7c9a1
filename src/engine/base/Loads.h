#pragma once

#include <functional>
#include <string_view>

/// Tells the tools of the slow work that belongs behind a curtain: going to the disk for content, expanding it,
/// decoding a sound, rasterising a picture. For the main thread only.
namespace qv::Loads {

using Listener = std::function<void(std::string_view work, std::string_view name)>;

inline Listener listener;

inline void Note(std::string_view work, std::string_view name)
{
    if (listener)
        listener(work, name);
}

} // namespace qv::Loads
