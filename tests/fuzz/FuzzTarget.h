#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qv {

/// A running game, or a part of one, that takes inputs from outside. It must take any bytes without a crash, an
/// exception or a logged fault. There is one at a time.
class FuzzTarget {
public:
    using Maker = std::unique_ptr<FuzzTarget> (*)();

    /// By name.
    static const std::map<std::string, Maker>& All();

    FuzzTarget() = default;
    FuzzTarget(const FuzzTarget&) = delete;
    FuzzTarget& operator=(const FuzzTarget&) = delete;
    virtual ~FuzzTarget() = default;

    /// Sound inputs to start from, made by the game's own code.
    virtual std::vector<std::string> Seeds() = 0;
    virtual void Run(std::string_view input) = 0;

protected:
    /// Throws unless the promise holds.
    static void Promise(bool holds, const char* promise);
    /// Takes what comes before the first `separator`, and that, off the front of `rest`.
    static std::string Cut(std::string_view& rest, char separator);
};

std::unique_ptr<FuzzTarget> MakePreferenceFileTarget();
std::unique_ptr<FuzzTarget> MakeStoredEntryTarget();
std::unique_ptr<FuzzTarget> MakeReplyTarget();
std::unique_ptr<FuzzTarget> MakeArenaScreenTarget();
std::unique_ptr<FuzzTarget> MakeRequestTarget();

} // namespace qv
