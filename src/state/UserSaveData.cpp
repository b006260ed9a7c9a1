/*
 * Moves the player's progress between the live GameStatic values, a UserSaveData and JSON text.
 * ForEachMember ties each JSON name to its field and its live value, and the other functions pass
 * it a visitor that uses the parts they need. Parsing fills a new UserSaveData and leaves the live
 * values alone; they change in Restore, which Amend also ends with. The strict form of parsing
 * adds checks that protect a restore from an incomplete document.
 */
#include "state/UserSaveData.h"

#include "engine/io/Record.h"
#include "state/FirstStart.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

/// Visits the document's members in their order: the name, the field and the value of the game that it stands for.
void ForEachMember(auto& data, auto visit)
{
    // The one list behind capturing, reading, writing and restoring: a field without a line here
    // would be skipped by all four. The name is the JSON key, so changing it would cut the field
    // off from documents already written. It may differ from the name of the live value, as with
    // Diamond and diamond.
    visit("DaySaved", data.DaySaved, GameStatic::DaySaved);
    visit("heroSelected", data.heroSelected, GameStatic::heroSelected);
    visit("Vip", data.Vip, GameStatic::Vip);
    visit("Diamond", data.Diamond, GameStatic::diamond);
    visit("diamondIAPCount", data.diamondIAPCount, GameStatic::diamondIAPCount);
    visit("Star", data.Star, GameStatic::star);
    visit("Potion", data.Potion, GameStatic::Potion);
    visit("StagePrefs", data.StagePrefs, GameStatic::StagePrefs);
    visit("HeroPrefs", data.HeroPrefs, GameStatic::HeroPrefs);
    visit("SoldierPrefs", data.SoldierPrefs, GameStatic::SoldierPrefs);
    visit("SkillPrefs", data.SkillPrefs, GameStatic::SkillPrefs);
    visit("ItemBagPrefs", data.ItemBagPrefs, GameStatic::ItemBagPrefs);
    visit("SeedPrefs", data.SeedPrefs, GameStatic::SeedPrefs);
    visit("AchievementPrefs", data.AchievementPrefs, GameStatic::AchievementPrefs);
    visit("DailyAchievementPrefs", data.DailyAchievementPrefs, GameStatic::DailyAchievementPrefs);
    visit("TrackingEnemiesDestroyed", data.TrackingEnemiesDestroyed, GameStatic::TrackingEnemiesDestroyed);
    visit("TrackingEnemiesDestroyedBySoldier", data.TrackingEnemiesDestroyedBySoldier,
          GameStatic::TrackingEnemiesDestroyedBySoldier);
    visit("TrackingEnemiesDestroyedByTower", data.TrackingEnemiesDestroyedByTower,
          GameStatic::TrackingEnemiesDestroyedByTower);
    visit("TrackingEnemiesDestroyedByHero", data.TrackingEnemiesDestroyedByHero,
          GameStatic::TrackingEnemiesDestroyedByHero);
    visit("TrackingTowerDestroyed", data.TrackingTowerDestroyed, GameStatic::TrackingTowerDestroyed);
    visit("TrackingHeroUpgrade", data.TrackingHeroUpgrade, GameStatic::TrackingHeroUpgrade);
    visit("TrackingStarEarned", data.TrackingStarEarned, GameStatic::TrackingStarEarned);
    visit("TrackingBossDestroyed", data.TrackingBossDestroyed, GameStatic::TrackingBossDestroyed);
    visit("TrackingGoldEarned", data.TrackingGoldEarned, GameStatic::TrackingGoldEarned);
    visit("TrackingCastleUpgrade", data.TrackingCastleUpgrade, GameStatic::TrackingCastleUpgrade);
    visit("TrackingWined", data.TrackingWined, GameStatic::TrackingWined);
    visit("TrackingLosed", data.TrackingLosed, GameStatic::TrackingLosed);
    visit("TrackingDailySoldierCalled", data.TrackingDailySoldierCalled, GameStatic::TrackingDailySoldierCalled);
    visit("TrackingDailyUsedItemMap", data.TrackingDailyUsedItemMap, GameStatic::TrackingDailyUsedItemMap);
    visit("TrackingDailyUsedSkillMap", data.TrackingDailyUsedSkillMap, GameStatic::TrackingDailyUsedSkillMap);
    visit("TrackingDailyVideoWatched", data.TrackingDailyVideoWatched, GameStatic::TrackingDailyVideoWatched);
    visit("TrackingDailyWined", data.TrackingDailyWined, GameStatic::TrackingDailyWined);
    visit("vipExpire", data.vipExpire, GameStatic::vipExpire);
    visit("DayViking", data.DayViking, GameStatic::DayViking);
    visit("Tutorials", data.Tutorials, GameStatic::Tutorials);
    visit("countInappMoney", data.countInappMoney, GameStatic::countInappMoney);
    visit("isLoginPVP", data.isLoginPVP, GameStatic::isLoginPVP);
}

/// With `whole`, a missing member, a null and a blank record are errors too, since a restore would reset what they
/// stand for.
void ReadOver(const Json& document, UserSaveData& data, bool whole = false)
{
    if (!document.IsObject())
        document.Fail("expected an object");
    const Record::Blanks blanks = whole ? Record::Blanks::Refused : Record::Blanks::Default;
    ForEachMember(data, [&document, whole, blanks](const char* name, auto& field, const auto&) {
        // Without `whole`, a member that is not found leaves its field as it was: the default for
        // a parsed document, the present value for Amend.
        if (const Json* member = document.Find(name))
            Record::ReadOver(*member, field, blanks);
        else if (whole)
            document.Fail(std::string("lacks ") + name);
    });
}

/// A restore replaces each array whole, so one that is shorter than a new player's would reset the records it lacks.
/// Records past those are of nothing that the game has, and are not kept: thousands of them would make every later
/// save and upload too large.
bool KeepEveryRecord(UserSaveData& data)
{
    bool every = true;
    ForEachMember(data, [&every](const char* name, auto& field, const auto&) {
        // Numbers have no size() or resize(), so the branch must be dropped at compile time for
        // them. The reference has to come off the type before the test, because `field` is one.
        if constexpr (Record::List<std::remove_reference_t<decltype(field)>>) {
            const size_t count = FirstStart::RecordCount(name);
            every &= field.size() >= count;
            // A count of 0 sets no limit, so such an array passes and keeps its length instead of
            // being emptied. With a count of 7, six records fail the document, seven pass and nine
            // are cut to seven. The visit goes on after a failure, which does no harm since the
            // caller then drops the data.
            if (count > 0 && field.size() > count)
                field.resize(count);
        }
    });
    return every;
}

std::optional<UserSaveData> ParseDocument(std::string_view text, bool whole)
{
    UserSaveData data;
    try {
        // Reading stops at the first DataError, and the half-filled data is dropped with it. Other
        // exceptions go through to the caller.
        ReadOver(Json::Parse(text, "progress"), data, whole);
    } catch (const DataError&) {
        return std::nullopt;
    }
    // KeepEveryRecord also trims, so it stands behind `whole`: a plain Parse keeps its arrays at
    // the length they were read.
    if (data.StagePrefs.empty() || data.HeroPrefs.empty() || (whole && !KeepEveryRecord(data)))
        return std::nullopt;
    return data;
}

} // namespace

UserSaveData UserSaveData::Capture()
{
    UserSaveData data;
    // Assigning from a const value copies it, arrays included, so later play does not alter the
    // captured progress.
    ForEachMember(data, [](const char*, auto& field, const auto& value) { field = value; });
    return data;
}

std::optional<UserSaveData> UserSaveData::Parse(std::string_view text)
{
    return ParseDocument(text, false);
}

std::optional<UserSaveData> UserSaveData::ParseWhole(std::string_view text)
{
    return ParseDocument(text, true);
}

void UserSaveData::Amend(const Json& members)
{
    // Works on a copy that starts as the present progress. Members that the document leaves out
    // therefore go back unchanged, and an error thrown while reading leaves before Restore has
    // touched a live value. A document with only Potion changes the potions and keeps the
    // diamonds.
    UserSaveData data = Capture();
    ReadOver(members, data);
    data.Restore();
}

std::string UserSaveData::ToText() const
{
    Json::Object members;
    ForEachMember(*this, [&members](const char* name, const auto& field, const auto&) {
        // Every member is written, zeros and empty arrays too, since ParseWhole refuses a document
        // in which a name is missing.
        members.emplace_back(name, Record::ToJson(field));
    });
    return Json(std::move(members)).Dump();
}

void UserSaveData::Restore() const
{
    ForEachMember(*this, [](const char*, const auto& field, auto& value) { value = field; });
    // Has to follow the last assignment, so that the repair and the announcements see the complete
    // new progress and not a mix of old and new.
    GameStatic::AcceptLoadedProgress();
}

} // namespace qv
