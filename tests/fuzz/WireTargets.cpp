#include "arena/ArenaVisitor.h"
#include "arena/protocol/Addresses.h"
#include "arena/team/TeamPower.h"
#include "engine/base/Random.h"
#include "engine/io/Record.h"
#include "engine/render/SpriteRef.h"
#include "engine/ui/Button.h"
#include "fuzz/FuzzTarget.h"
#include "server/StandInServer.h"
#include "state/DataManager.h"
#include "support/ArenaClient.h"

namespace qv {
namespace {

using namespace GameServer;

/// Players with one unit of each kind, so that inputs stay short.
std::vector<ArenaRegistration> SmallFounders()
{
    // The second entrant is the user in whose name the conversations are held.
    std::vector entrants{Entrant("1"), Entrant("2")};
    for (ArenaRegistration& entrant : entrants) {
        entrant.avatar.clear();
        entrant.infoPlayer = {{{90001, 1, 9, 1, 0}}, {{61001, "", 1, 1, 9, 0}}, {}, {}, {{0, 1, 3, 1, 0}}};
    }
    return entrants;
}

/// Every request that the client has, by name, with what becomes of its reply. The user is "2".
std::map<std::string, Action> Conversations(TestGame& game)
{
    // The results are dropped. The calls are there to run the code that works on a player's team,
    // avatar and country with whatever the reply contained.
    const auto rate = [](const PlayerInfomation& player) {
        RandomGenerator random;
        TeamPowerWithDrawnRunes(player.Team(), player.Units(), random);
        Addresses::AvatarDownload(player.avatar);
        Addresses::Flag(player.country);
    };
    // Makes an action that calls `send` anew each time, so every run sends a fresh request. The
    // game is held by reference, so the actions must not outlive it.
    const auto ask = [&game](auto send) { return [&game, send] { Ask(game, send()); }; };
    const auto download = [&game] {
        const WebRequest request = Web::Get(Addresses::Flag("UA"));
        // Lets the game run on so that the reply can arrive before its bytes are read as an image.
        game.Steps(2);
        SpriteRef::FromImageBytes(request.Text());
    };
    const PVPFormationHistory team{{"90001", "61001"}, {9, 9}};
    const BattleReport battle{{.rank = "2", .idUser = "2"}, {.rank = "1", .name = "King 1"}, team, team, false};
    return {
        {"GetVersion", ask(GetVersion)},
        {"GetUserPVP",
         [&game, rate] {
             // A reply that could not be read ends here, and only a real player goes on to be
             // rated.
             if (const auto player = Ask(game, GetUserPVP("2")))
                 rate(*player);
         }},
        {"GetCompetitor",
         [&game, rate] {
             if (const auto players = Ask(game, GetCompetitor("2")))
                 std::ranges::for_each(*players, rate);
         }},
        {"GetUserData",
         [&game] {
             // Restore puts the save into the game's state, which the reply target inspects
             // afterwards.
             if (const auto save = Ask(game, GetUserData("2")))
                 save->Restore();
         }},
        {"Battle", [&game, battle] { Complete(game, ReportBattle(battle)); }},
        {"ChangeRank", ask([] { return ChangeRank("1", 2, 1); })},
        {"CreateUserData", ask([] { return CreateUserData("2"); })},
        {"CreateUserPVPData", ask([] { return CreateUserPVPData(SmallFounders().front()); })},
        {"GetAvatarBot", ask(GetAvatarBot)},
        {"GetDate", ask(GetDate)},
        {"GetRewardUser", ask([] { return GetRewardUser("2"); })},
        {"GetTop", ask([] { return GetTop(20); })},
        {"HistoryUser", ask([] { return HistoryUser("2"); })},
        {"LookUpLocation", ask(LookUpLocation)},
        {"MakeBattle", ask([] { return MakeBattle("2"); })},
        {"Picture", download},
        {"ResetEnergy", ask([] { return ResetEnergy("2"); })},
        {"SetFormationPVP",
         ask([] { return SetFormationPVP("2", 9, Record::ToText(Entrant("2").teamFormation), "1"); })},
        {"SetUserData", ask([] { return SetUserData("2"); })},
        {"SetUserDataPVP", ask([] { return SetUserDataPVP("2"); })},
    };
}

// One request and its reply. A conversation that sends several requests leaves several of these
// under the same name.
struct Overheard {
    std::string conversation;
    HttpRequest request;
    std::string reply;
};

/// Holds all conversations with a sound server.
std::vector<Overheard> Overhear(TestGame& game)
{
    const TemporaryFolder folder;
    server::StandInServer standIn(folder.Path(), SmallFounders);
    std::vector<Overheard> heard;
    for (const auto& conversation : Conversations(game)) {
        // The handler refers to `heard` and `standIn`, which end with this function, so the former
        // handler is put back after each conversation.
        const HttpHandler usual = Web::SetLocalHandler([&](const HttpRequest& request) {
            // The exchange is stored first, and the client is then given a copy of the stored
            // reply, so the seed is exactly what the client read.
            return HttpReply{
                .body = heard.emplace_back(Overheard{conversation.first, request, standIn.Handle(request).body}).reply};
        });
        conversation.second();
        Web::SetLocalHandler(usual);
    }
    return heard;
}

std::vector<std::string> SoundReplies(TestGame& game)
{
    std::vector<std::string> seeds;
    for (const Overheard& heard : Overhear(game))
        seeds.push_back(heard.conversation + ' ' + heard.reply);
    return seeds;
}

/// "CONVERSATION REPLY", for the code that reads that reply.
class ReplyTarget final : public FuzzTarget {
public:
    ReplyTarget() { TestGame::Make(R"({ "EventManager": {} })"); }

private:
    std::vector<std::string> Seeds() override { return SoundReplies(game); }

    void Run(std::string_view input) override
    {
        // Cut takes the name off the front, which leaves the reply in `input`. A name that is not
        // known makes the input meaningless, so it is skipped.
        const auto conversation = conversations.find(Cut(input, ' '));
        if (conversation == conversations.end())
            return;
        GameStatic::Reset();
        // However many requests the conversation sends, each gets this same reply. The handler
        // keeps its own copy, because it stays in place after this run.
        Web::SetLocalHandler([reply = std::string(input)](const HttpRequest&) { return HttpReply{.body = reply}; });
        conversation->second();

        // Only this conversation replaces the player's state, so here the restored state must also
        // survive being saved and loaded. The Reset in between keeps old values from hiding a
        // loss.
        if (conversation->first == "GetUserData") {
            const UserSaveData restored = UserSaveData::Capture();
            DataManager::SaveGame();
            DataManager::SaveTutorial();
            GameStatic::Reset();
            DataManager::LoadGame();
            Promise(UserSaveData::Capture() == restored, "a restored cloud save can be stored");
        }
    }

    TestGame game;
    // Declared after `game`, which its actions refer to, so it is built later and destroyed
    // earlier.
    std::map<std::string, Action> conversations = Conversations(game);
};

/// "ACTION REPLY", for the arena's screens: they are opened one by one, and their texts are laid out.
class ArenaScreenTarget final : public FuzzTarget {
public:
    ArenaScreenTarget()
    {
        // If a name was heard more than once, the last reply stays.
        for (const Overheard& heard : Overhear(visitor.game))
            soundReplies[heard.conversation] = heard.reply;
        // Answers by the name of the request's first field, taken from the body of a POST and
        // otherwise from the query. A request without fields, or with a name that has no reply,
        // gets an empty body.
        Web::SetLocalHandler([this](const HttpRequest& request) {
            const Form fields = DecodeForm(request.method == "POST" ? request.body : request.query);
            return HttpReply{.body = fields.empty() ? "" : replies[fields.front().first]};
        });
    }

private:
    std::vector<std::string> Seeds() override
    {
        std::vector<std::string> seeds;
        for (const char* action :
             {"GetVersion", "GetUserPVP", "GetCompetitor", "HistoryUser", "GetTop", "GetRewardUser"})
            seeds.push_back(fmt::format("{} {}", action, soundReplies.at(action)));
        return seeds;
    }

    void Run(std::string_view input) override
    {
        // Every run starts from the sound replies and replaces one, so the other screens still
        // open and the changes of earlier runs are gone.
        replies = soundReplies;
        const std::string action = Cut(input, ' ');
        replies[action] = input;
        // Starts again from a new map, so dialogs that the last run left open do not carry over.
        visitor.game.LoadScene("map");
        for (const char* operation :
             {"OnClickPVP", "ShowPlayerInfo", "OpenHeroSelection", "OpenSoldierSelection", "ClickChoiceOpponent",
              "ShowHistoryDialog", "ShowTopRank", "OpenRewardRankDialog", "Reward"})
            Operate(operation);
    }

    /// Not through the pointer, which would mean waiting for curtains and dialogs.
    void Operate(const char* operation)
    {
        // Remembered while it can be found, so that it can be shown again when another screen has
        // taken its place.
        if (const Ref<SceneObject> lobby = World::Current().FindNamed("ArenaLobby"))
            seenLobby = lobby;
        std::vector<Ref<Button>> buttons = Driver::FindButtons({operation});
        // The button may belong to the hidden lobby, so the lobby is shown and the search made
        // once more. If that fails too, the reply has kept this screen from opening, and the step
        // is skipped.
        if (buttons.empty() && seenLobby) {
            seenLobby->SetActive(true);
            buttons = Driver::FindButtons({operation});
        }
        if (buttons.empty())
            return;
        buttons.front()->OnClick();
        visitor.Settle();
        // The size is not used. Asking for it makes each visible text lay itself out with the
        // words from the reply.
        for (const Ref<Text>& text : Driver::VisibleTexts())
            text->ContentSize();
    }

    ArenaVisitor visitor{"2"};
    Ref<SceneObject> seenLobby;
    std::map<std::string, std::string> soundReplies;
    std::map<std::string, std::string> replies;
};

/// Lines of "METHOD PATH FIELDS" for a new stand-in server.
class RequestTarget final : public FuzzTarget {
public:
    RequestTarget() { TestGame::Make(R"({ "EventManager": {} })"); }

private:
    std::vector<std::string> Seeds() override
    {
        std::vector<std::string> seeds{"GET /pictures/0123456789abcdef/picture \n"};
        for (const Overheard& heard : Overhear(game)) {
            const HttpRequest& request = heard.request;
            // The fields are written unescaped, in one place for both GET and POST, so that a
            // fuzzer works on plain text. Run sorts them back by method.
            seeds.push_back(
                fmt::format("{} {} {}\n", request.method, request.path, UnescapeUrl(request.query + request.body)));
        }
        return seeds;
    }

    void Run(std::string_view input) override
    {
        // A new folder and server for each run, so the result depends on this input alone.
        const TemporaryFolder folder;
        server::StandInServer standIn(folder.Path(), SmallFounders);
        while (!input.empty()) {
            HttpRequest request;
            // "POST /a x=1" puts "x=1" into the body, while with any other method it goes into the
            // query. Missing parts come out empty.
            request.method = Cut(input, ' ');
            request.path = Cut(input, ' ');
            (request.method == "POST" ? request.body : request.query) = Cut(input, '\n');
            // Refusing a request is fine. A status of 500 or more means that the server itself
            // failed.
            Promise(standIn.Handle(request).status < 500, "no request makes the server fail");
        }

        // From here on the client's own code reads from the server whatever state the requests
        // have left in it.
        Web::SetLocalHandler([&standIn](const HttpRequest& request) { return standIn.Handle(request); });
        const Reply<TopRank> top = Ask(game, GetTop(100));
        Promise(static_cast<bool>(top), "the ranking can be read");
        // The counter rises before each comparison, so the players must come as 1, 2, 3 and so on,
        // without a gap or a repeat.
        for (int rank = 0; const PlayerInfomation& player : top->topRank)
            Promise(player.Rank() == ++rank && player.idUser.empty(), "ranks have no gaps, and ids stay secret");
        // The competitors and the saved data must merely not fail, while the history and the user
        // must be there: "2" is a founder, and no request may make that player unreadable.
        Promise(!Ask(game, GetCompetitor("2")).Failed() && Ask(game, HistoryUser("2")) && Ask(game, GetUserPVP("2")) &&
                    !Ask(game, GetUserData("2")).Failed(),
                "clients can read what the server has taken");
        // The handler refers to `standIn`, which ends with this run.
        Web::SetLocalHandler({});
    }

    TestGame game;
};

} // namespace

std::unique_ptr<FuzzTarget> MakeReplyTarget()
{
    return std::make_unique<ReplyTarget>();
}

std::unique_ptr<FuzzTarget> MakeArenaScreenTarget()
{
    return std::make_unique<ArenaScreenTarget>();
}

std::unique_ptr<FuzzTarget> MakeRequestTarget()
{
    return std::make_unique<RequestTarget>();
}

} // namespace qv
