/*
 * Runs the arena's lobby, from fetching its data to opening its sub-dialogs. Showing the screen
 * starts a routine that fills the opponent cards, then stores the player's record and energy, then
 * the history. A click on a card goes up to the parent dialog, which hands the card's record to
 * the opponent dialog. The energy in GameStatic gates both that click and the refill, and a refill
 * ends by starting the same load again.
 */
#include "arena/ArenaSession.h"
#include "arena/lobby/Dialog_PVPInfo.h"
#include "arena/lobby/PlayerPlate.h"
#include "arena/protocol/GameServer.h"
#include "arena/protocol/WaitingOverlay.h"
#include "arena/team/DialogPlayerTeamInfo.h"
#include "arena/team/TeamPower.h"
#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr int kRefillToastWidth = 560;

/// A card of the lobby: the player's own, or an opponent's.
class InforPlayerPVP final : public PlayerPlate {
public:
    static void Describe(Schema<InforPlayerPVP>& schema)
    {
        schema.Base<PlayerPlate>()
            .Required("_txtLevel", &InforPlayerPVP::_txtLevel)
            .Operation("ClickChoiceOpponent", &InforPlayerPVP::ClickChoiceOpponent);
    }

    void SettingInfoPlayer(const PlayerInfomation& player)
    {
        // Kept as a copy, since GetCompetitorInRank passes a local that is gone by the time the
        // card is clicked.
        _playerPVPInfo = player;
        Show(player);
        // Goes through Power(), so a text that does not parse appears here as 0, while the plate's
        // own power label shows the text itself.
        _txtLevel->SetText(Localization::Format("arenaPowerLine", std::to_string(player.Power())));
    }

private:
    void ClickChoiceOpponent();

    Ref<Text> _txtLevel;
    PlayerInfomation _playerPVPInfo;
};

/// The arena's lobby. Each time it is shown it loads the opponents, the player's record and the history, in that
/// order; a request that fails leaves its part of the screen as it was.
class Dialog_PVP final : public ArenaDialog {
public:
    static void Describe(Schema<Dialog_PVP>& schema)
    {
        schema.Base<ArenaDialog>()
            .Required("infoOpponent", &Dialog_PVP::infoOpponent)
            .Required("infoPlayer", &Dialog_PVP::infoPlayer)
            .Required("_dialogInfoOpponent", &Dialog_PVP::_dialogInfoOpponent)
            .Required("_dialogInfoPlayer", &Dialog_PVP::_dialogInfoPlayer)
            .Required("_dialogPVPHistory", &Dialog_PVP::_dialogPVPHistory)
            .Required("_dialogPVPRank", &Dialog_PVP::_dialogPVPRank)
            .Required("_dialogPVPShop", &Dialog_PVP::_dialogPVPShop)
            .Required("btnTeamSetting", &Dialog_PVP::btnTeamSetting)
            .Required("_dialogLoading", &Dialog_PVP::_dialogLoading)
            .Required("_txtEnergy", &Dialog_PVP::_txtEnergy)
            .Required("_txtHorno", &Dialog_PVP::_txtHorno)
            .Operation("ShowPlayerInfo", &Dialog_PVP::ShowPlayerInfo)
            .Operation("ShowHistoryDialog", &Dialog_PVP::ShowHistoryDialog)
            .Operation("ShowTopRank", &Dialog_PVP::ShowTopRank)
            .Operation("ShowShopPVP", &Dialog_PVP::ShowShopPVP)
            .Operation("ResetEnergyUser", &Dialog_PVP::ResetEnergyUser);
    }

    void OnCreate() override
    {
        // Stays hidden until GetPlayerPVPInfor has stored the player's team; the cards below wait
        // likewise for GetCompetitorInRank.
        btnTeamSetting->SetActive(false);
        for (const Ref<InforPlayerPVP> card : infoOpponent)
            card->Object().SetActive(false);
    }

    void OnEnable() override { StartRoutine(GetDataPVP()); }

    void ShowOpponentInfo(const PlayerInfomation& opponent)
    {
        Open(_dialogInfoOpponent->Object());
        _dialogInfoOpponent->MakeContentDialog(opponent);
    }

private:
    Routine GetDataPVP()
    {
        // Lives in the routine's frame, so it spans all three awaits.
        const WaitingOverlay overlay(_dialogLoading);
        const std::string& userID = GameStatic::_myFile;
        std::array loads{GetCompetitorInRank(userID), GetPlayerPVPInfor(userID), GetPlayerPVPHistory(userID)};
        for (Routine& load : loads)
            co_await load;
    }

    // Takes the id by value, so that the coroutine's frame holds its own copy across co_await.
    Routine GetCompetitorInRank(std::string userID)
    {
        auto opponents = GameServer::GetCompetitor(userID);
        co_await opponents;
        if (!opponents)
            co_return;
        // The shorter list sets the count. With 3 opponents and 5 cards, cards 0 to 2 are switched
        // on and filled and the others are not touched; with 7 opponents, the last 2 are left out.
        for (size_t i = 0; i < std::min(opponents->size(), infoOpponent.size()); ++i) {
            // The card, the opponent detail, the battle and its report all show the power that the game draws.
            PlayerInfomation opponent = (*opponents)[i];
            opponent.power = std::to_string(OpponentPower(opponent));
            infoOpponent[i]->Object().SetActive(true);
            infoOpponent[i]->SettingInfoPlayer(opponent);
        }
    }

    Routine GetPlayerPVPInfor(std::string userID)
    {
        auto player = GameServer::GetUserPVP(userID);
        co_await player;
        if (!player)
            co_return;
        // StartBattlePVP and ResetEnergyUser go no further than their checks while this record is
        // absent.
        ArenaSession::_playerInfoPVP = *player;
        ArenaSession::_myTeamFormation = player->Team();
        // Must precede the label below, which reads it back. Energy that does not parse becomes 0,
        // which blocks attacks.
        GameStatic::PVPEnergy = player->Energy();
        infoPlayer->SettingInfoPlayer(*player);
        _txtEnergy->SetText(Localization::Format("arenaChances", std::to_string(GameStatic::PVPEnergy)));
        _txtHorno->SetNumber(GameStatic::PVPCoin);
        btnTeamSetting->SetActive(true);
    }

    static Routine GetPlayerPVPHistory(std::string userID)
    {
        auto history = GameServer::HistoryUser(userID);
        co_await history;
        if (history)
            ArenaSession::_pvpHistory = *history;
    }

    void Open(SceneObject& dialog)
    {
        PlayClick();
        SwitchTo(dialog);
    }

    void ShowPlayerInfo()
    {
        Open(_dialogInfoPlayer->Object());
        _dialogInfoPlayer->MakeContentDialog(ArenaSession::_playerInfoPVP.value());
    }

    void ShowHistoryDialog() { Open(*_dialogPVPHistory); }
    void ShowTopRank() { Open(*_dialogPVPRank); }
    void ShowShopPVP() { Open(*_dialogPVPShop); }

    void ResetEnergyUser()
    {
        PlayClick();
        // The order decides the answer: with 5 attacks left the toast appears whatever the
        // diamonds; with 3 left, too few diamonds end in a log line. Only after both is the record
        // looked at, for the id that the request needs.
        if (GameStatic::PVPEnergy >= kFullEnergy)
            Utils::ShowToast(Localization::Get("arenaChancesFull"), kRefillToastWidth);
        else if (GameStatic::Diamond() < GameServer::kResetEnergyPrice)
            Log::Debug("Thong bao thieu tien");
        else if (ArenaSession::_playerInfoPVP)
            StartRoutine(ResetEnergy(ArenaSession::_playerInfoPVP->idUser));
    }

    // The id comes from the record in ArenaSession, which a load may replace during the wait, so
    // the routine keeps its own copy.
    Routine ResetEnergy(std::string userID)
    {
        const WaitingOverlay overlay(_dialogLoading);
        auto refill = GameServer::ResetEnergy(userID);
        co_await refill;
        // Started, not awaited, so the load runs on its own with its own overlay. The new energy
        // is not counted up here but read from the record that this load fetches.
        StartRoutine(GetDataPVP());
    }

    std::vector<Ref<InforPlayerPVP>> infoOpponent;
    Ref<InforPlayerPVP> infoPlayer;
    Ref<Dialog_PVPInfo> _dialogInfoOpponent;
    Ref<DialogPlayerTeamInfo> _dialogInfoPlayer;
    Ref<SceneObject> _dialogPVPHistory;
    Ref<SceneObject> _dialogPVPRank;
    Ref<SceneObject> _dialogPVPShop;
    Ref<SceneObject> btnTeamSetting;
    TemplateRef _dialogLoading;
    Ref<Text> _txtEnergy;
    Ref<Text> _txtHorno;
};

// Defined below Dialog_PVP because it calls a method of that class, which has to be complete here.
void InforPlayerPVP::ClickChoiceOpponent()
{
    if (GameStatic::PVPEnergy < 1)
        Log::Debug("Thong bao het nang luong roi");
    else
        Object().GetComponentInParent<Dialog_PVP>()->ShowOpponentInfo(_playerPVPInfo);
}

/// Keeps its object's text at the player's diamonds, which the arena's screens hide on the world map.
class DiamondCounter final : public Component {
public:
    // Reading the count at each update spares the code that changes the diamonds from notifying
    // this label.
    void OnUpdate() override { GetComponent<Text>()->SetNumber(GameStatic::Diamond()); }
};

} // namespace

REGISTER_COMPONENT(InforPlayerPVP);
REGISTER_COMPONENT(Dialog_PVP);
REGISTER_COMPONENT(DiamondCounter);

} // namespace qv
