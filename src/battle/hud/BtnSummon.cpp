#include "battle/hud/BtnSummon.h"

#include "battle/hud/Cooldown.h"
#include "battle/hud/TutorialOffer.h"
#include "core/EventManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "missions/BaseMissionType.h"
#include "missions/MissionKind.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr float kRestingY = 50;
constexpr float kRiseTime = 0.5f;
constexpr Color kTooDearTint{0.25f, 0.25f, 0.25f, 1};
constexpr Color kTooDearPrice{1, 0.42f, 0.38f, 1};
constexpr int kSummonStep = 11;
constexpr float kSummonHighlight = 100;

/// How many times dearer the objectives make a soldier of that rank.
int PriceFactor(int type)
{
    int factor = 1;
    if (GameManager::Instance->GetMissionStatus(MissionKind::kDearerSoldiers))
        return factor;
    for (const BaseMissionType* objective : GameManager::Instance->CurrentObjectives()) {
        for (const int listed : objective->arrIDHero) {
            // Matches multiply: two objectives with ratios 2 and 3 that both list the type give 6,
            // and a type listed twice in one objective counts twice.
            if (listed == type)
                factor *= objective->ratioGold;
        }
    }
    return factor;
}

} // namespace

void BtnSummon::Describe(Schema<BtnSummon>& schema)
{
    schema.Required("icon", &BtnSummon::icon)
        .Required("mask", &BtnSummon::mask)
        .Required("txtGold", &BtnSummon::txtGold)
        .Required("icons", &BtnSummon::icons)
        .Required("timeCooldown", &BtnSummon::timeCooldown)
        .Required("cost", &BtnSummon::cost)
        .Operation("OnClickSummon", &BtnSummon::OnClickSummon);
}

void BtnSummon::InitView(int national, EnumID::SoldierID summonId)
{
    summonNational = national;
    summonID = summonId;
    type = GameStatic::getSoldierPref(static_cast<int>(summonID))->m_type;
    icon->sprite = icons.at(national);
    // Activation comes last because OnEnable registers a listener under summonID, which must be
    // set by then.
    Object().SetActive(true);
}

void BtnSummon::MayShow(int national)
{
    icon->alternatives.push_back(icons.at(national));
}

void BtnSummon::OnEnable()
{
    EventManager::RegisterListener<&BtnSummon::OnGoldValue>(EventID::Currency::gold, *this);
    EventManager::RegisterListener(summonID, *this, [this](const EventParam&) { SetCost(cost - PriceStep()); });
}

void BtnSummon::OnDisable()
{
    EventManager::RemoveListeners(*this);
}

void BtnSummon::OnStart()
{
    rising = Tweens::AnchoredMoveY(*this, Object(), kRestingY, kRiseTime).SetEase(Ease::OutBack);
    // Only the starting price is scaled. A cost of 300 for type 2 with a factor of 2 becomes 600,
    // and the next soldier costs 750, as the step of 150 is added unscaled.
    SetCost(cost * PriceFactor(type));
}

void BtnSummon::OnGoldValue()
{
    ShowAffordability();
    // Before OnStart there is no tween to be running, so HasStarted is needed to tell a card that
    // has not risen yet from one at rest.
    const bool inPlace = HasStarted() && !rising.IsRunning();
    if (summonNational == 0 && inPlace && GameStatic::CurrentGold() >= cost)
        OfferTutorial(kSummonStep, Object(), kSummonHighlight, [this] { OnClickSummon(); });
}

void BtnSummon::OnClickSummon()
{
    if (isCooldown || GameStatic::CurrentGold() < cost)
        return;
    GameStatic::SetCurrentGold(GameStatic::CurrentGold() - cost);
    isCooldown = true;
    StartRoutine(Cooldown(mask, timeCooldown, [this] { isCooldown = false; }));
    GameManager& director = *GameManager::Instance;
    director.PoolSpawnSoldierWithEffect(director.soldierResources.at(static_cast<int>(summonID)));
    SetCost(cost + PriceStep());
    ++GameStatic::TrackingDailySoldierCalled;
}

int BtnSummon::PriceStep() const
{
    // Type 1 gives 100 and type 4 gives 250. The same step is used up and down, so a sale and its
    // event cancel out.
    return 50 * type + 50;
}

void BtnSummon::SetCost(int value)
{
    cost = value;
    txtGold->SetNumber(cost);
    ShowAffordability();
}

void BtnSummon::ShowAffordability()
{
    // Gold equal to the price is enough, as in OnClickSummon.
    const bool tooDear = GameStatic::CurrentGold() < cost;
    icon->color = tooDear ? kTooDearTint : kWhite;
    txtGold->color = tooDear ? kTooDearPrice : kWhite;
}

REGISTER_COMPONENT(BtnSummon);

} // namespace qv
