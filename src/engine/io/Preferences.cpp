#include "engine/io/Preferences.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <cmath>
#include <map>

namespace qv::Preferences {
namespace {

namespace fs = std::filesystem;
using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

struct Store {
    fs::path file;
    Entries entries;
    bool changed = false;
    /// A failure that goes on is logged once.
    std::string lastFailure;
    /// The entries are those of the backup.
    bool fromBackup = false;
    /// The file was not there, and the backup was loaded in its place.
    bool missing = false;
    std::vector<fs::path> keptAside;
} store;

fs::path BackupOf(const fs::path& file)
{
    return file.string() + ".bak";
}

template <class T>
T GetOr(std::string_view key, T fallback)
{
    const auto entry = store.entries.find(key);
    const T* value = entry == store.entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Put(std::string_view key, Entry value)
{
    const auto [entry, added] = store.entries.try_emplace(std::string(key));
    store.changed |= added || entry->second != value;
    entry->second = std::move(value);
}

/// The value as the store holds it; none for one of another kind or out of range.
std::optional<Entry> EntryOf(const Json& value)
{
    if (value.IsString())
        return value.AsString();
    if (value.IsInteger())
        return std::in_range<int>(value.AsInt64()) ? std::optional<Entry>(value.AsInt()) : std::nullopt;
    if (value.IsNumber() && std::abs(value.AsDouble()) <= std::numeric_limits<float>::max())
        return value.AsFloat();
    return std::nullopt;
}

/// Only what does not read is lost: a value that the store cannot hold, or a key that stands twice, since nothing tells
/// which of its values is the one that was meant. Where that is progress, the file is judged damaged for want of it.
/// The file as a whole must still be JSON.
Entries ParseEntries(std::string_view text, const fs::path& file)
{
    Entries entries;
    const Json document = Json::ParseKeepingRepeats(text, file.string());
    std::map<std::string_view, int, std::less<>> uses;
    for (const Json::Member& member : document.AsObject())
        ++uses[member.first];
    for (const auto& [key, value] : document.AsObject()) {
        int& times = uses[key];
        std::optional<Entry> entry = times == 1 ? EntryOf(value) : std::nullopt;
        if (entry)
            entries[key] = std::move(*entry);
        else if (std::exchange(times, 0) != 0) // a key that stands twice is told of once
            Log::Warning("{}: the entry {} does not read, and is left out", file.string(), key);
    }
    return entries;
}

std::string EntriesAsText()
{
    Json::Object members;
    for (const auto& [key, entry] : store.entries)
        members.emplace_back(key, std::visit([](const auto& value) { return Json(value); }, entry));
    return Json(std::move(members)).Dump(true) + '\n';
}

/// Gives the file a name of its own beside it, which no save of the store will take.
void MoveAside(const fs::path& file, std::string_view reason)
{
    if (!fs::exists(file))
        return;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    fs::rename(file, aside);
    Log::Error("{}; the file is kept as {}", reason, aside.string());
    store.keptAside.push_back(std::move(aside));
}

/// Empty when the file is absent or has just been moved aside.
std::optional<Entries> LoadOrMoveAside(const fs::path& file)
{
    try {
        const std::optional<std::string> text = Files::Read(file);
        return text ? std::optional(ParseEntries(*text, file)) : std::nullopt;
    } catch (const std::runtime_error& error) {
        MoveAside(file, error.what());
        return std::nullopt;
    }
}

Judgement Judge(Entries& entries, Judgement (*judge)())
{
    std::swap(entries, store.entries);
    const Judgement judgement = judge();
    std::swap(entries, store.entries);
    return judgement;
}

void MoveAside(const fs::path& file, Holding holding)
{
    constexpr std::array<std::string_view, 4> kWhatItHolds = {"no", "no readable", "damaged", "whole"};
    MoveAside(file, fmt::format("{} holds {} progress", file.string(), kWhatItHolds.at(static_cast<size_t>(holding))));
}

void LoadBackup(Entries entries)
{
    Log::Warning("the progress is restored from {}", BackupOf(store.file).string());
    store.entries = std::move(entries);
    store.changed = true;
    store.fromBackup = true;
}

/// Gives the present file a second name, which needs no room on the disk. A save is worth more than its backup, so a
/// failure here does not stop it.
void KeepBackup()
{
    std::error_code error;
    if (!fs::is_regular_file(store.file, error))
        return;
    const fs::path backup = BackupOf(store.file);
    fs::remove(backup, error);
    fs::create_hard_link(store.file, backup, error);
    if (error)
        fs::copy_file(store.file, backup, error);
    if (error)
        Log::Warning("cannot write {}: {}", backup.string(), error.message());
}

} // namespace

bool HasKey(std::string_view key)
{
    return store.entries.contains(key);
}

int GetInt(std::string_view key, int fallback)
{
    return GetOr(key, fallback);
}

float GetFloat(std::string_view key, float fallback)
{
    return GetOr(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return GetOr(key, std::string(fallback));
}

template <class T>
bool Holds(std::string_view key)
{
    const auto entry = store.entries.find(key);
    return entry != store.entries.end() && std::holds_alternative<T>(entry->second);
}

template bool Holds<int>(std::string_view key);
template bool Holds<float>(std::string_view key);
template bool Holds<std::string>(std::string_view key);

std::vector<std::string> Keys()
{
    std::vector<std::string> keys;
    keys.reserve(store.entries.size());
    for (const auto& entry : store.entries)
        keys.push_back(entry.first);
    return keys;
}

void SetInt(std::string_view key, int value)
{
    Put(key, value);
}

void SetFloat(std::string_view key, float value)
{
    // JSON has no infinity, and one such entry would make the whole file unreadable.
    Put(key, std::isfinite(value) ? value : 0.0f);
}

void SetString(std::string_view key, std::string_view value)
{
    Put(key, std::string(value));
}

void DeleteKey(std::string_view key)
{
    store.changed |= store.entries.erase(std::string(key)) != 0;
}

void DeleteAll()
{
    store.changed |= !store.entries.empty();
    store.entries.clear();
}

bool Save()
{
    if (!store.changed || store.file.empty())
        return true;
    try {
        Files::Replace(store.file, EntriesAsText(), KeepBackup);
    } catch (const std::system_error& error) {
        if (std::exchange(store.lastFailure, error.what()) != error.what())
            Log::Error("the progress is not saved: {}", error.what());
        return false;
    }
    store.changed = false;
    store.lastFailure.clear();
    return true;
}

const std::string& SaveFailure()
{
    return store.lastFailure;
}

void Open(const fs::path& folder)
{
    store = {};
    store.file = folder / "preferences.json";
    const bool present = fs::exists(store.file);
    if (auto entries = LoadOrMoveAside(store.file)) {
        store.entries = std::move(*entries);
    } else if (auto backup = LoadOrMoveAside(BackupOf(store.file))) {
        LoadBackup(std::move(*backup));
        store.missing = !present;
    }
}

Recovery Recover(Judgement (*judge)())
{
    Recovery recovery;
    const fs::path backup = BackupOf(store.file);
    const Judgement present = judge();
    if (store.fromBackup) {
        // The file itself was missing, or could not be parsed and has been moved aside already.
        recovery.restored = present.holding == Holding::Whole;
        if (recovery.restored && store.missing)
            recovery.missing = store.file;
        recovery.damaged = present.holding == Holding::Damaged;
        if (recovery.damaged)
            MoveAside(backup, present.holding);
        else if (present.holding == Holding::Unreadable)
            recovery.unreadable = {backup};
    } else if (present.holding != Holding::Whole) {
        std::optional<Entries> older = LoadOrMoveAside(backup);
        const Judgement olderJudgement = older ? Judge(*older, judge) : Judgement();
        const Judgement& better = std::max(present, olderJudgement);
        if (better.holding >= Holding::Damaged) {
            MoveAside(store.file, present.holding);
            recovery.restored = olderJudgement.holding == Holding::Whole;
            recovery.damaged = !recovery.restored;
            if (recovery.damaged && olderJudgement.holding != Holding::Nothing)
                MoveAside(backup, olderJudgement.holding);
            if (olderJudgement > present)
                LoadBackup(std::move(*older));
            // What is loaded goes back to a file at once, since none of the files that it came from stays in place.
            store.changed = true;
        } else if (better.holding == Holding::Unreadable) {
            recovery.unreadable = {store.file, backup};
        }
    }
    std::erase_if(recovery.unreadable, [](const fs::path& file) { return !fs::exists(file); });
    if (!recovery.unreadable.empty()) {
        Log::Error("no progress can be read from {}, which is left as it is; nothing is saved",
                   recovery.unreadable.front().string());
        store.entries.clear();
        store.changed = false;
        store.file.clear();
    }
    store.fromBackup = false;
    store.missing = false;
    recovery.keptAside = std::exchange(store.keptAside, {});
    return recovery;
}

void Close()
{
    Save();
    store = {};
}

} // namespace qv::Preferences
