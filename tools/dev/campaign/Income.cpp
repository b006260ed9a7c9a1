/*
 * Gathers the free income of the world map by pressing the same buttons as a player. Collect is
 * the entry point, called on each visit to the map, and the object's fields carry over between
 * visits what has been claimed, how many videos remain and when the chests are due. Chests and
 * achievements live in dialogs that the Hub opens, and whatever ends in a reward window goes
 * through AcceptReward.
 */
#include "dev/campaign/Income.h"

#include "collection/achievements/Achievements.h"
#include "dev/campaign/Hub.h"
#include "engine/io/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

constexpr HubDialog kTreasureDialog{"OnClickTreasure", "Dialog_Treasure.OnClickClose"};
constexpr HubDialog kAchievementsDialog{"OnClickMission", "Dialog_Achievement.OnClickClose"};

/// No red dot tells of a free chest, so it looks far less often than the silver one comes.
constexpr std::chrono::minutes kBetweenChestVisits{15};
constexpr float kLongestVideo = 60;

bool Reads(SceneObject& object, std::string_view words)
{
    // The whole text must match, not a part of it, but one matching text anywhere below the object
    // is enough.
    return std::ranges::any_of(object.GetComponentsInChildren<Text>(),
                               [words](const Ref<Text>& text) { return text->PlainText() == words; });
}

} // namespace

void Income::Collect()
{
    // The flag is set before the claim, so the calendar is tried once in the life of this object.
    if (!std::exchange(calendarClaimed, true))
        ClaimCalendar();
    if (videosLeft > 0)
        WatchGift();
    if (WallClock::Now() >= nextChestVisit)
        OpenFreeChests();
    for (const auto table : {Achievements::GetAchievements(), DailyAchievements::GetDailyAchievements()}) {
        for (const BaseAchievement& achievement : table) {
            if (achievement.IsClaimable())
                ClaimAchievement(achievement);
        }
    }
}

void Income::ClaimCalendar()
{
    driver.Press({"OnClickDaily"});
    driver.Press({"OnClickGetGift"});
    AcceptReward();
}

void Income::WatchGift()
{
    --videosLeft;
    driver.Press({"OnClickShowGift"});
    driver.Press({"OnClickWatch"});
    // Keeps trying the button until a press succeeds, which happens only after the video has
    // ended, or gives up after 60 seconds.
    if (!driver.Until([this] { return driver.TryPress({"OnClickOk"}); }, kLongestVideo))
        throw std::runtime_error("the gift's video paid nothing");
}

void Income::OpenFreeChests()
{
    hub.Open(kTreasureDialog);
    for (const char* chest : {"OnClickTreasure1", "OnClickTreasure2"}) {
        const Ref<Button> button = Driver::FindButtons({chest}).at(0);
        if (Reads(button->Object(), "Free")) {
            driver.Press(button);
            AcceptReward();
        }
    }
    // Counted from the end of the visit, and set even if neither chest was free.
    nextChestVisit = WallClock::Now() + kBetweenChestVisits;
}

void Income::ClaimAchievement(const BaseAchievement& achievement)
{
    hub.Open(kAchievementsDialog);
    driver.Press({achievement.IsDaily() ? "ClickMissionDaily" : "ClickMissionMain"});

    // The buttons do not say which achievement they belong to, so the row is found by its text.
    // The goal is built in the current language with the threshold filled in, and must equal a
    // text under the button's parent.
    const std::string goal =
        Localization::Format(achievement.DescriptionKey(), std::to_string(achievement.Threshold()));
    const std::vector<Ref<Button>> rows = Driver::FindButtons({"OnClickEarnAchievement"});
    const auto row =
        std::ranges::find_if(rows, [&goal](const auto& claim) { return Reads(*claim->Object().Parent(), goal); });
    if (row == rows.end())
        throw std::runtime_error(fmt::format("no achievement reads \"{}\"", goal));
    driver.Press(*row);
    AcceptReward();
}

void Income::AcceptReward()
{
    const ButtonQuery collect{"Dialog_View.OnClickExit"};
    driver.Press(collect);
    // Several rewards can follow one another with the same button, so this one must be gone before
    // the next is awaited.
    driver.UntilGone(collect);
}

} // namespace qv
