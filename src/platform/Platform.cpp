/*
 * Keeps a pointer to the installed Platform without owning it; whoever installs one must uninstall
 * it before destroying it.
 */
#include "platform/Platform.h"

namespace qv {
namespace {

const Platform* installed = nullptr;

} // namespace

const Platform& Platform::Current()
{
    if (!installed)
        throw std::logic_error("no platform is installed");
    return *installed;
}

void Platform::Install(const Platform* platform)
{
    installed = platform;
}

} // namespace qv
