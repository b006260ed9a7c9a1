#include "engine/base/Log.h"

#include <gmock/gmock.h>

namespace {

/// Fails a test on any fault that it logs, and shows its log only when it fails.
class LogListener final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        log.clear();
        qv::Log::SetSink([this](qv::Log::Level level, std::string_view message) {
            if (level == qv::Log::Level::Fault)
                ADD_FAILURE() << "fault: " << message;
            else
                log.append("  log: ").append(message).append("\n");
        });
    }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        qv::Log::SetSink({});
        if (test.result()->Failed())
            std::fputs(log.c_str(), stdout);
    }

    std::string log;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new LogListener);
    return RUN_ALL_TESTS();
}
