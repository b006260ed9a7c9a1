/*
 * Lists the fuzz targets by name and holds the helpers with which they report a broken promise and
 * split their input.
 */
#include "fuzz/FuzzTarget.h"

namespace qv {

const std::map<std::string, FuzzTarget::Maker>& FuzzTarget::All()
{
    // Holds makers and not targets, so a target, with any game it runs, exists only once its maker
    // is called.
    static const std::map<std::string, Maker> targets{{"preferences", MakePreferenceFileTarget},
                                                      {"entries", MakeStoredEntryTarget},
                                                      {"replies", MakeReplyTarget},
                                                      {"screens", MakeArenaScreenTarget},
                                                      {"requests", MakeRequestTarget}};
    return targets;
}

void FuzzTarget::Promise(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(std::string("broken promise: ") + promise);
}

std::string FuzzTarget::Cut(std::string_view& rest, char separator)
{
    // Without a separator, find gives npos and the whole rest is taken. The minimum then keeps the
    // removal in range: for "ab" it removes min(3, 2) = 2 characters, for "a b" it removes "a" and
    // the space.
    std::string front(rest.substr(0, rest.find(separator)));
    rest.remove_prefix(std::min(front.size() + 1, rest.size()));
    return front;
}

} // namespace qv
