#pragma once

#include "engine/scene/Template.h"

#include <set>

#include <fmt/format.h>

namespace qv {

/// Collects what is wrong with the content. Each area keeps its rules in a file under checks/, as functions that take
/// this class and are entered with REGISTER_CONTENT_RULE. A rule runs in an empty world.
class ContentCheck {
public:
    using Rule = void (*)(ContentCheck& check);

    static bool Register(std::string_view name, Rule rule);
    /// Runs every rule and logs each problem once. Throws if there was any.
    static void RunAll();

    /// Notes a problem unless `holds`, which it returns.
    template <class... Args>
    bool Expect(bool holds, fmt::format_string<Args...> problem, Args&&... args)
    {
        if (!holds)
            Note(fmt::format(problem, std::forward<Args>(args)...));
        return holds;
    }

    /// Notes what `action` throws as a problem of `subject`, and goes on.
    void Attempt(std::string_view subject, const Action& action);
    /// The same with an inactive copy of the template at `path`, which is destroyed afterwards.
    void Inspect(std::string_view path, const std::function<void(SceneObject&)>& action);

private:
    void Note(const std::string& problem);

    std::set<std::string> problems;
};

} // namespace qv

/// Write it inside namespace qv.
#define REGISTER_CONTENT_RULE(Function)                                                                                \
    [[maybe_unused]] static const bool kRegistered##Function = ContentCheck::Register(#Function, Function)
