#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Driver;

/// The words of a script's line that follow the command. A malformed one throws std::runtime_error.
struct Arguments {
    float Number(size_t index) const;
    float NumberOr(size_t index, float fallback) const { return index < words.size() ? Number(index) : fallback; }
    int Integer(size_t index) const;

    std::vector<std::string> words;
};

struct ScriptCommand {
    std::string_view name;
    /// Its parameters, such as "NAME [LIMIT]".
    std::string_view usage;
    size_t fewestArguments;
    size_t mostArguments;
    void (*run)(Driver& driver, const Arguments& arguments);
};

std::span<const ScriptCommand> ScriptCommands();

/// One command a line. "#" starts a comment; a text is in double quotes, and knows \" \\ \n and \b.
/// Errors are std::runtime_error, and name the line.
class Script {
public:
    Script(std::string_view text, std::string_view origin);

    void Run(Driver& driver) const;

private:
    struct Line {
        std::string place;
        const ScriptCommand* command;
        Arguments arguments;
    };

    std::vector<Line> lines;
};

} // namespace qv
