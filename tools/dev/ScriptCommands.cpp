/*
 * Holds the table of commands that a script can use and the functions behind them. Script looks a
 * command up by name and checks the number of its words against the table's bounds, so a function
 * may read the words that its lower bound promises without a check of its own. The functions
 * mostly convert words and hand them to the driver, and report failure by throwing, to which
 * Script adds the line.
 */
#include "dev/ArenaSetup.h"
#include "dev/AutoPlayer.h"
#include "dev/BattleSetup.h"
#include "dev/Driver.h"
#include "dev/ScreenCheck.h"
#include "dev/Script.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "state/UserSaveData.h"

#include <fmt/format.h>

#include <sstream>

namespace qv {
namespace {

/// Long enough for a window to slide in.
constexpr float kSecondsToSettle = 1;

/// Scripts count pixels as a screenshot does, from the upper left corner.
Vec2 PointAt(const Arguments& arguments, size_t index)
{
    // Takes two neighbouring words, so a drag reads its points at 0 and 2.
    return Screen::FromWindow({arguments.Number(index), arguments.Number(index + 1)});
}

void RunWait(Driver& driver, const Arguments& arguments)
{
    driver.Wait(arguments.Number(0));
}

void RunUntilScene(Driver& driver, const Arguments& arguments)
{
    driver.UntilScene(arguments.words[0], arguments.NumberOr(1, Driver::kDefaultLimit));
}

void RunUntilText(Driver& driver, const Arguments& arguments)
{
    driver.UntilText(arguments.words[0], arguments.NumberOr(1, Driver::kDefaultLimit));
}

void RunPress(Driver& driver, const Arguments& arguments)
{
    std::span<const std::string> words = arguments.words;
    ButtonQuery query{words[0]};
    // With three or four words the last two must be "in NAME". "press Buy 3 in Shop" finds "in" at
    // 2, sets under to Shop and leaves Buy and 3, of which 3 becomes the argument. "press Buy in
    // Shop" leaves Buy alone, without an argument. Two words are always an operation and its
    // argument.
    if (words.size() > 2) {
        if (words[words.size() - 2] != "in")
            throw std::runtime_error("expected \"in NAME\" after the operation and its argument");
        query.under = words.back();
        // Shortens only the view; the arguments themselves stay as they are.
        words = words.first(words.size() - 2);
    }
    if (words.size() == 2)
        query.argument = words[1];
    driver.Press(query);
}

void RunTap(Driver& driver, const Arguments& arguments)
{
    const Ref<Text> text = driver.UntilText(arguments.words[0]);
    // The middle of the text's content goes from the text's own space to the world and from there
    // to the screen, which is what Tap takes.
    driver.Tap(Screen::FromWorld(text->Object().ToWorld()(text->ContentRect().Center())));
}

void RunTapAt(Driver& driver, const Arguments& arguments)
{
    driver.Tap(PointAt(arguments, 0));
}

void RunDrag(Driver& driver, const Arguments& arguments)
{
    driver.Drag(PointAt(arguments, 0), PointAt(arguments, 2));
}

void RunType(Driver& driver, const Arguments& arguments)
{
    driver.Type(arguments.words[0]);
}

void RunBattle(Driver& driver, const Arguments& arguments)
{
    EnterBattle(driver, arguments.Integer(0), arguments.Integer(1));
}

/// A level, and after it the text of the units' ids.
Lineup LineupAt(const Arguments& arguments, size_t index)
{
    Lineup lineup{arguments.Integer(index), {}};
    std::istringstream ids(arguments.words[index + 1]);
    for (int id = 0; ids >> id;)
        lineup.ids.push_back(id);
    // Reading stops at the end of the text or at something that is no number, and only the first
    // sets eof: "3 3 7" gives three ids, duplicates kept, while "3 x" throws. An empty text gives
    // a lineup without units.
    if (!ids.eof())
        throw std::runtime_error("expected unit ids with spaces between them");
    return lineup;
}

void RunSpar(Driver& driver, const Arguments& arguments)
{
    // Each lineup takes two words, so the opponent's starts at 2. Both are read only when the
    // function is called, and a malformed one throws from there.
    EnterBattleScene(driver, "PVPMode", [&arguments] { ChooseTeams(LineupAt(arguments, 0), LineupAt(arguments, 2)); });
}

void RunAutoplay(Driver& driver, const Arguments& arguments)
{
    const float limit = arguments.NumberOr(0, AutoPlayer::kDefaultLimit);
    if (!AutoPlayer(driver, {}).Play(limit))
        throw std::runtime_error(fmt::format("the battle has no result after {} s", limit));
}

void RunPlayFor(Driver& driver, const Arguments& arguments)
{
    const float seconds = arguments.Number(0);
    // The end is fixed before playing, because Play may return early. If a battle is decided after
    // 40 of 60 seconds, the wait below takes the other 20.
    const double end = Time::UnscaledNow() + seconds;
    (void)AutoPlayer(driver, {}).Play(seconds);
    // Once the battle has its result there is nothing left to play, but its windows go on before a player who watches.
    driver.Wait(static_cast<float>(end - Time::UnscaledNow()));
}

void RunTexts(Driver&, const Arguments&)
{
    Json::Array texts;
    for (const Ref<Text>& text : Driver::VisibleTexts())
        texts.emplace_back(text->PlainText());
    // As JSON, texts that hold quotes or line breaks can still be told apart.
    fmt::print("{}\n", Json(std::move(texts)).Dump());
}

void RunProgress(Driver&, const Arguments&)
{
    fmt::print("{}\n", UserSaveData::Capture().ToText());
}

void RunExpect(Driver&, const Arguments& arguments)
{
    // The member is compared as JSON text, so a number is written plainly, but a string needs its
    // own quotes within the script's: "\"abc\"".
    const std::string found = Json::Parse(UserSaveData::Capture().ToText(), "progress").At(arguments.words[0]).Dump();
    if (found != arguments.words[1])
        throw std::runtime_error(fmt::format("{} is {}, not {}", arguments.words[0], found, arguments.words[1]));
}

// The name only decides when to look: the flaws are those of the whole screen, not just of what is
// under it.
void RunInspect(Driver& driver, const Arguments& arguments)
{
    const std::string& name = arguments.words[0];
    const auto isShown = [&name] {
        return std::ranges::any_of(Driver::VisibleTexts(),
                                   [&name](const Ref<Text>& text) { return Driver::IsUnder(text->Object(), name); });
    };
    if (!driver.Until(isShown, arguments.NumberOr(1, Driver::kDefaultLimit)))
        throw std::runtime_error(fmt::format("no text of {} has come on screen", name));
    driver.Wait(kSecondsToSettle);
    // Faults let the script go on, so that one run names the flaws of all its screens.
    for (const std::string& flaw : FindScreenFlaws())
        Log::Fault("{}", flaw);
}

void RunShot(Driver& driver, const Arguments& arguments)
{
    driver.GetWindow().SaveScreenshot(arguments.words[0]);
}

// The two numbers bound the words after the command and must keep step with both the usage and the
// function: RunSpar reads up to word 3, so it needs 4.
constexpr ScriptCommand kCommands[] = {
    {"wait", "SECONDS", 1, 1, RunWait},
    {"until-scene", "NAME [LIMIT]", 1, 2, RunUntilScene},
    {"until-text", "\"TEXT\" [LIMIT]", 1, 2, RunUntilText},
    {"press", "OPERATION [ARGUMENT] [in NAME]", 1, 4, RunPress},
    {"tap", "\"TEXT\"", 1, 1, RunTap},
    {"tap-at", "X Y", 2, 2, RunTapAt},
    {"drag", "X1 Y1 X2 Y2", 4, 4, RunDrag},
    {"type", "\"TEXT\"", 1, 1, RunType},
    {"battle", "STAGE MODE", 2, 2, RunBattle},
    {"spar", "LEVEL \"IDS\" OPPONENT-LEVEL \"IDS\"", 4, 4, RunSpar},
    {"autoplay", "[LIMIT]", 0, 1, RunAutoplay},
    {"autoplay-for", "SECONDS", 1, 1, RunPlayFor},
    {"texts", "", 0, 0, RunTexts},
    {"progress", "", 0, 0, RunProgress},
    {"expect", "PROGRESS-MEMBER VALUE", 2, 2, RunExpect},
    {"inspect", "NAME [LIMIT]", 1, 2, RunInspect},
    {"shot", "FILE.png", 1, 1, RunShot},
};

} // namespace

std::span<const ScriptCommand> ScriptCommands()
{
    // The table lasts as long as the program, so Script can keep pointers to its entries.
    return kCommands;
}

} // namespace qv
