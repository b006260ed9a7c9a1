/*
 * Keeps the battle screen in step with the game through events: OnEnable subscribes the handlers,
 * which read the current figures from GameStatic or from the event's parameter and write them to
 * texts and fills. The groups stay hidden from OnCreate until the START event, which also lays out
 * the skill row and begins the squad countdown. That countdown and the hero's revival both run
 * through RunTimer and are held in routineNewTurn and ctReborn, so a path that acts early stops
 * its handle first. The END event goes to OnGameWined in UIManagerResult.cpp, which stops both.
 */
#include "battle/hud/UIManager.h"

#include "battle/CameraManager.h"
#include "battle/GameManager.h"
#include "battle/hud/BagButtons.h"
#include "core/CoroutineUtils.h"
#include "core/EventManager.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/Dialog_Mission.h"
#include "missions/MissionKind.h"
#include "missions/Missions.h"
#include "platform/Platform.h"
#include "services/AdsController.h"
#include "state/Constant.h"
#include "state/Formula.h"
#include "state/GameStatic.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr float kRebornTime = 30;
constexpr float kWarningTime = 0.5f;
constexpr Color kDeadTint{0.5f, 0.5f, 0.5f, 1};

// The row of skill buttons, from the lower right corner, and the bag above it.
constexpr float kFirstSlotX = -47;
constexpr float kSlotWidth = 88;
constexpr float kSlotY = 50;
constexpr float kSlotRiseTime = 0.5f;
constexpr Vec2 kBagPosition{-50, 50};
constexpr Vec2 kBagListPosition{-50, 20};
constexpr float kRowHeight = 90;

const HeroPrefs& SelectedHero()
{
    return GameStatic::HeroPrefs.at(GameStatic::heroSelected);
}

/// Moves a fill by `change` over `time` seconds, in steps of 1 / `time` seconds.
Routine RunTimer(Ref<Image> image, float change, float time, Action finish)
{
    // With a time of 30 and a change of -1, the interval is 1/30 second and the step -1/900, so
    // some 900 steps add up to the whole change. A longer timer thus moves in finer and more
    // frequent steps.
    const float interval = 1 / time;
    const float step = change * interval / time;
    return CoroutineUtils::Blink(
        time, interval, [image, step](bool) { image->fillAmount += step; }, std::move(finish));
}

/// Whether the player has any soldier that the castle's next level could bring.
bool IsUnlock()
{
    // At castle level 0 this looks for an unlocked soldier of type 1, at level 1 for one of type
    // 2, and so on.
    return std::ranges::any_of(GameStatic::SoldierPrefs, [](const SoldierPrefs& soldier) {
        return soldier.m_type == GameStatic::levelCampA + 1 && soldier.m_unlock == 1;
    });
}

/// Whether the castle has had as many upgrades as there are soldiers that the objective allows.
bool CheckStatusPackage()
{
    // The pointer is null when the battle has no such objective, and then there is no cap. With
    // three soldiers listed, the cap is reached at castle level 3.
    const BaseMissionType* allowed = GameManager::Instance->CurrentObjective(MissionKind::kOnlyListedSoldiers);
    return allowed && GameStatic::levelCampA >= std::ssize(allowed->arrIDHero);
}

} // namespace

void UIManager::Describe(Schema<UIManager>& schema)
{
    using Self = UIManager;
    schema.Required("dialogGameEnded", &Self::dialogGameEnded)
        .Required("dialogGameWined", &Self::dialogGameWined)
        .Required("dialogReward", &Self::dialogReward)
        .Required("dialogMission", &Self::dialogMission)
        .Required("dialogPause", &Self::dialogPause)
        .Required("dialogTutorial", &Self::dialogTutorial)
        .Required("guiWarning", &Self::guiWarning)
        .Required("groups", &Self::groups)
        .Required("txtGold", &Self::txtGold)
        .Required("txtDiamond", &Self::txtDiamond)
        .Required("txtStage", &Self::txtStage)
        .Required("txtHpCampA", &Self::txtHpCampA)
        .Required("waveText", &Self::waveText)
        .Required("imgFillHpCampA", &Self::imgFillHpCampA)
        .Required("imgFillTurnBase", &Self::imgFillTurnBase)
        .Required("waveProgress", &Self::waveProgress)
        .Required("imgFillHealthPlayer", &Self::imgFillHealthPlayer)
        .Required("imgMaskPlayer", &Self::imgMaskPlayer)
        .Required("imgAvatarPlayer", &Self::imgAvatarPlayer)
        .Required("txtLvlPlayer", &Self::txtLvlPlayer)
        .Required("priceReborn", &Self::priceReborn)
        .Required("imgSkills", &Self::imgSkills)
        .Required("spriteIconSkill", &Self::spriteIconSkill)
        .Required("spriteAvatarPlayer", &Self::spriteAvatarPlayer)
        .Required("transIconSkill", &Self::transIconSkill)
        .Required("transIconSupport", &Self::transIconSupport)
        .Required("transIconBag", &Self::transIconBag)
        .Required("transListBag", &Self::transListBag)
        .Required("btnBag", &Self::btnBag)
        .Required("btnItemBag", &Self::btnItemBag)
        .Operation("OnClickPause", &Self::OnClickPause)
        .Operation("OnClickRebornPlayer", &Self::OnClickRebornPlayer);
}

void UIManager::OnCreate()
{
    UnActiveUI();
    GameStatic::levelCampA = 0;
    // Gold is the capacity that OnGoldValue prints after the slash; what the player has in hand is
    // CurrentGold, which starts at 0.
    GameStatic::Gold = Formula::CalcMaxGoldInGame(0);
    GameStatic::SetCurrentGold(0);
    AdsController::RequestInterstitial();
}

void UIManager::OnEnable()
{
    EventManager::RegisterListener<&UIManager::OnGameStart>(EventID::GameState::START, *this);
    // Despite its name, the handler receives losses too: it takes a parameter of 1 as a win and
    // any other number as a defeat.
    EventManager::RegisterListener<&UIManager::OnGameWined>(EventID::GameState::END, *this);
    EventManager::RegisterListener<&UIManager::OnGoldValue>(EventID::Currency::gold, *this);
    EventManager::RegisterListener<&UIManager::OnDiamondValue>(EventID::Currency::diamond, *this);
    EventManager::RegisterListener<&UIManager::OnHpPlayerChanged>(EventID::Player::HP_CHANGED, *this);
    EventManager::RegisterListener<&UIManager::OnHpCampAChanged>(EventID::CampA::HP_CHANGED, *this);
    EventManager::RegisterListener<&UIManager::OnCurrentHpCampAChanged>(EventID::CampA::CURRENT_HP_CHANGED, *this);
    Platform::Current().store.userAttemptedToRate.Add(*this, &UIManager::OnUserAttemptToRate);
}

void UIManager::OnDisable()
{
    EventManager::RemoveListeners(*this);
    // The store keeps its own list of subscribers, which RemoveListeners on the EventManager does
    // not cover.
    Platform::Current().store.userAttemptedToRate.Remove(*this);
}

void UIManager::OnStart()
{
    // These read-outs are drawn once by hand, since their later updates wait for a change. The
    // stage number counts from 0 inside the game, so stage 0 is shown as 1.
    OnDiamondValue();
    txtStage->SetText(Localization::Format("stageNumber", std::to_string(GameStatic::curStageNum + 1)));
    setDetailPlayer();
    UpdateGuiRoundProgress();
}

void UIManager::setDetailPlayer()
{
    txtLvlPlayer->SetNumber(SelectedHero().m_level);
    // The selected hero indexes the preferences, the portraits and the skill icons alike. The
    // three lists must keep the same order, and at() throws when a hero has no entry.
    imgAvatarPlayer->sprite = spriteAvatarPlayer.at(GameStatic::heroSelected);
    for (size_t i = 0; i < imgSkills.size(); ++i)
        imgSkills[i]->sprite = spriteIconSkill.at(GameStatic::heroSelected).arrSprite.at(i);
}

void UIManager::OnGameStart()
{
    ActiveUI();
    ActiveUISkillPlayer();
    WaitForNewTurnBase(Constant::timeTurnBase);
}

void UIManager::ShowGroups(bool shown)
{
    for (const Ref<SceneObject>& group : groups)
        group->SetActive(shown);
}

void UIManager::ActiveUISkillPlayer()
{
    // Both loops share this counter, so the row has no gaps: the chosen castle skills come first,
    // nearest the corner, and the hero's skills follow. Successive slots lie at x = -47, -135 and
    // -223.
    float slots = 0;
    const auto raise = [this, &slots](SceneObject& button) {
        // Each button starts at y = -50 and rises to 50. One that is not raised keeps the position
        // it already had.
        button.SetAnchoredPosition({kFirstSlotX - kSlotWidth * slots++, -kSlotY});
        Tweens::AnchoredMoveY(*this, button, kSlotY, kSlotRiseTime).SetEase(Ease::OutBack);
    };
    for (size_t i = 0; i < transIconSupport.size(); ++i) {
        if (GameStatic::SkillPrefs[i].unlock == 1 && GameStatic::SkillPrefs[i].selected == 1)
            raise(*transIconSupport[i]);
    }
    // m_skill is the number of skills to show; there are four buttons, so a value above 4 makes
    // at() throw.
    for (int i = 0; i < SelectedHero().m_skill; ++i)
        raise(*transIconSkill.at(i));

    // With at least one button in the row the bag moves up by 90, from y = 50 to 140, and its list
    // from 20 to 110. With none, both stay low.
    const Vec2 lift(0, slots > 0 ? kRowHeight : 0);
    transIconBag->SetAnchoredPosition(kBagPosition + lift);
    transListBag->SetAnchoredPosition(kBagListPosition + lift);
}

void UIManager::WaitForNewTurnBase(float time)
{
    imgFillTurnBase->fillAmount = 0;
    routineNewTurn = StartRoutine(RunTimer(imgFillTurnBase, 1, time, [this] { ResetNewTurnBase(); }));
}

void UIManager::ResetNewTurnBase()
{
    // A squad can be sent before the timer runs out. Without the stop, the old countdown would go
    // on filling the same image and send a squad of its own.
    routineNewTurn.Stop();
    GameManager::Instance->SpawnUnit();
    WaitForNewTurnBase(Constant::timeTurnBase);
}

void UIManager::OnGoldValue()
{
    txtGold->SetText(fmt::format("{}/{}", GameStatic::CurrentGold(), GameStatic::Gold));
}

void UIManager::OnDiamondValue()
{
    txtDiamond->SetNumber(GameStatic::Diamond());
}

void UIManager::OnHpCampAChanged()
{
    // A change of the castle's maximum refills it: the current hit points are set to the new
    // maximum.
    GameStatic::SetCurrentHpCampA(GameStatic::HpCampA());
}

void UIManager::OnCurrentHpCampAChanged()
{
    // Damage beyond the last hit point shows as 0, and a maximum below 1 is divided as 1, so the
    // fill never divides by zero. With 250 of 1000 left, it is 0.25.
    const float current = std::max(GameStatic::CurrentHpCampA(), 0.0f);
    imgFillHpCampA->fillAmount = current / std::max(GameStatic::HpCampA(), 1.0f);
    txtHpCampA->SetText(fmt::format("{:.7g} / {:.7g}", current, GameStatic::HpCampA()));
    if (current <= 0)
        GameManager::DeclareResult(false);
}

void UIManager::UpdateGuiWarning()
{
    // Calls made while the warning is showing neither prolong it nor add a second timer, so a
    // flash lasts half a second from the call that opened it.
    if (guiWarning->IsActiveSelf())
        return;
    guiWarning->SetActive(true);
    Invoke(kWarningTime, [this] { UnActiveGuiWarning(); });
}

void UIManager::UnActiveGuiWarning()
{
    guiWarning->SetActive(false);
}

void UIManager::UpdateGuiRoundProgress()
{
    const auto sent = static_cast<float>(GameManager::Instance->idxWave);
    const float total = GameManager::Instance->WaveTotal();
    // The comparison also covers a total of 0, which gives a full bar instead of a division by
    // zero. Three of twelve waves give 0.25, and the text shows the counts as they are.
    waveProgress->SetValue(sent < total ? sent / total : 1);
    waveText->SetText(fmt::format("{:g}/{:g}", sent, total));
}

bool UIManager::CanShowUICampA()
{
    // A true status means that the objective does not stand in the way. The cap in
    // CheckStatusPackage therefore counts only while the listed-soldiers objective does.
    const GameManager& director = *GameManager::Instance;
    return director.GetMissionStatus(MissionKind::kNoSoldierCall) && IsUnlock() &&
           (director.GetMissionStatus(MissionKind::kOnlyListedSoldiers) || !CheckStatusPackage());
}

void UIManager::OnHpPlayerChanged(const EventParam& param)
{
    const HitPoints* hp = param.Get<HitPoints>();
    if (!hp)
        return;
    // Health below zero reads as an empty bar, and 30 of 120 as a quarter.
    imgFillHealthPlayer->fillAmount = std::max(hp->current / static_cast<float>(hp->maximum), 0.0f);
    // The running check keeps a further report of zero health from covering the portrait again and
    // restarting the thirty seconds.
    if (hp->current > 0 || ctReborn.IsRunning())
        return;

    imgAvatarPlayer->color = kDeadTint;
    imgMaskPlayer->fillAmount = 1;
    // After the result the portrait still greys out, but no revival is offered or counted down.
    if (GameManager::IsDecided())
        return;
    priceReborn->SetActive(true);
    ctReborn = StartRoutine(RunTimer(imgMaskPlayer, -1, kRebornTime, [this] { RebornPlayer(); }));
}

void UIManager::OnClickRebornPlayer()
{
    // The price is taken only during the countdown. RebornPlayer stops it, so a second press costs
    // nothing, and a balance of exactly 50 is enough.
    if (!ctReborn.IsRunning() || GameStatic::Diamond() < kRebornPrice)
        return;
    GameStatic::SetDiamond(GameStatic::Diamond() - kRebornPrice);
    RebornPlayer();
}

void UIManager::RebornPlayer()
{
    // Both the expired timer and the paid revival end here. After a payment the countdown is still
    // running, and unless stopped it would spawn the hero a second time.
    ctReborn.Stop();
    priceReborn->SetActive(false);
    imgAvatarPlayer->color = kWhite;
    imgMaskPlayer->fillAmount = 0;
    GameManager::Instance->SpawnPlayer(false);
    CameraManager::Main()->ResetCamera();
}

void UIManager::ShowMission()
{
    dialogMission->Object().SetActive(true);
    GameStatic::curStageMode == 2 ? dialogMission->ShowBegin1() : dialogMission->ShowBegin2();
}

void UIManager::OnClickPause()
{
    dialogPause->SetActive(true);
}

void UIManager::OnUserAttemptToRate()
{
    GameStatic::rate = 1;
}

void UIManager::ShowTutorial()
{
    dialogTutorial->SetActive(true);
}

void UIManager::ShowTutorial33()
{
    btnBag->Tutorial33();
}

void UIManager::ShowTutorial34()
{
    btnItemBag->Tutorial34();
}

REGISTER_COMPONENT(UIManager);

} // namespace qv
