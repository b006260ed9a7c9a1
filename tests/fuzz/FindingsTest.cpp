#include "fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::string_literals;

/// Inputs that once broke a target, cut down to what matters.
const std::multimap<std::string, std::string> kFindings{
    // A picture whose second chunk claims 384 KiB: decoding it ran on for minutes.
    {"replies", "Picture \x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
                "\0\x06\0\0bKGD\0\xff\0\xff\0\xff\0\0\0\nIDATx\x9c\x63\0\x01\0\0\x05\0\x01\r\n-\xb4"
                "\0\0\0\0IEND\xae\x42`\x82"s},
};

TEST(FuzzTargetTest, EachTakesItsSeedsAndItsPastFindings)
{
    for (const auto& [name, make] : FuzzTarget::All()) {
        const std::unique_ptr<FuzzTarget> target = make();
        std::vector<std::string> inputs = target->Seeds();
        for (auto [finding, end] = kFindings.equal_range(name); finding != end; ++finding)
            inputs.push_back(finding->second);
        for (const std::string& input : inputs) {
            SCOPED_TRACE(name + ": " + input.substr(0, 200));
            EXPECT_NO_THROW(target->Run(input));
        }
    }
}

} // namespace
} // namespace qv
