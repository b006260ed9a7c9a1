#include "fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// Inputs that once broke a target, cut down to what matters.
const std::multimap<std::string, std::string> kFindings{};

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
