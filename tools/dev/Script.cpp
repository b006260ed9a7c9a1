/*
 * Turns the text of a script into a list of checked commands and later plays them against a
 * driver. Parsing finds each command in the table and checks its argument count, so a misspelt
 * line fails before the first command runs. The arguments stay text until a command asks for a
 * number. Both phases go through AtPlace, which puts the line's place before the message of
 * whatever is thrown.
 */
#include "dev/Script.h"

#include "engine/base/Parse.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

namespace qv {
namespace {

/// Takes a quoted text off the front of `line`.
std::string TakeQuoted(std::string_view& line)
{
    std::string text;
    // The caller has seen the opening quote at 0, so reading starts at 1.
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        // The condition itself steps past the backslash. When the backslash ends the line, neither
        // branch adds anything, the loop ends and the missing quote is reported.
        if (line[i] == '\\' && ++i < line.size())
            text += line[i] == 'n' ? '\n' : line[i] == 'b' ? '\b' : line[i];
        else if (i < line.size())
            text += line[i];
    }
    throw std::runtime_error("a text lacks its closing quote");
}

// A "#" starts a comment only where a word could start: "wait 1 # x" gives two words, while "a#b"
// stays one.
std::vector<std::string> SplitWords(std::string_view line)
{
    std::vector<std::string> words;
    for (line = Trimmed(line); !line.empty() && line.front() != '#'; line = Trimmed(line)) {
        if (line.front() == '"') {
            words.push_back(TakeQuoted(line));
        } else {
            words.emplace_back(line.substr(0, line.find_first_of(" \t")));
            line.remove_prefix(words.back().size());
        }
    }
    return words;
}

const ScriptCommand& CommandFor(std::string_view name, size_t argumentCount)
{
    const std::span<const ScriptCommand> commands = ScriptCommands();
    const auto command = std::ranges::find(commands, name, &ScriptCommand::name);
    if (command == commands.end())
        throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
    if (argumentCount < command->fewestArguments || argumentCount > command->mostArguments)
        throw std::runtime_error(fmt::format("usage: {} {}", name, command->usage));
    return *command;
}

template <class F>
void AtPlace(const std::string& place, const F& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

} // namespace

float Arguments::Number(size_t index) const
{
    if (const std::optional<float> number = ParseFloat(words.at(index)))
        return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", words[index]));
}

int Arguments::Integer(size_t index) const
{
    if (const std::optional<int> number = ParseInt(words.at(index)))
        return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not an integer", words[index]));
}

Script::Script(std::string_view text, std::string_view origin)
{
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its line break; without the minimum, the removal would then go
        // one past the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        const std::string place = fmt::format("{}:{}: {}", origin, number, Trimmed(line));
        AtPlace(place, [&] {
            const std::vector<std::string> words = SplitWords(line);
            // Blank and comment lines store nothing but still count, so that the numbers match the
            // text.
            if (!words.empty())
                lines.push_back({place, &CommandFor(words[0], words.size() - 1), {{words.begin() + 1, words.end()}}});
        });
    }
}

void Script::Run(Driver& driver) const
{
    for (const Line& line : lines)
        AtPlace(line.place, [&] { line.command->run(driver, line.arguments); });
}

} // namespace qv
