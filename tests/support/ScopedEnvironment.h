#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace qv {

/// Sets an environment variable while it lives, and then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string variable, const std::string& value) : name(std::move(variable))
    {
        if (const char* old = std::getenv(name.c_str()))
            saved = old;
        setenv(name.c_str(), value.c_str(), 1);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        if (saved)
            setenv(name.c_str(), saved->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

private:
    std::string name;
    std::optional<std::string> saved;
};

} // namespace qv
