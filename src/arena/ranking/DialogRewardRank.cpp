/*
 * Shows whether a daily rank reward is waiting, and claims it through the server. Each opening
 * reloads the player's record, and OfferReward sets the button, the glow and isCanReward together
 * from it. A tap runs Reward, which asks GetRewardUser for the rank to pay; CheckRewardForUser
 * then finds the band, adds the amounts to GameStatic and saves. The button changes to its
 * collected look only after the server has named a rank.
 */
#include "arena/ArenaSession.h"
#include "arena/lobby/ArenaDialog.h"
#include "arena/lobby/PlayerPlate.h"
#include "arena/protocol/GameServer.h"
#include "arena/protocol/WaitingOverlay.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "frontend/rewards/Dialog_View.h"
#include "state/Constant.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr int kToastWidth = 680;
constexpr float kGlowTurn = 359;

/// The daily reward of the ranks from `from` down to the next band.
struct RankBand {
    static void Describe(Schema<RankBand>& schema)
    {
        schema.Required("from", &RankBand::from)
            .Required("diamonds", &RankBand::diamonds)
            .Required("coins", &RankBand::coins);
    }

    int from = 0;
    int diamonds = 0;
    int coins = 0;
};

/// Pays the daily reward for the player's rank. The server alone decides whether one is due, and for which rank.
class DialogRewardRank final : public ArenaDialog {
public:
    static void Describe(Schema<DialogRewardRank>& schema)
    {
        schema.Base<ArenaDialog>()
            .Required("bands", &DialogRewardRank::bands)
            .Required("_dialogLoading", &DialogRewardRank::_dialogLoading)
            .Required("_btnRankReward", &DialogRewardRank::_btnRankReward)
            .Required("canReward", &DialogRewardRank::canReward)
            .Required("rewarded", &DialogRewardRank::rewarded)
            .Required("_lightAfter", &DialogRewardRank::_lightAfter)
            .Required("plate", &DialogRewardRank::plate)
            .Required("_dialogPVPView", &DialogRewardRank::_dialogPVPView)
            .Operation("Reward", &DialogRewardRank::Reward)
            .Operation("CheckReward", &DialogRewardRank::CheckReward);
    }

    void OnCreate() override
    {
        // Started once for the life of the dialog; OfferReward only shows and hides the object
        // that turns.
        Tweens::Rotate(*this, *_lightAfter, kGlowTurn, 1).SetEase(Ease::Linear).Loops(Tween::kForever);
    }

    void OnEnable() override { CheckReward(); }

    /// Reads the player's record again; the dialog does so itself each time it opens.
    void CheckReward()
    {
        // Ends a reload that is still running, so an older one cannot set the button after a newer
        // one, and its waiting overlay goes with it.
        filling.Stop();
        filling = StartRoutine(CheckRankReward());
    }

private:
    /// The claim button waits for the record, and the record for the player's picture.
    Routine CheckRankReward()
    {
        const WaitingOverlay busy(_dialogLoading);
        Routine record = plate->SetUpPlayerInfoAfterPicture();
        co_await record;
        // Without a record there is nothing to claim, and the test before the arrow keeps an empty
        // optional from being read.
        OfferReward(ArenaSession::_playerInfoPVP && ArenaSession::_playerInfoPVP->IsRewardWaiting());
    }

    void OfferReward(bool waiting)
    {
        isCanReward = waiting;
        _btnRankReward->sprite = waiting ? canReward : rewarded;
        _lightAfter->SetActive(waiting);
    }

    void Reward()
    {
        if (!isCanReward) {
            SoundManager::Play(Constant::SFX_ERROR);
            Utils::ShowToast(Localization::Get("arenaRewardLater"), kToastWidth);
            return;
        }
        SoundManager::Play(Constant::SFX_CoinDrop);
        const PlayerInfomation& player = ArenaSession::_playerInfoPVP.value();
        if (player.RankReward() != 0)
            StartRoutine(GetRewardInRank(player.idUser));
    }

    // Takes the id by value, because the routine runs on after Reward has returned and its
    // reference to the session's record is gone.
    Routine GetRewardInRank(std::string userID)
    {
        const WaitingOverlay overlay(_dialogLoading);
        auto rank = GameServer::GetRewardUser(userID);
        co_await rank;
        // On Nothing or a failure nothing is paid, and the button stays as it was.
        if (rank)
            CheckRewardForUser(*rank);
    }

    void CheckRewardForUser(int rank)
    {
        const Ref<Dialog_View> view = Instantiate(_dialogPVPView, &Object())->GetComponent<Dialog_View>();
        // Finds the first band that starts below this rank in the table; the one before it holds
        // the rank. With bands from 1, 2 and 4, rank 3 stops at 4 and takes 2, while rank 4 takes
        // 4. This needs "from" in ascending order. A rank smaller than the first "from" pays
        // nothing.
        const auto nextBand = std::ranges::upper_bound(bands, rank, {}, &RankBand::from);
        if (nextBand != bands.begin()) {
            const RankBand& band = *std::prev(nextBand);
            view->SettingPVPView(band.diamonds, band.coins);
            GameStatic::SetDiamond(GameStatic::Diamond() + band.diamonds);
            GameStatic::PVPCoin += band.coins;
            // The server will not pay it again.
            DataManager::SaveGame();
        }
        Rewarded();
    }

    /// The collected look: nothing more to claim.
    void Rewarded() { OfferReward(false); }

    /// The best ranks first.
    std::vector<RankBand> bands;
    TemplateRef _dialogLoading;
    Ref<Image> _btnRankReward;
    SpriteRef canReward;
    SpriteRef rewarded;
    Ref<SceneObject> _lightAfter;
    Ref<PlayerPlate> plate;
    TemplateRef _dialogPVPView;

    bool isCanReward = false;
    RoutineHandle filling;
};

} // namespace

REGISTER_COMPONENT(DialogRewardRank);

} // namespace qv
