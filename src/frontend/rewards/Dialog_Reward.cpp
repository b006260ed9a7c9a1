#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "frontend/dialogs/SlidingDialog.h"
#include "frontend/rewards/CardDeal.h"
#include "frontend/rewards/Dialog_View.h"
#include "frontend/rewards/RewardCard.h"
#include "platform/Platform.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr int kClaimAllPrice = 100;
/// From the turning of a card until its reward shows.
constexpr float kRevealDelay = 0.6f;
constexpr float kShuffleMoveTime = 0.5f;

/// In a toast rather than a window of its own, which would stack a third title over the cards and their reward view.
void Tell(std::string_view english, std::string_view vietnamese)
{
    Utils::ShowToast(Localization::BySystemLanguage(english, vietnamese));
}

/// The card game after a victory: one card is free, one more can be had for a video, and the rest for diamonds.
class Dialog_Reward final : public SlidingDialog {
public:
    static void Describe(Schema<Dialog_Reward>& schema)
    {
        schema.Base<SlidingDialog>()
            .Required("cards", &Dialog_Reward::cards)
            .Required("btnClaimAll", &Dialog_Reward::btnClaimAll)
            .Required("words", &Dialog_Reward::words)
            .Required("gatherAt", &Dialog_Reward::gatherAt)
            .Required("slotsX", &Dialog_Reward::slotsX)
            .Operation("OnClickCardOpen", &Dialog_Reward::OnClickCardOpen)
            .Operation("OnClickClaimAll", &Dialog_Reward::OnClickClaimAll)
            .Operation("OnClickExit", &Dialog_Reward::OnClickClose);
    }

    void OnEnable() override
    {
        SlidingDialog::OnEnable();
        SetCardsClickable(false);
        SetCanExit(false);
        _keeps = {};
        videoOffered = false;
        ShowHint();

        const int stage = GameStatic::curStageNum;
        const CardDeal deal = DealCards(stage, GameStatic::StagePrefs.at(stage).level == 0);
        for (size_t i = 0; i < cards.size(); ++i)
            cards[i]->Deal(deal[i]);
        StartRoutine(Shuffle());
    }

    void OnClickClose() override
    {
        if (_canExit) {
            CloseDialog();
            DataManager::SaveGame();
        }
    }

private:
    Routine Shuffle()
    {
        co_await Seconds(3);
        for (const Ref<RewardCard>& card : cards)
            card->TurnDown();
        co_await Seconds(2);
        for (const Ref<RewardCard>& card : cards)
            Tweens::AnchoredMove(*this, card->Object(), gatherAt, kShuffleMoveTime);
        co_await Seconds(1.5f);
        std::vector<float> freeSlots(slotsX.begin(), slotsX.end());
        for (const Ref<RewardCard>& card : cards)
            Tweens::AnchoredMoveX(*this, card->Object(), DrawFrom(freeSlots), kShuffleMoveTime);
        co_await Seconds(1);
        SetCardsClickable(true);
    }

    void OnClickCardOpen(int idxCard)
    {
        PlayClick();
        // A card that has been paid is spent, also for a video.
        if (_keeps.at(idxCard))
            return;
        if (!isReward)
            Pick(idxCard);
        else if (!std::exchange(isRewardVideo, true))
            PickForVideo(idxCard);
    }

    void PickForVideo(int idxCard)
    {
        AdvertNetwork& network = Platform::Current().secondNetwork;
        if (!network.IsVideoAvailable()) {
            Tell("Faild to load ads! Please try again later!", "Không thể nhận video. Xin quay lại sau!");
            SetVideoOffers(false);
            return;
        }
        network.ShowVideo(*this, [this, idxCard](AdvertNetwork::Result result) {
            if (result != AdvertNetwork::Result::Completed) {
                Tell("Not completed Ads! Please try again!", "Không hoàn thành Video! Xin thử lại!");
                SetVideoOffers(false);
                return;
            }
            Tell("Open new card successfully!", "Bạn có cơ hội nhận thêm phần thưởng từ một thẻ bài mới!");
            ++GameStatic::TrackingDailyVideoWatched;
            Pick(idxCard);
        });
    }

    void Pick(int idxCard)
    {
        // Claim All may have paid it while its video played.
        if (std::exchange(_keeps.at(idxCard), true))
            return;
        SetCardsClickable(false);
        Invoke(kRevealDelay, [this, idxCard, prize = cards.at(idxCard)->Take()] {
            cards.at(idxCard)->ShowPrize();
            Dialog_View::Show(prize);
            SetVideoOffers(!isReward && Platform::Current().secondNetwork.IsVideoAvailable());
            isReward = true;
            SetCanExit(true);
            ShowHint();
        });
        // What a card pays is saved as it is paid, not only when the window closes.
        DataManager::SaveGame();
    }

    void OnClickClaimAll()
    {
        PlayClick();
        if (_canClaimAll)
            return;
        if (GameStatic::Diamond() < kClaimAllPrice) {
            Utils::ShowToast(Localization::Get("tooFewDiamonds"));
            return;
        }
        _canClaimAll = true;
        GameStatic::SetDiamond(GameStatic::Diamond() - kClaimAllPrice);
        btnClaimAll->SetActive(false);
        ShowHint();

        std::array<GameStruct::CardRerward, kCardCount> prizes;
        for (size_t i = 0; i < cards.size(); ++i) {
            if (!std::exchange(_keeps[i], true)) {
                prizes[i] = cards[i]->Take();
                Invoke(kRevealDelay, [card = cards[i]] { card->ShowPrize(); });
            }
        }
        // Every card is paid now: none is left to offer for a video.
        SetVideoOffers(false);
        Dialog_View::Show(prizes);
        DataManager::SaveGame();
    }

    void SetCanExit(bool canExit)
    {
        _canExit = canExit;
        btnClaimAll->SetActive(canExit && !_canClaimAll);
    }

    void SetCardsClickable(bool clickable)
    {
        for (const Ref<RewardCard>& card : cards)
            card->SetClickable(clickable);
    }

    void SetVideoOffers(bool offered)
    {
        videoOffered = offered;
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i]->SetVideoOffer(offered && !_keeps[i]);
            cards[i]->SetClickable(offered && !_keeps[i]);
        }
        ShowHint();
    }

    /// Tells the player what the cards still offer.
    void ShowHint()
    {
        if (!isReward)
            words->SetKey("cardsWords");
        else if (_canClaimAll)
            words->SetKey("cardsAllTaken");
        else
            words->SetKey(videoOffered ? "cardsVideo" : "cardsRest");
    }

    std::array<Ref<RewardCard>, kCardCount> cards;
    Ref<SceneObject> btnClaimAll;
    Ref<Text> words;
    /// Where the cards are stacked, and the places to which they are dealt from there.
    Vec2 gatherAt;
    std::array<float, kCardCount> slotsX{};

    /// The cards that have been picked.
    std::array<bool, kCardCount> _keeps{};
    bool _canExit = false;
    // Which of the three ways to a card have been used: the free pick, the one try at a video, and Claim All.
    bool isReward = false;
    bool isRewardVideo = false;
    bool _canClaimAll = false;
    bool videoOffered = false;
};

} // namespace

REGISTER_COMPONENT(Dialog_Reward);

} // namespace qv
