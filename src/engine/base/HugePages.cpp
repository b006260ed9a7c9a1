#include "engine/base/HugePages.h"

#include <cstdint>
#include <fstream>
#include <string>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qv {
namespace {

/// Where the heap that `brk` grows begins, from the process's own map; 0 where it has none.
uintptr_t HeapStart()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with("[heap]"))
            return std::stoull(line.substr(0, line.find('-')), nullptr, 16);
    }
    return 0;
}

/// How far the heap grows at a time: long stretches, each of which can hold many huge pages, since separate
/// stretches do not always join into one mapping.
constexpr int kStretch = 32 << 20;

} // namespace

bool KernelGivesHugePagesOnRequest()
{
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string choices;
    std::getline(setting, choices);
    return choices.find("[madvise]") != std::string::npos;
}

void AdviseHugePages()
{
    static bool wanted = [] {
        if (!KernelGivesHugePagesOnRequest())
            return false;
        mallopt(M_TOP_PAD, kStretch);
        return true;
    }();
    static uintptr_t advisedTo = HeapStart();
    if (!wanted || advisedTo == 0)
        return;
    static const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // What the heap has grown by since the last call, in whole pages.
    const uintptr_t end = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(pageSize - 1);
    if (end <= advisedTo)
        return;
    if (madvise(reinterpret_cast<void*>(advisedTo), end - advisedTo, MADV_HUGEPAGE) == 0)
        advisedTo = end;
    else
        wanted = false; // It costs only speed; a failure would only come again.
}

} // namespace qv
