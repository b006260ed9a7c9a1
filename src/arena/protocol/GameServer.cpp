/*
 * Turns the arena, cloud save, geo and date requests into Exchange objects, each paired with a
 * reader that judges the answering text. Get puts an action and its fields in the address, and
 * Post sends them as a form; the Exchange runs the reader when the awaiting routine resumes.
 * Readers keep apart Nothing, an answer that there is none, and a default Reply, which counts as
 * failed. Those of GetCompetitor and ResetEnergy also write to GameStatic, so that state changes
 * at the await, not at the call. ReportBattle chains several requests in a fixed order.
 */
#include "arena/protocol/GameServer.h"

#include "arena/protocol/Addresses.h"
#include "engine/Engine.h"
#include "engine/base/Parse.h"
#include "engine/io/Record.h"
#include "state/GameStatic.h"

namespace qv::GameServer {
namespace {

using Addresses::kArenaScript;
using Addresses::kSaveScript;
using Text = Reply<std::string>;

constexpr std::string_view kNoSuchPlayer = "Khong ton tai user tai rank do - Thong bao cho nguoi choi";
constexpr std::string_view kUploaded = "Upload data thanh cong";

template <class T>
Exchange<T> Get(std::string_view script, std::string_view action, const Form& fields, typename Exchange<T>::Reader read)
{
    // The action comes first and has no value: user 7 gives "?GetUserPVP&userID=7", and an empty
    // form gives "?GetVersion" with no "&" behind it.
    const std::string query = fields.empty() ? "" : "&" + EncodeForm(fields);
    return {action, Web::Get(fmt::format("{}?{}{}", Addresses::OnServer(script), action, query)), std::move(read)};
}

template <class T = std::string>
Exchange<T> Post(std::string_view script, std::string_view action, Form fields, typename Exchange<T>::Reader read)
{
    fields.emplace(fields.begin(), action, "");
    return {action, Web::Post(Addresses::OnServer(script), fields), std::move(read)};
}

/// Accepts any reply, and logs it behind `prefix`.
Posting::Reader LogReply(std::string_view prefix)
{
    // The posting has a value whatever text arrives, even an empty one, so a value means only that
    // the server answered. The view in "prefix" is read when the reply comes and must last until
    // then; the callers here pass literals and constants.
    return [prefix](const std::string& text) {
        Log::Debug("{}{}", prefix, text);
        return Text::Of(text);
    };
}

template <class T>
Reply<T> NothingBecause(std::string_view reason)
{
    Log::Debug("{}", reason);
    return Reply<T>::Nothing();
}

template <class T, class Check>
Reply<T> ReadRecord(const std::string& text, Check isSound)
{
    std::optional<T> record = Record::Parse<T>(text);
    // A default Reply is a failed one, so unreadable text and a record that the check refuses both
    // end as malformed in Exchange::Finish.
    return record && isSound(*record) ? Reply<T>::Of(std::move(*record)) : Reply<T>();
}

template <class T>
Reply<T> ReadRecord(const std::string& text)
{
    return ReadRecord<T>(text, [](const T&) { return true; });
}

// Both members arrive as text, so a record can parse and still hold no number there. The test is
// for a number, not its value: "0" passes.
bool CanBeListed(const PlayerInfomation& player)
{
    return ParseInt(player.rank) && ParseInt(player.power);
}

bool HasTeam(const PlayerInfomation& player)
{
    return CanBeListed(player) && Record::Parse<TeamFormation>(player.teamFormation);
}

bool CanBeFought(const PlayerInfomation& player)
{
    return HasTeam(player) && Record::Parse<UserSavePVPData>(player.infoPlayer);
}

Posting Upload(std::string_view action, const std::string& userID, const std::string& document, std::string_view logged)
{
    return Post(kSaveScript, action,
                {{"userID", userID}, {"DataJson", document}, {"VersionData", std::string(Engine::Version())}},
                LogReply(logged));
}

} // namespace

Exchange<VersionPVP> GetVersion()
{
    return Get<VersionPVP>(kArenaScript, "GetVersion", {}, [](const std::string& text) {
        if (text == "0")
            return Reply<VersionPVP>::Nothing();
        // A record that does not say whether the arena is open, or to which version, says nothing.
        return ReadRecord<VersionPVP>(text, [&text](const VersionPVP& version) {
            // The text is parsed again because the question is whether the members are present,
            // not what they hold. An isOpen of 0 is enough alone; an isOpen of 1 needs
            // AndroidVersion beside it.
            const Json record = Json::Parse(text, "version");
            return record.Find("isOpen") && (version.isOpen != 1 || record.Find("AndroidVersion"));
        });
    });
}

Exchange<PlayerInfomation> GetUserPVP(const std::string& userID)
{
    return Get<PlayerInfomation>(kArenaScript, "GetUserPVP", {{"userID", userID}}, [](const std::string& text) {
        if (text == "0")
            return NothingBecause<PlayerInfomation>(kNoSuchPlayer);
        return ReadRecord<PlayerInfomation>(
            text, [](const PlayerInfomation& player) { return HasTeam(player) && ParseInt(player.energy); });
    });
}

Exchange<std::vector<PlayerInfomation>> GetCompetitor(const std::string& userID)
{
    using Players = std::vector<PlayerInfomation>;
    const int refresh = GameStatic::refreshPVP;
    const Form fields = {{"userID", userID}, {"refresh", std::to_string(refresh)}};
    return Get<Players>(kArenaScript, "GetCompetitor", fields, [refresh](const std::string& text) {
        if (text == "0")
            return NothingBecause<Players>(kNoSuchPlayer);
        if (text == "2")
            return NothingBecause<Players>("Ban la nguoi dung dau");
        // One competitor who cannot be fought fails the whole list; an empty list passes as a
        // value.
        auto reply =
            ReadRecord<Players>(text, [](const Players& all) { return std::ranges::all_of(all, CanBeFought); });
        // Uses the flag as it was sent, not as it is now. A refresh that fails or brings nothing
        // leaves it at 1, so the next call asks again; if it becomes 1 while a request sent with 0
        // is under way, that reply does not clear it.
        if (reply && refresh == 1)
            GameStatic::refreshPVP = 0;
        return reply;
    });
}

Exchange<PlayerHistory> HistoryUser(const std::string& userID)
{
    return Get<PlayerHistory>(kArenaScript, "HistoryUser", {{"userID", userID}}, [](const std::string& text) {
        if (text == "0")
            return NothingBecause<PlayerHistory>(kNoSuchPlayer);
        return text.empty() ? Reply<PlayerHistory>::Nothing() : ReadRecord<PlayerHistory>(text);
    });
}

Exchange<TopRank> GetTop(int count)
{
    return Get<TopRank>(kArenaScript, "GetTop", {{"count", std::to_string(count)}}, [](const std::string& text) {
        if (text == "0")
            return NothingBecause<TopRank>("Khong lay duoc rank");
        return ReadRecord<TopRank>(text,
                                   [](const TopRank& top) { return std::ranges::all_of(top.topRank, CanBeListed); });
    });
}

Posting ResetEnergy(const std::string& userID)
{
    return Post(kArenaScript, "ResetEnergy", {{"userID", userID}}, [](const std::string& text) {
        if (text == "0")
            return NothingBecause<std::string>("Khong ton tai user de reset");
        if (text != "1")
            return Text();
        // Payment and refill happen together, and only for "1": 120 diamonds become 70. If the
        // routine ends before the reply is read, neither changes here. The balance is not compared
        // with the price.
        GameStatic::SetDiamond(GameStatic::Diamond() - kResetEnergyPrice);
        GameStatic::PVPEnergy = kFullEnergy;
        Log::Debug("Reset thanh cong");
        return Text::Of(text);
    });
}

Posting MakeBattle(const std::string& userID)
{
    return Post(kArenaScript, "MakeBattle", {{"userID", userID}}, LogReply("Make Batlle Success"));
}

Posting SetFormationPVP(const std::string& userID, int power, const std::string& dataJson, std::string_view version)
{
    return Post(kArenaScript, "SetFormationPVP",
                {{"userID", userID},
                 {"power", std::to_string(power)},
                 {"DataJson", dataJson},
                 {"VersionData", std::string(version)}},
                LogReply(kUploaded));
}

Posting ChangeRank(const std::string& userID, int currentRank, int rankReach)
{
    const Form fields = {
        {"userID", userID}, {"currentRank", std::to_string(currentRank)}, {"rankReach", std::to_string(rankReach)}};
    return Post(kArenaScript, "ChangeRank", fields, [](const std::string& text) {
        Log::Debug("ChangeRank: {}", text);
        // A refusal becomes Nothing, not a failure, so no error is logged. Testing the exchange as
        // a bool covers a refusal and a network failure alike.
        return text == "1" ? Text::Of(text) : Text::Nothing();
    });
}

Exchange<int> GetRewardUser(const std::string& userID)
{
    return Post<int>(kArenaScript, "GetRewardUser", {{"userID", userID}}, [](const std::string& text) {
        // Has to come before the parsing, which would take "0" for a rank of 0. "12" gives 12, and
        // text without a number fails.
        if (text == "0")
            return Reply<int>::Nothing();
        const std::optional<int> rank = ParseInt(text);
        return rank ? Reply<int>::Of(*rank) : Reply<int>();
    });
}

// The attacker's own entry. Both ranks are those from before the battle, even when a win has
// changed them since.
Posting UpdateHistoryUser(const BattleReport& battle)
{
    return Post(kArenaScript, "UpdateHistoryUser",
                {{"userID", battle.player.idUser},
                 {"rankUser", std::to_string(battle.player.Rank())},
                 {"avatarOpponent", battle.opponent.avatar},
                 {"nameOpponent", battle.opponent.name},
                 {"rankOpponent", std::to_string(battle.opponent.Rank())},
                 {"powerOpponent", std::to_string(battle.opponent.Power())},
                 {"countryOpponent", battle.opponent.country},
                 {"myTeam", Record::ToText(battle.playerTeam)},
                 {"yourTeam", Record::ToText(battle.opponentTeam)},
                 {"victory", battle.won ? "1" : "-1"},
                 {"isAttack", "1"}},
                LogReply("UpdateHistoryUser: "));
}

// The same battle from the defender's side: the teams change places, victory changes sign and
// isAttack is -1. With the attacker at 12 and the defender at 5, rankOpponent is 12 after a win
// and 5 after a loss, so a win must go through ChangeRank first.
Posting UpdateHistoryOpponent(const BattleReport& battle)
{
    // The opponent is named by the rank held now, which after a defeat is the attacker's old one.
    const int rankNow = (battle.won ? battle.player : battle.opponent).Rank();
    return Post(kArenaScript, "UpdateHistoryOpponent",
                {{"rankOpponent", std::to_string(rankNow)},
                 {"avatarUser", battle.player.avatar},
                 {"nameUser", battle.player.name},
                 {"rankUser", std::to_string(battle.player.Rank())},
                 {"powerUser", std::to_string(battle.player.Power())},
                 {"countryUser", battle.player.country},
                 {"myTeam", Record::ToText(battle.opponentTeam)},
                 {"yourTeam", Record::ToText(battle.playerTeam)},
                 {"victory", battle.won ? "-1" : "1"},
                 {"isAttack", "-1"}},
                LogReply("UpdateHistoryOpponent: "));
}

Routine ReportBattle(BattleReport battle)
{
    if (battle.won) {
        Posting change = ChangeRank(battle.player.idUser, battle.player.Rank(), battle.opponent.Rank());
        co_await change;
        // Without the accepted change the defender still holds the old rank, and
        // UpdateHistoryOpponent would name the wrong one.
        if (!change)
            co_return;
    }
    // The entries go one after the other, and neither outcome is tested: if this one fails, the
    // opponent's is still sent.
    Posting own = UpdateHistoryUser(battle);
    co_await own;
    Posting theirs = UpdateHistoryOpponent(battle);
    co_await theirs;
}

Exchange<UserSaveData> GetUserData(const std::string& userID)
{
    return Get<UserSaveData>(kSaveScript, "GetUserData", {{"userID", userID}}, [](const std::string& text) {
        if (text == "0")
            return Reply<UserSaveData>::Nothing();
        std::optional<UserSaveData> progress = UserSaveData::ParseWhole(text);
        if (!progress)
            return Reply<UserSaveData>();
        Log::Debug("Lay du lieu thanh cong{}", text);
        return Reply<UserSaveData>::Of(std::move(*progress));
    });
}

Posting CreateUserData(const std::string& userID)
{
    // The progress is captured at the call, so changes made while the upload is under way are not
    // in it.
    return Upload("CreateUserData", userID, UserSaveData::Capture().ToText(), "Tao user thanh cong");
}

Posting SetUserData(const std::string& userID)
{
    return Upload("SetUserData", userID, UserSaveData::Capture().ToText(), kUploaded);
}

Posting SetUserDataPVP(const std::string& userID)
{
    return Upload("SetUserDataPVP", userID, Record::ToText(UserSavePVPData::Capture()), kUploaded);
}

// The two nested records travel as text, the form in which HasTeam and CanBeFought parse them from
// a player.
Posting CreateUserPVPData(const ArenaRegistration& entrant)
{
    return Post(kSaveScript, "CreateUserPVPData",
                {{"idUser", entrant.idUser},
                 {"name", entrant.name},
                 {"avatar", entrant.avatar},
                 {"country", entrant.country},
                 {"power", std::to_string(entrant.power)},
                 {"infoPlayer", Record::ToText(entrant.infoPlayer)},
                 {"teamFormation", Record::ToText(entrant.teamFormation)},
                 {"pvpHistory", ""},
                 {"rankReward", ""},
                 {"timeZone", entrant.timeZone},
                 {"competitor", ""},
                 {"energy", std::to_string(kFullEnergy)},
                 {"isBoss", entrant.isBot ? "1" : "0"},
                 {"isBlock", "0"},
                 {"version", std::string(Engine::Version())}},
                LogReply(kUploaded));
}

Exchange<std::string> GetAvatarBot()
{
    return Get<std::string>(Addresses::kBotScript, "GetAvatarBot", {}, [](const std::string& text) {
        // The first character is skipped, so the text must be longer than the id: for a length of
        // 16, 17 characters are enough and 16 fail. Whatever follows the id is dropped.
        return text.size() > Addresses::kPictureIdLength ? Text::Of(text.substr(1, Addresses::kPictureIdLength))
                                                         : Text();
    });
}

Exchange<TimeLocalPVP> LookUpLocation()
{
    return {"geo lookup", Web::Get(Addresses::GeoLookup()),
            [](const std::string& text) { return ReadRecord<TimeLocalPVP>(text); }};
}

Exchange<DateTime> GetDate()
{
    return {"date", Web::Get(Web::AddressOf("dateAddress", Addresses::kDatePath)), [](const std::string& text) {
                const std::optional<DateTime> date = DateTime::Parse(Trimmed(text));
                // An unreadable date is Nothing, so no error is logged for it; a transport error
                // fails earlier, before this reader is called.
                return date ? Reply<DateTime>::Of(*date) : Reply<DateTime>::Nothing();
            }};
}

} // namespace qv::GameServer
