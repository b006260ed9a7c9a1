#include "engine/base/HugePages.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

/// The flags of each mapping of the heap, in their order.
std::vector<std::string> HeapFlags()
{
    std::ifstream smaps("/proc/self/smaps");
    std::vector<std::string> flags;
    bool inHeap = false;
    for (std::string line; std::getline(smaps, line);) {
        if (line.find('-') < line.find(' ') && line.find(':') > line.find(' '))
            inHeap = line.ends_with("[heap]");
        else if (inHeap && line.starts_with("VmFlags:"))
            flags.push_back(line);
    }
    return flags;
}

} // namespace

TEST(HugePages, TheHeapIsAdvisedAsItGrows)
{
    if (!KernelGivesHugePagesOnRequest())
        GTEST_SKIP() << "this kernel gives huge pages always or never";
    AdviseHugePages();
    // Enough small blocks to make the heap grow past what the first call saw.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 80'000; ++i)
        blocks.push_back(std::make_unique<char[]>(1000));
    AdviseHugePages();
    const std::vector<std::string> flags = HeapFlags();
    if (flags.empty())
        GTEST_SKIP() << "the allocator here keeps no heap of its own (as under the address sanitizer)";
    for (const std::string& mapping : flags)
        EXPECT_NE(mapping.find(" hg"), std::string::npos) << mapping;
}

} // namespace qv
