#include "state/DataManager.h"

#include "arena/protocol/GameServer.h"
#include "arena/protocol/WaitingOverlay.h"
#include "engine/base/Parse.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/io/Record.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "frontend/Dialog_Loading.h"
#include "platform/Platform.h"
#include "state/Encryption.h"
#include "state/FirstStart.h"
#include "state/GameStatic.h"
#include "state/StoredArrays.h"

#include <numeric>

namespace qv {
namespace {

constexpr std::string_view kFirstStartMarker = "FirstGame";
constexpr std::string_view kTutorials = "Tutorials";
constexpr std::string_view kDayVIP = "DayVIP";
constexpr std::string_view kDayVipPurchase = "DayVipPurchase";

/// The entries of a save: the form each is stored in, its name and its value.
void ForEachEntry(auto&& entries)
{
    entries.Encoded("DaySaved", GameStatic::DaySaved);
    entries.Encoded("HeroSelected", GameStatic::heroSelected);
    entries.Encoded("VIP", GameStatic::Vip);
    entries.Encoded("Diamond", GameStatic::diamond);
    entries.Encoded("diamondIAPCount", GameStatic::diamondIAPCount);
    entries.Encoded("Star", GameStatic::star);
    entries.Encoded("Potion", GameStatic::Potion);
    entries.Records("StagePrefs", GameStatic::StagePrefs);
    entries.Records("HeroPrefs", GameStatic::HeroPrefs);
    entries.Records("SoldierPrefs", GameStatic::SoldierPrefs);
    entries.Records("SkillPrefs", GameStatic::SkillPrefs);
    entries.Records("ItemBagPrefs", GameStatic::ItemBagPrefs);
    entries.Records("SeedPrefs", GameStatic::SeedPrefs);
    entries.Records("AchievementPrefs", GameStatic::AchievementPrefs);
    entries.Records("DailyAchievementPrefs", GameStatic::DailyAchievementPrefs);
    entries.Plain("_packageSale", GameStatic::_packageSale);
    entries.Plain("_valuesSale", GameStatic::_valuesSale);
    entries.Encoded("TrackingEnemiesDestroyed", GameStatic::TrackingEnemiesDestroyed);
    entries.Encoded("TrackingEnemiesDestroyedBySoldier", GameStatic::TrackingEnemiesDestroyedBySoldier);
    entries.Encoded("TrackingEnemiesDestroyedByTower", GameStatic::TrackingEnemiesDestroyedByTower);
    entries.Encoded("TrackingEnemiesDestroyedByHero", GameStatic::TrackingEnemiesDestroyedByHero);
    entries.Encoded("TrackingTowerDestroyed", GameStatic::TrackingTowerDestroyed);
    entries.Encoded("TrackingHeroUpgrade", GameStatic::TrackingHeroUpgrade);
    entries.Encoded("TrackingStarEarned", GameStatic::TrackingStarEarned);
    entries.Encoded("TrackingBossDestroyed", GameStatic::TrackingBossDestroyed);
    entries.Encoded("TrackingGoldEarned", GameStatic::TrackingGoldEarned);
    entries.Encoded("TrackingCastleUpgrade", GameStatic::TrackingCastleUpgrade);
    entries.Encoded("TrackingWined", GameStatic::TrackingWined);
    entries.Encoded("TrackingLosed", GameStatic::TrackingLosed);
    entries.Encoded("rate", GameStatic::rate);
    entries.Encoded("coutAds", GameStatic::coutAds);
    entries.Encoded("TrackingDailySoldierCalled", GameStatic::TrackingDailySoldierCalled);
    entries.Encoded("TrackingDailyUsedItemMap", GameStatic::TrackingDailyUsedItemMap);
    entries.Encoded("TrackingDailyUsedSkillMap", GameStatic::TrackingDailyUsedSkillMap);
    entries.Encoded("TrackingDailyVideoWatched", GameStatic::TrackingDailyVideoWatched);
    entries.Encoded("TrackingDailyWined", GameStatic::TrackingDailyWined);
    entries.Plain("userID", GameStatic::_myFile);
    entries.Plain("_avatar", GameStatic::_avatar);
    entries.Plain("VIPExpire", GameStatic::vipExpire);
    entries.Plain("DayViking", GameStatic::DayViking);
    entries.Plain("refreshPVP", GameStatic::refreshPVP);
    entries.Plain("countInappMoney", GameStatic::countInappMoney);
    entries.Plain("isLoginPVP", GameStatic::isLoginPVP);
    entries.Plain("PVPCoin", GameStatic::PVPCoin);
    entries.Plain("isRefresh", GameStatic::isRefresh);
    entries.Plain("arrItemShop", GameStatic::arrItemShop);
    entries.Plain("arrPriceItemShop", GameStatic::arrPriceItemShop);
    entries.Plain("arrOutOf", GameStatic::arrOutOf);
}

template <class T>
std::string ObjectToJson(const T& record)
{
    return EncryptString(Record::ToText(record));
}

/// Empty also for a record that holds none of its members, which would read as a blank one.
template <class T>
std::optional<T> JsonToObject(std::string_view text)
{
    return Record::Parse<T>(DecryptString(text).value_or(""), Record::Blanks::Refused);
}

template <class T>
std::vector<std::string> ObjectsToJsonArray(const std::vector<T>& records)
{
    std::vector<std::string> texts(records.size());
    std::ranges::transform(records, texts.begin(), ObjectToJson<T>);
    return texts;
}

/// Lays the stored records over `records`. One that is damaged keeps the present record in its place, so that it costs
/// none of the others; past the present records it is dropped, since a count that runs past the stored texts would
/// otherwise bring in thousands of blank ones.
template <class T>
bool JsonToObjectsArray(const std::vector<std::string>& texts, std::vector<T>& records)
{
    const size_t present = records.size();
    bool whole = !texts.empty();
    for (size_t i = 0; i < texts.size(); ++i) {
        std::optional<T> record = JsonToObject<T>(texts[i]);
        whole &= record.has_value();
        if (record && i < present)
            records[i] = std::move(*record);
        else if (record)
            records.push_back(std::move(*record));
    }
    return whole;
}

struct EntryWriter {
    static void Encoded(std::string_view name, int value)
    {
        Preferences::SetString(EncryptString(name), EncryptString(std::to_string(value)));
    }

    static void Records(std::string_view name, const auto& records)
    {
        StoreTextArray(EncryptString(name), ObjectsToJsonArray(records));
    }

    static void Plain(std::string_view name, int value) { Preferences::SetInt(name, value); }
    static void Plain(std::string_view name, float value) { Preferences::SetFloat(name, value); }
    static void Plain(std::string_view name, const std::string& value) { Preferences::SetString(name, value); }
    static void Plain(std::string_view name, const std::vector<int>& values) { StoreIntArray(name, values); }
};

/// Reads each entry into its value, without a word to the log, and tells whether it was there and read whole. One that
/// was not leaves its value as it is, and a damaged record keeps the present one in its place.
struct EntryReader {
    static bool Encoded(std::string_view name, int& value)
    {
        const std::optional<std::string> text = DecryptString(Preferences::GetString(EncryptString(name)));
        const std::optional<int> stored = ParseInt(text.value_or(""));
        value = stored.value_or(value);
        return stored.has_value();
    }

    /// An array with fewer records than a new player has does not read whole, as a cloud save does not.
    static bool Records(std::string_view name, auto& records)
    {
        const std::vector<std::string> texts = ReadTextArray(EncryptString(name)).values;
        return JsonToObjectsArray(texts, records) && texts.size() >= FirstStart::RecordCount(name);
    }

    static bool Plain(std::string_view name, int& value)
    {
        value = Preferences::GetInt(name, value);
        return Preferences::Holds<int>(name);
    }

    static bool Plain(std::string_view name, float& value)
    {
        value = Preferences::GetFloat(name, value);
        return Preferences::Holds<float>(name);
    }

    static bool Plain(std::string_view name, std::string& value)
    {
        value = Preferences::GetString(name, value);
        return Preferences::Holds<std::string>(name);
    }

    static bool Plain(std::string_view name, std::vector<int>& values)
    {
        StoredArray<int> stored = ReadIntArray(name);
        const bool read = Preferences::HasKey(name) && stored.damage.empty();
        if (read)
            values = std::move(stored.values);
        return read;
    }

    static void Plain(std::string_view name, DateTime& date)
    {
        date = DateTime::Parse(Preferences::GetString(name)).value_or(date);
    }
};

/// Loads each entry into the game, and logs those that did not read.
struct EntryLoader {
    static void Encoded(std::string_view name, auto& value) { Report(name, EntryReader::Encoded(name, value)); }
    static void Records(std::string_view name, auto& records) { Report(name, EntryReader::Records(name, records)); }
    static void Plain(std::string_view name, auto& value) { Report(name, EntryReader::Plain(name, value)); }

    static void Report(std::string_view name, bool read)
    {
        if (!read)
            Log::Error("the saved entry {} is missing or damaged", name);
    }
};

/// Reads each entry of a save into a copy of its value, so that the game stays as it is, and counts those that read.
/// Entries under enciphered names are found only with the key that they were written with; the others are in every
/// save, whatever its key.
struct EntryJudge {
    void Encoded(std::string_view name, int value) { Count(EncryptString(name), EntryReader::Encoded(name, value)); }

    template <class T>
    void Records(std::string_view name, std::vector<T> records)
    {
        Count(EncryptString(name), EntryReader::Records(name, records));
    }

    void Plain(std::string_view name, auto value)
    {
        found |= Preferences::HasKey(name);
        Tally(EntryReader::Plain(name, value));
    }

    void Count(const std::string& key, bool whole)
    {
        readable |= Preferences::HasKey(key);
        Tally(whole);
    }

    void Tally(bool whole)
    {
        ++entries;
        read += whole ? 1 : 0;
    }

    int entries = 0;
    int read = 0;
    bool readable = false;
    bool found = false;
};

/// A save is whole when every entry that a first start writes reads; one that this key finds no entry of cannot be
/// read. The marker holds no progress, but tells a save of this key all the same.
Preferences::Judgement FindSave()
{
    EntryJudge judge;
    ForEachEntry(judge);
    std::vector<int> tutorials;
    const bool tutorialsRead = EntryReader::Plain(EncryptString(kTutorials), tutorials);
    judge.Count(EncryptString(kTutorials), tutorialsRead && tutorials.size() >= FirstStart::RecordCount(kTutorials));
    judge.readable |= Preferences::HasKey(EncryptString(kFirstStartMarker));
    using enum Preferences::Holding;
    const Preferences::Holding holding = judge.read == judge.entries ? Whole
                                         : judge.readable            ? Damaged
                                         : judge.found               ? Unreadable
                                                                     : Nothing;
    return {.holding = holding, .entriesRead = judge.read};
}

/// The player is told which files hold progress that was not loaded, and what became of them. True when anything was
/// told, and so the progress loaded may be short of what was saved.
bool RecoverSave()
{
    const Preferences::Recovery recovery = Preferences::Recover(FindSave);
    const bool left = !recovery.unreadable.empty();
    if (!recovery.missing.empty()) {
        Platform::Current().shell.ShowPopup(Localization::Get("saveMissing.title"),
                                            Localization::Format("saveMissing.message", recovery.missing.string()),
                                            "Ok");
        return true;
    }
    const std::vector<std::filesystem::path>& files = left ? recovery.unreadable : recovery.keptAside;
    if (files.empty())
        return false;
    std::string listed;
    for (const std::filesystem::path& file : files)
        listed += (listed.empty() ? "" : "\n") + file.string();
    const std::string texts = left                ? "saveUnreadable"
                              : recovery.restored ? "saveRestored"
                              : recovery.damaged  ? "saveDamaged"
                                                  : "saveLost";
    Platform::Current().shell.ShowPopup(Localization::Get(texts + ".title"),
                                        Localization::Format(texts + ".message", listed), "Ok");
    return true;
}

/// How far a player has come, compared in this order: the stars won on stages, the heroes and soldiers owned, the
/// levels of heroes, soldiers, castle skills and runes, the battles won, and the diamonds.
auto ProgressOf(const UserSaveData& data)
{
    const auto sum = [](const auto& records, auto field) {
        return std::transform_reduce(records.begin(), records.end(), int64_t{0}, std::plus<>(),
                                     [field](const auto& record) { return int64_t{record.*field}; });
    };
    const int64_t stars = sum(data.StagePrefs, &StagePrefs::level);
    const int64_t owned = sum(data.HeroPrefs, &HeroPrefs::m_unlock) + sum(data.SoldierPrefs, &SoldierPrefs::m_unlock);
    const int64_t levels = sum(data.HeroPrefs, &HeroPrefs::m_level) + sum(data.SoldierPrefs, &SoldierPrefs::m_level) +
                           sum(data.SkillPrefs, &SkillPrefs::level) + sum(data.SeedPrefs, &SeedPrefs::level);
    return std::tuple(stars, owned, levels, data.TrackingWined, data.Diamond);
}

/// Nothing is earned before the world map, so these scenes save only on quitting.
bool IsOpeningScene(std::string_view scene)
{
    return scene == "loadingFirst" || scene == "menu";
}

void SaveAll()
{
    DataManager::SaveGame();
    DataManager::SaveTutorial();
}

} // namespace

REGISTER_COMPONENT(DataManager);

void DataManager::Describe(Schema<DataManager>& schema)
{
    schema.Required("_dialogLoading", &DataManager::_dialogLoading);
}

void DataManager::OnCreate()
{
    if (Instance) {
        Object().Destroy();
        return;
    }
    Instance = this;
    Object().KeepAcrossScenes();
    GameLaunch();
}

void DataManager::OnStart()
{
    const bool vietnamese = Localization::SystemLanguage() == Language::Vietnamese;
    GameStatic::language = vietnamese ? EnumID::Language::VN : EnumID::Language::EN;
}

void DataManager::OnSceneLoaded(std::string_view scene)
{
    if (!IsOpeningScene(scene))
        SaveAll();
    if (scene == "map")
        UploadData(GameStatic::_myFile);
}

void DataManager::OnApplicationPause(bool paused)
{
    if (paused && !IsOpeningScene(World::Current().SceneName()))
        SaveAll();
}

void DataManager::OnApplicationQuit()
{
    SaveAll();
}

void DataManager::GameLaunch()
{
    // A save whose marker has been lost is loaded all the same, and one that this game cannot read is left alone
    // before a first start could overwrite it.
    cloudUnread = RecoverSave();
    if (FindSave().holding >= Preferences::Holding::Damaged)
        LoadGame();
    else
        SaveAll();
    Preferences::SetInt(EncryptString(kFirstStartMarker), 1);
}

void DataManager::SaveGame()
{
    ForEachEntry(EntryWriter());
}

void DataManager::LoadGame()
{
    ForEachEntry(EntryLoader());
    LoadTutorial();
    LoadDayVIP();
    GameStatic::AcceptLoadedProgress();
}

void DataManager::SaveTutorial()
{
    StoreIntArray(EncryptString(kTutorials), GameStatic::Tutorials);
}

void DataManager::LoadTutorial()
{
    GameStatic::Tutorials = LoadIntArray(EncryptString(kTutorials));
}

void DataManager::SaveDayVIP(DateTime now)
{
    GameStatic::DayVIP = now;
    GameStatic::DayVipPurchase = now;
    Preferences::SetString(kDayVIP, now.ToDateText());
    Preferences::SetString(kDayVipPurchase, now.ToDateText());
}

void DataManager::LoadDayVIP()
{
    EntryReader::Plain(kDayVIP, GameStatic::DayVIP);
    EntryReader::Plain(kDayVipPurchase, GameStatic::DayVipPurchase);
}

void DataManager::UploadData(const std::string& userId)
{
    if (cloudUnread && !userId.empty()) {
        if (!readingCloud.IsRunning())
            readingCloud = StartRoutine(ReadCloudThenUpload(userId));
        return;
    }
    StartRoutine(Logged(GameServer::SetUserData(userId)));
    StartRoutine(Logged(GameServer::SetUserDataPVP(userId)));
}

Routine DataManager::ReadCloudThenUpload(std::string userId)
{
    const std::string scene(World::Current().SceneName());
    auto cloud = GameServer::GetUserData(userId);
    co_await cloud;
    // Without an answer the cloud save is left as it is, and read again at the next visit to the map; so is one that
    // comes once the player has gone on, into a battle perhaps. One that cannot be restored holds nothing to keep.
    if ((cloud.Failed() && !cloud.Malformed()) || World::Current().SceneName() != scene)
        co_return;
    cloudUnread = false;
    if (cloud && ProgressOf(*cloud) > ProgressOf(UserSaveData::Capture())) {
        cloud->Restore();
        SaveAll();
        Platform::Current().shell.ShowPopup(Localization::Get("cloudRestored.title"),
                                            Localization::Get("cloudRestored.message"), "Ok");
        // The map shows the progress as it was when it was loaded.
        if (World::Current().SceneName() == "map") {
            Dialog_Loading::ChangeScene("map");
            co_return;
        }
    }
    UploadData(userId);
}

Routine DataManager::UploadFormationPVP(const std::string& jsonData, int power, const std::string& userID,
                                        std::string_view version) const
{
    return BehindOverlay(Logged(GameServer::SetFormationPVP(userID, power, jsonData, version)));
}

void DataManager::SetFormationTeam(const std::string& jsonData, int power, const std::string& userID,
                                   std::string_view version)
{
    StartRoutine(UploadFormationPVP(jsonData, power, userID, version));
}

void DataManager::MakeBattleUser(const std::string& userID)
{
    StartRoutine(BehindOverlay(Logged(GameServer::MakeBattle(userID))));
}

Routine DataManager::BehindOverlay(Routine request) const
{
    const WaitingOverlay overlay(_dialogLoading);
    co_await request;
}

} // namespace qv
