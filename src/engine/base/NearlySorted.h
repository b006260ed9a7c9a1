#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

namespace qv {

/// Sorts entries that are nearly in order already, such as last step's order of things that have moved a little, by
/// insertion, which keeps equal entries in their order. False, with every entry still there, once that takes more than
/// `budget` moves, so that a caller can fall back to a full sort.
template <class Entry, class Less = std::less<>>
bool SortNearlySorted(std::vector<Entry>& entries, Less less = {}, size_t budget = std::numeric_limits<size_t>::max())
{
    for (size_t i = 1; i < entries.size(); ++i) {
        const Entry entry = entries[i];
        size_t hole = i;
        for (; hole > 0 && less(entry, entries[hole - 1]); --hole) {
            if (budget-- == 0) {
                entries[hole] = entry;
                return false;
            }
            entries[hole] = entries[hole - 1];
        }
        entries[hole] = entry;
    }
    return true;
}

} // namespace qv
