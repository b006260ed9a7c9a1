/*
 * Pins down the stored forms of encrypted strings and saved arrays, and the rounding of the unit
 * formulas. Stored forms are compared with literals, so a change that reads back its own output
 * but not existing saves fails here. Damaged input goes into Preferences as raw text and is then
 * read by the loaders.
 */
#include "engine/io/Preferences.h"
#include "state/Encryption.h"
#include "state/Formula.h"
#include "state/StoredArrays.h"
#include "support/CapturedLog.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Encryption, MatchesAnIndependentXxteaAndReadsBack)
{
    const TestGame game;
    EXPECT_EQ(EncryptString(""), "");
    EXPECT_EQ(EncryptString("0"), "ijdxlAAm4M8=");
    EXPECT_EQ(EncryptString("Star"), "5w9zVfhQ/78=");
    EXPECT_EQ(EncryptString("Chúc mừng"), "cMqPZyAynd4AA/ieu5WWZg==");
    for (std::string text; text.size() < 300; text += text.size() % 3 == 0 ? "ừ" : "x")
        EXPECT_EQ(DecryptString(EncryptString(text)), text);
}

TEST(Encryption, RefusesWhatItDidNotWrite)
{
    const TestGame game;
    // Some of these are near misses of what "0" encrypts to above: without its padding, with one
    // letter changed, with a pad in the middle.
    for (const char* text : {"not base64!!", "AAAA", "AAAAAA==", "ijdxlAAm4M8", "ijdxlAAm4N8=", "====", "ijdx=AAm4M8="})
        EXPECT_EQ(DecryptString(text), std::nullopt) << text;
    EXPECT_EQ(DecryptString(EncryptString("Star", "another key")), std::nullopt);
}

TEST(StoredArrays, HaveTheirByteForms)
{
    const TestGame game;
    StoreIntArray("a", {5, -1});
    EXPECT_EQ(Preferences::GetString("a"), "AQUAAAD/////");
    EXPECT_THAT(LoadIntArray("a"), ElementsAre(5, -1));
    StoreIntArray("a", {});
    EXPECT_EQ(Preferences::GetString("a"), "AQ==");

    // Texts are joined after the first bar with nothing between them, so the part before it must
    // tell where each ends. A bar inside a text is plain content.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "Aw==|"}, {{"ab", "xyz"}, "AwID|abxyz"}, {{"|ừ", "", "😀x"}, "AwIAAw==||ừ😀x"}};
    for (const auto& [texts, stored] : cases) {
        EXPECT_TRUE(StoreTextArray("t", texts));
        EXPECT_EQ(Preferences::GetString("t"), stored);
        EXPECT_EQ(LoadTextArray("t"), texts);
    }

    EXPECT_TRUE(StoreTextArray("t", {std::string(255, 'x')}));
    // One text over the limit refuses the whole array, and the value stored before it stays.
    EXPECT_FALSE(StoreTextArray("t", {"a", std::string(256, 'y')}));
    EXPECT_THAT(LoadTextArray("t"), ElementsAre(std::string(255, 'x')));
}

TEST(StoredArrays, DamagedOnesAreEmptyAndReported)
{
    const TestGame game;
    // Captured anew in each call, so that no earlier complaint can match.
    const auto complaintAbout = [](const char* stored, auto load) {
        const CapturedLog log;
        Preferences::SetString("k", stored);
        EXPECT_TRUE(load("k").empty()) << stored;
        return log.text;
    };
    for (const char* stored : {"", "AQU=", "#"})
        EXPECT_THAT(complaintAbout(stored, LoadIntArray), HasSubstr("Corrupt preference file for k"));
    for (const char* stored : {"", "AQ==", "|ab", "AwID|abxy", "AwE=|😀"})
        EXPECT_THAT(complaintAbout(stored, LoadTextArray), HasSubstr("Corrupt preference file for k"));
    EXPECT_THAT(complaintAbout("Aw==", LoadIntArray), HasSubstr("k is not a Int32 array"));
    EXPECT_THAT(complaintAbout("AQ==|", LoadTextArray), HasSubstr("k is not a string array"));
}

TEST(Formula, RoundsHalvesToEvenAndSaturates)
{
    using namespace Formula;
    EXPECT_EQ(CalcHpSoldier(1000, 1), 1000);
    EXPECT_EQ(CalcHpMonster(1000, 0), 1000);
    // These halves are 2.5 and 3.5, which go to the even 2 and 4. Rounding halves up would give 3
    // for the first.
    EXPECT_EQ(CalcHpHero(5, 0.5f, 2), 2);
    EXPECT_EQ(CalcHpHero(7, 0.5f, 2), 4);
    EXPECT_EQ(CalcAtkMinMonster(100, 30), 389);
    EXPECT_EQ(CalcAtkMaxMonster(100, 30), 357);
    EXPECT_EQ(CalcHpSoldier(1000, 100000), INT_MAX);
    EXPECT_EQ(CalcHpSoldier(1000, INT_MIN), 0);
}

} // namespace
} // namespace qv
