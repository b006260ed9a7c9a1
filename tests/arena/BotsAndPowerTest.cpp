/*
 * Checks how a team's power is reckoned and how bots and founders are made, down to the scene that
 * uploads bots. Each test builds a TestGame before it loads content or touches GameStatic. The
 * generators draw at random, so those tests make many bots and check rules and bounds instead of
 * exact results. The last test follows the whole path, from typed fields through the local web
 * handler to the ladder.
 */
#include "arena/bots/BotGenerator.h"
#include "arena/protocol/Addresses.h"
#include "arena/team/ArenaUnits.h"
#include "arena/team/TeamPower.h"
#include "dev/Driver.h"
#include "engine/base/Random.h"
#include "engine/net/Web.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "server/Founders.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"
#include "support/ArenaClient.h"

namespace qv {
namespace {

TEST(TeamPowerTest, WeighsEachKnownMemberAndItsRune)
{
    const TestGame game;
    const auto hero = Asset<HeroItemBase>::Load("data/heroes/90001#stats");
    const auto soldier = Asset<SoldierItemBase>::Load("data/soldiers#61001");
    const int plain = hero->baseHp + soldier->baseHp + 22 * (hero->baseArmor + soldier->baseArmor) +
                      8 * (hero->baseAtk + soldier->baseAtk);
    // Of these six ids only 90001 and 61001 count: `plain` is made of their stats alone, and a
    // soldier's id among the heroes or a hero's among the soldiers adds nothing.
    const TeamFormation team{{{90001}, {90099}, {61002}}, {{61001}, {62006}, {90002}}};
    EXPECT_EQ(OwnTeamPower(team), plain);

    // The rune is at level 10 and its bonus goes to both counted members, so type 2 gives 2 * 240
    // = 480. Types 3 and -1 add nothing.
    for (const auto& [type, bonus] : {std::pair{0, 2 * 160}, {1, 2 * 220}, {2, 2 * 240}, {3, 0}, {-1, 0}}) {
        GameStatic::SeedPrefs[0] = {type, 1, 10, 1, 0};
        EXPECT_EQ(OwnTeamPower(team), plain + bonus) << type;
    }

    RandomGenerator random;
    UserSavePVPData units = UserSavePVPData::Capture();
    units.SeedPrefs.clear();
    EXPECT_EQ(TeamPowerWithDrawnRunes(team, units, random), plain);
    EXPECT_EQ(TeamPowerWithDrawnRunes(team, {}, random), 0);

    // Another player's record may claim any level; the power is that of the level fought at.
    const auto powerAt = [&](int level, int runeLevel) {
        units.HeroPrefs[0].m_level = level;
        units.SeedPrefs = {{2, 1, runeLevel, 0, 0}};
        return TeamPowerWithDrawnRunes(team, units, random);
    };
    const int top = powerAt(kMaxLevel, kMaxLevel);
    EXPECT_GT(top, plain + 2 * 24 * kMaxLevel);
    EXPECT_EQ(powerAt(999999, 999999), top);
    // Both levels stop at kMaxLevel: the largest int for the hero and one level too many for the
    // rune give the same power, without overflow.
    EXPECT_EQ(powerAt(std::numeric_limits<int>::max(), kMaxLevel + 1), top);
    EXPECT_EQ(powerAt(-7, -7), plain);
}

TEST(BotGeneratorTest, TeamsAreLegalAndAsStrongAsTheirBracket)
{
    const TestGame game;
    RandomGenerator random;
    struct Case {
        int rank;
        int lowestHero;
        int highestHero;
    };
    // Rank 9 is the last at level 60 and 10 the first in 55 to 59, and a rank below 1 is treated
    // like the best ones. Neighbouring ranges may overlap, as 20 to 29 and 15 to 24 do.
    for (const Case& bracket : {Case{-4, 60, 60}, {9, 60, 60}, {10, 55, 59}, {11999, 20, 29}, {12000, 15, 24}}) {
        std::set<int> levels;
        for (int made = 0; made < 40; ++made) {
            const ArenaRegistration bot = BotGenerator(random).MakeBot(bracket.rank);
            std::set<int> members;
            for (const HeroFormation& hero : bot.teamFormation.heroFormation) {
                const HeroPrefs& record = *RecordOf(bot.infoPlayer.HeroPrefs, hero.m_ID);
                EXPECT_EQ(record.m_unlock, 1);
                levels.insert(record.m_level);
                members.insert(hero.m_ID);
            }
            // A set drops duplicates, so three entries mean three different heroes. The soldiers
            // go into the same set below, where a repeated id fails.
            EXPECT_EQ(members.size(), 3);

            int cost = 0;
            for (const SoldierFormation& soldier : bot.teamFormation.soldierFormation) {
                EXPECT_EQ(RecordOf(bot.infoPlayer.SoldierPrefs, soldier.m_ID)->m_unlock, 1);
                EXPECT_TRUE(members.insert(soldier.m_ID).second);
                cost += ArenaUnit::FindSoldier(soldier.m_ID)->cost;
            }
            EXPECT_LE(cost, kSoldierBudget);
            // The weakest bracket can afford all that it has.
            EXPECT_TRUE(bracket.rank != 12000 || cost == 2100) << cost;
        }
        // The 40 teams yield 120 hero levels, enough for both ends of the range to turn up; the
        // set is ordered, so its first and last entries are the extremes.
        EXPECT_EQ(*levels.begin(), bracket.lowestHero) << bracket.rank;
        EXPECT_EQ(*levels.rbegin(), bracket.highestHero) << bracket.rank;
    }
}

TEST(BotGeneratorTest, NamesComeFromTheCountrysTableOrTheOneForAny)
{
    const TestGame game;
    RandomGenerator random;
    const Json& tables = Content::Load("data/arena/bot-names");
    const auto holds = [&tables](const std::string& table, const std::string& name) {
        return std::ranges::any_of(tables.At(table).AsArray(),
                                   [&name](const Json& entry) { return entry.AsString() == name; });
    };
    std::map<std::string, std::string> tableOf;
    for (const Json& country : Content::Load("data/arena/bots#countries").AsArray())
        tableOf[country.At("code").AsString()] = country.At("names").AsString();

    int ofTheirCountry = 0;
    for (int made = 0; made < 200; ++made) {
        const ArenaRegistration bot = BotGenerator(random).MakeBot(100);
        // Must stop here on an unknown code, as operator[] on the map would add an empty table
        // name for it.
        ASSERT_TRUE(tableOf.contains(bot.country)) << bot.country;
        const bool own = holds(tableOf[bot.country], bot.name);
        EXPECT_TRUE(own || holds("nameGen", bot.name)) << bot.country << " " << bot.name;
        ofTheirCountry += own;
    }
    // A quarter of them, give or take, have a name of no particular country.
    EXPECT_GT(ofTheirCountry, 100);
    // With three quarters of 200 about 150 are expected; fewer than 200 means that the shared
    // table was used at least once.
    EXPECT_LT(ofTheirCountry, 200);
}

TEST(FoundersTest, GrowWeakerDownTheLadderAndKeepTheirIdsSecret)
{
    const TestGame game;
    const std::vector<ArenaRegistration> founders = server::MakeFounders();
    EXPECT_TRUE(std::ranges::is_sorted(founders, std::greater(), &ArenaRegistration::power));
    // Two calls give the first founder different ids, so an id cannot be read off from an earlier
    // list.
    EXPECT_NE(founders.front().idUser, server::MakeFounders().front().idUser);
    std::set<std::string> names;
    for (const ArenaRegistration& founder : founders)
        EXPECT_TRUE(names.insert(founder.name).second) << founder.name;
}

TEST(BotToolTest, AddsBotsOnlyForTheAccessTextAndTwoNumbers)
{
    TestGame game;
    // Ids that are too short to be cut out of the reply make no bot, and the run goes on.
    int idsAsked = 0;
    std::vector<std::string> faces;
    std::vector<Form> bots;
    HttpHandler standIn;
    // SetLocalHandler returns the handler it replaces. The lambda holds `standIn` by reference, so
    // it can pass requests on to that one although it is assigned only after the lambda is made.
    standIn = Web::SetLocalHandler([&](const HttpRequest& request) {
        if (request.query.starts_with("GetAvatarBot")) {
            if (++idsAsked == 2)
                return HttpReply{.body = "\"0123456789abcde"};
            HttpReply face = standIn(request);
            faces.push_back(Addresses::ProfilePicture(face.body.substr(1, Addresses::kPictureIdLength)));
            return face;
        }
        if (request.body.starts_with("CreateUserPVPData"))
            bots.push_back(DecodeForm(request.body));
        return standIn(request);
    });
    game.LoadScene("BotTool");
    Driver driver(game.GetGame());
    const auto ladder = [&game] { return Ask(game, GameServer::GetTop(100))->topRank; };
    const size_t founders = ladder().size();
    const auto upload = [&](const std::array<const char*, 3>& typed) {
        for (size_t i = 0; const Ref<TextField> field : World::Current().FindAll<TextField>())
            field->SetText(typed.at(i++));
        driver.Press({"UploadBot"});
        driver.Wait(0.5f);
        return ladder().size() - founders;
    };
    EXPECT_EQ(upload({"torvemal", "9", "2"}), 0);
    for (const Ref<Text> text : Driver::VisibleTexts())
        EXPECT_THAT(text->PlainText(), testing::Not(testing::HasSubstr("torvemal")));
    EXPECT_EQ(upload({"Torvemal", "nine", "2"}), 0);
    ASSERT_EQ(upload({"Torvemal", "9", "3"}), 2);
    // Three ids for the one valid upload: the two refused ones asked for none, and the id cut
    // short was not asked for again.
    EXPECT_EQ(idsAsked, 3);

    const std::vector<PlayerInfomation> players = ladder();
    EXPECT_EQ(players[founders].isBoss, "1");
    // The first bot is made for rank 9, which means level 60; the last one comes from a rank past
    // 9 and so is weaker.
    EXPECT_EQ(players[founders].Units().HeroPrefs.at(0).m_level, 60);
    EXPECT_LT(players.back().Units().HeroPrefs.at(0).m_level, 60);

    // The face that the server picks is public, so the bot's id, its credential, is no part of it.
    ASSERT_EQ(bots.size(), 2);
    for (size_t i = 0; i < bots.size(); ++i) {
        const std::map<std::string, std::string> field(bots[i].begin(), bots[i].end());
        EXPECT_THAT(field.at("idUser"), testing::MatchesRegex("bot_[0-9a-f]{16}"));
        EXPECT_EQ(field.at("avatar"), faces.at(i));
        EXPECT_FALSE(Addresses::CarriesId(field.at("avatar"), field.at("idUser"))) << field.at("avatar");
    }
}

} // namespace
} // namespace qv
