/*
 * Checks how outside data is read: records, settings, translations, dates and the simulated clock.
 * Records and dates answer malformed text with an empty result, while settings and translations
 * throw a DataError. Tests of the latter start an Engine on a temporary folder, since its options
 * choose the settings file, the language and the time that are then read through static calls.
 */
#include "engine/Engine.h"
#include "engine/io/Record.h"
#include "engine/io/Settings.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Squad {
    struct Member {
        static void Members(auto& self, auto member) { member("m_level", self.level); }

        int level = 0;
    };

    // One list serves both reading and writing, since `self` can bind to a constant or a
    // changeable object. The order of the calls is the order of the fields in the written text.
    static void Members(auto& self, auto member)
    {
        member("name", self.name);
        member("power", self.power);
        member("language", self.language);
        member("members", self.members);
    }

    std::string name;
    float power = 0;
    Language language = Language::English;
    std::vector<Member> members;
};

TEST(Record, IsWrittenCompactlyInTheDeclaredOrderAndReadLeniently)
{
    // Numbers and texts are converted into each other, so "3" becomes 3 and 7 becomes "7". Unknown
    // fields are skipped, and a missing field or a null element leaves the defaults.
    const auto squad = Record::Parse<Squad>(
        R"({"members": [{"m_level": "3"}, {}, null], "extra": 1, "language": 1, "power": 0.1, "name": 7})");
    ASSERT_TRUE(squad);
    EXPECT_EQ(Record::ToText(*squad),
              R"({"name":"7","power":0.1,"language":1,"members":[{"m_level":3},{"m_level":0},{"m_level":0}]})");
}

TEST(Record, AMalformedOneIsNotRead)
{
    // One bad value, however deep, refuses the whole record. 1e99 does not fit a float, 4294967296
    // is 2^32 and does not fit an int, and "3x" is no number to its end.
    for (const char* text : {"", "0", "null", "[]", "{", R"({"members": 1})", R"({"name": []})", R"({"power": 1e99})",
                             R"({"members": [{"m_level": "3x"}]})", R"({"members": [{"m_level": 4294967296}]})"})
        EXPECT_FALSE(Record::Parse<Squad>(text)) << text;
}

TEST(Settings, ThePlayersFileOverridesKeyByKeyAndIsReadStrictly)
{
    const TemporaryFolder folder;
    // Writes the player's file and starts a fresh engine on it, so the cases do not affect each
    // other.
    const auto startWith = [&folder](std::string_view settings) {
        Files::Replace(folder.Path() / "settings.json", settings);
        const Engine engine({.dataFolder = folder.Path()});
        return Settings::GetString("serverAddress") + " " + Settings::GetString("saveKey");
    };
    EXPECT_EQ(startWith(R"({"serverAddress": "there"})"), "there 7c1e5a9f03b8d246");
    // A key that does not exist, a value of the wrong type and broken JSON each stop the start,
    // and the error names the file.
    EXPECT_THAT([&] { startWith(R"({"server": ""})"); }, ThrowsMessage<DataError>(HasSubstr("settings.json: server")));
    EXPECT_THAT([&] { startWith(R"({"saveKey": 1})"); }, ThrowsMessage<DataError>(HasSubstr("settings.json: saveKey")));
    EXPECT_THAT([&] { startWith("{"); }, ThrowsMessage<DataError>(HasSubstr("settings.json")));
    EXPECT_EQ(startWith("{}"), " 7c1e5a9f03b8d246");
}

TEST(Localization, FallsBackToEnglishAndRefusesUnknownKeys)
{
    const TemporaryFolder folder;
    const Engine engine({.dataFolder = folder.Path(),
                         .extraContent = {Files::ProgramFolder() / "test-content"},
                         .language = Language::Vietnamese});
    Localization::Load();
    // The inserted text is not searched for slots again, so a "{0}" in it stays as it is.
    EXPECT_EQ(Localization::Format("test.level", "{0}"), "Cấp {0}");
    EXPECT_EQ(Localization::Get("test.untranslated"), "English only");
    EXPECT_THROW(Localization::Get("test.absent"), DataError);

    Localization::SetCurrentLanguage(Language::English);
    // The English text uses its slot twice, and both are filled.
    EXPECT_EQ(Localization::Format("test.level", "4"), "Level 4 of 4");
    // Choosing a language does not change what counts as the system's.
    EXPECT_EQ(Localization::SystemLanguage(), Language::Vietnamese);
}

TEST(DateTime, ReadsTheFormsItKnowsAndNothingElse)
{
    // A fraction and a time zone are accepted but dropped, without converting the hour. On the
    // twelve-hour clock 12 AM is hour 0 and 1 PM is hour 13.
    const std::pair<const char*, const char*> cases[] = {
        {"2032-02-29", "2032-02-29T00:00:00"},
        {" 2030-03-14 09:05\n", "2030-03-14T09:05:00"},
        {"2030-03-14T09:05:07.250+07:00", "2030-03-14T09:05:07"},
        {"3/14/2030 12:05:07 AM", "2030-03-14T00:05:07"},
        {"3/14/2030 1:05:07 PM", "2030-03-14T13:05:07"},
    };
    // A text that fails to parse becomes the default date here, so it shows up as a mismatch.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToText(), expected);
    // 2030 is no leap year, hours end at 23, and nothing may follow a complete date.
    for (const char* text :
         {"", "<html>", "2030-02-29", "2030-13-01", "2030-03-14T24:00", "2030-03-14T", "2030-03-14x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    EXPECT_EQ(DateTime::Parse(DateTime().ToText()), DateTime());
}

TEST(WallClock, ASimulatedOneAdvancesWithTheSteps)
{
    const TemporaryFolder folder;
    const DateTime start(2030, 12, 31, 23, 59, 59);
    Engine engine({.dataFolder = folder.Path(), .now = start});
    for (int step = 0; step < 120; ++step)
        engine.Step();
    // 120 steps are 2 seconds, which carry 23:59:59 on New Year's Eve over to 00:00:01 of 2031.
    // Date drops the time of day.
    EXPECT_EQ(WallClock::Now() - start, 2s);
    EXPECT_EQ(WallClock::Now().Date(), DateTime(2031, 1, 1));
}

} // namespace
} // namespace qv
