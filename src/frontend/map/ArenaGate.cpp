/*
 * Checks a press of the arena button in two stages. OnClickPVP first tests what the device knows:
 * the kind of sign-in, the player's file and the stages won. Only then is the server asked, by
 * GetVersion for the state of the arena and, if that lets the player pass, by GetPlayerPVPInfor
 * for the player. A refusal ends in a toast, a success in one of two dialogs.
 */
#include "arena/protocol/GameServer.h"
#include "arena/protocol/WaitingOverlay.h"
#include "core/Utils.h"
#include "engine/Engine.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "frontend/Clicks.h"
#include "frontend/title/LoginKind.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr int kStagesToWin = 20;
constexpr int kWideToast = 780;

bool HasWonEnoughStages()
{
    // Looks at entries 0 to 19 alone; a level of 0 in one of them refuses, however far later
    // stages have come.
    const auto first = GameStatic::StagePrefs.begin();
    return std::all_of(first, first + kStagesToWin, [](const StagePrefs& stage) { return stage.level != 0; });
}

void ShowNetworkFailure()
{
    Utils::ShowToast(Localization::Get(GameServer::kNetworkFailureKey), kWideToast);
}

/// The map's arena button. It lets in a signed-in player who has come far enough, if the server says that the arena
/// is open to this version: a newcomer to the registration, anyone else to the lobby.
class ArenaGate final : public Component {
public:
    static void Describe(Schema<ArenaGate>& schema)
    {
        schema.Required("Loading", &ArenaGate::Loading)
            .Required("_dialogEnterName", &ArenaGate::_dialogEnterName)
            .Required("Dialog_PVP", &ArenaGate::Dialog_PVP)
            .Operation("OnClickPVP", &ArenaGate::OnClickPVP);
    }

private:
    void OnClickPVP()
    {
        const LoginKind login = StoredLogin();
        const bool signedIn = login == LoginKind::SocialNetwork || login == LoginKind::GameService;
        if (!signedIn || GameStatic::_myFile.empty())
            Utils::ShowToast(Localization::Get("arenaSignInFirst"), 700);
        else if (!HasWonEnoughStages())
            Utils::ShowToast(Localization::Get("arenaWinStagesFirst"), 480);
        else
            StartRoutine(GetVersion());
        PlayClick();
    }

    Routine GetVersion()
    {
        // Held by the coroutine, so it lasts across the co_await and ends with whichever branch is
        // taken.
        const WaitingOverlay overlay(Loading);
        auto version = GameServer::GetVersion();
        co_await version;
        if (!version)
            ShowNetworkFailure();
        else if (version->isOpen != 1)
            Utils::ShowToast(version->Message, 880);
        else if (version->AndroidVersion != Engine::Version())
            Utils::ShowToast(Localization::Format("arenaUpdateFirst", version->AndroidVersion), kWideToast);
        else
            StartRoutine(GetPlayerPVPInfor(GameStatic::_myFile));
    }

    // The id is taken by value, as the coroutine must own it while it waits.
    Routine GetPlayerPVPInfor(std::string userID)
    {
        const WaitingOverlay overlay(Loading);
        auto player = GameServer::GetUserPVP(userID);
        co_await player;
        // A failed request and an answer without a player differ here: the latter means a
        // newcomer, who gets _dialogEnterName.
        if (player.Failed())
            ShowNetworkFailure();
        else
            (player ? Dialog_PVP : _dialogEnterName)->SetActive(true);
    }

    TemplateRef Loading;
    Ref<SceneObject> _dialogEnterName;
    Ref<SceneObject> Dialog_PVP;
};

} // namespace

REGISTER_COMPONENT(ArenaGate);

} // namespace qv
