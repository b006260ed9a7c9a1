/*
 * Feeds arbitrary bytes to the code that reads stored state, once as a whole preferences file and
 * once as a single save entry. Both targets check a round trip: whatever the first read made of
 * the input must come back the same after it is saved and read again. Preferences and GameStatic
 * are shared state, so each run first replaces or clears what the run before it left.
 */
#include "engine/io/Preferences.h"
#include "fuzz/FuzzTarget.h"
#include "state/DataManager.h"
#include "state/Encryption.h"
#include "state/GameStatic.h"
#include "state/StoredArrays.h"
#include "state/UserSaveData.h"
#include "support/TestGame.h"

#include <fstream>

namespace qv {
namespace {

/// The bytes of preferences.json.
class PreferenceFileTarget final : public FuzzTarget {
    std::vector<std::string> Seeds() override
    {
        return {R"({ "int": -7, "float": 2.5e3, "text": "Ch\u00fac \"mừng\"\n" })"};
    }

    void Run(std::string_view input) override
    {
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "preferences.json";
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before Open reads it.
        std::ofstream(file, std::ios::binary) << input;
        Preferences::Open(folder.Path());
        // If the file is gone after Open, it was set aside as unreadable, and the copy must hold
        // the input byte for byte.
        if (!std::filesystem::exists(file))
            Promise(Files::Read(file.string() + ".unreadable-1") == input, "an unreadable file is kept");

        Preferences::SetInt("changed", 1);
        // Taken after the change, so the new entry takes part in the comparison too.
        const auto values = Values();
        Preferences::Close();
        Preferences::Open(folder.Path());
        Promise(Values() == values, "what was read can be saved and read again");
        Preferences::Close();
    }

    static std::vector<std::tuple<std::string, int, float, std::string>> Values()
    {
        std::vector<std::tuple<std::string, int, float, std::string>> values;
        // Each key is read as all three types, whichever it holds, so the conversions are tried as
        // well.
        for (const std::string& key : Preferences::Keys())
            values.emplace_back(key, Preferences::GetInt(key), Preferences::GetFloat(key), Preferences::GetString(key));
        return values;
    }
};

/// One entry of a sound save, as "FORM NAME VALUE". A fuzzer cannot see through the cipher, so the forms "text" and
/// "records" (one a line) are enciphered for it; "raw" is stored as it is.
class StoredEntryTarget final : public FuzzTarget {
public:
    // The member `game` is built before this body, so the object is made in a running game.
    StoredEntryTarget() { TestGame::Make(R"({ "EventManager": {} })"); }

private:
    std::vector<std::string> Seeds() override
    {
        DataManager::GameLaunch();
        std::vector<std::string> seeds{"raw DayVIP 2030-03-14", "raw DayVipPurchase 3/14/2030 9:00:00 PM"};
        for (const std::string& key : Preferences::Keys()) {
            // A key that does not decipher is taken as a plain name.
            const std::string name = DecryptString(key).value_or(key);
            const std::string value = Preferences::GetString(key);
            seeds.push_back(fmt::format("raw {} {}", name, value.substr(0, 1000)));
            if (const std::optional<std::string> text = DecryptString(value))
                seeds.push_back(fmt::format("text {} {}", name, *text));
            // One entry can give up to three seeds: raw, text if it deciphers, and records if it
            // holds a '|'. Of the records, the first is enough.
            if (value.find('|') != std::string::npos)
                seeds.push_back(fmt::format("records {} {}", name, DecryptString(LoadTextArray(key).at(0)).value()));
        }
        return seeds;
    }

    void Run(std::string_view input) override
    {
        // Done before Cut shortens the input, so the form and the name are covered too.
        Promise(DecodeBase64(EncodeBase64(input)) == input, "Base64 reads back");
        GameStatic::Reset();
        Preferences::DeleteAll();

        const std::string form = Cut(input, ' ');
        const std::string name = Cut(input, ' ');
        const std::string key = EncryptString(name);
        // Each line becomes a record of its own: "a\nb" is stored as two, each enciphered
        // separately.
        if (form == "records") {
            std::vector<std::string> records;
            while (!input.empty())
                records.push_back(EncryptString(Cut(input, '\n')));
            StoreTextArray(key, records);
        } else {
            // Stored under the enciphered name and the plain one, since entries of both sorts are
            // among the seeds.
            Preferences::SetString(key, form == "text" ? EncryptString(input) : std::string(input));
            Preferences::SetString(name, input);
        }
        DataManager::LoadGame();

        // The comparison starts from what was loaded, not from the input. Loading may reject or
        // change a bad value, but its result must then survive a save.
        const UserSaveData loaded = UserSaveData::Capture();
        DataManager::SaveGame();
        DataManager::SaveTutorial();
        // Without this, values left in memory could hide an entry that was not saved.
        GameStatic::Reset();
        DataManager::LoadGame();
        Promise(UserSaveData::Capture() == loaded, "what was loaded can be saved and loaded again");
    }

    TestGame game;
};

} // namespace

std::unique_ptr<FuzzTarget> MakePreferenceFileTarget()
{
    return std::make_unique<PreferenceFileTarget>();
}

std::unique_ptr<FuzzTarget> MakeStoredEntryTarget()
{
    return std::make_unique<StoredEntryTarget>();
}

} // namespace qv
