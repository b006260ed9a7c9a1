#include "dev/AutoPlayer.h"

#include "battle/GameManager.h"
#include "battle/MapObjects.h"
#include "battle/hud/BtnSummon.h"
#include "battle/hud/CastlePanel.h"
#include "battle/hud/SkillButtons.h"
#include "battle/hud/UIManager.h"
#include "engine/nav/NavArea.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "hero/PlayerController.h"
#include "missions/MissionKind.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

/// Between two looks at the field.
constexpr float kThinkingTime = 0.3f;
constexpr float kPanelTime = 0.25f;
constexpr float kRefusalTime = 8;
constexpr float kSkillPatience = 4;

// The hero leaves a fight with less than the first share of its hit points, and comes back with the second.
constexpr float kRetreatShare = 0.35f;
constexpr float kReturnShare = 0.75f;
constexpr float kLeastHealing = 0.5f;
/// Beyond what monsters notice.
constexpr float kSafeDistance = 3.3f;
/// Monsters this near to the castle call for everything that the player has.
constexpr float kAlarmDistance = 3.5f;
/// A hero who stands this near to a tower takes it for the nearest foe.
constexpr float kTowerClearance = 0.4f;
constexpr float kCrowdRadius = 1.1f;
/// The soldiers that a hero needs beside him to do the killing himself.
constexpr int kEscort = 5;
constexpr int kCrowdWorthASkill = 3;

/// What an upgrade is worth, where a soldier is worth its rank plus one.
constexpr float kUpgradeWorth = 8;
/// It counts on this share of its income so far to go on, until a little after the last wave.
constexpr float kIncomeTrust = 0.8f;
constexpr float kWaveInterval = 12;

// Drags run through the sky, between these shares of the screen's width, where neither the HUD nor a castle is.
constexpr float kDragHeight = 0.72f;
constexpr float kDragLeft = 0.36f;
constexpr float kDragRight = 0.86f;
/// It scrolls to what is farther than this from the middle of the view.
constexpr float kComfortableView = 2.8f;
constexpr float kLeastDrag = 0.3f;
constexpr int kMostDrags = 3;

Ref<Button> ButtonOf(const Component& control)
{
    return control.GetComponent<Button>();
}

bool IsUsable(const SkillButton& skill)
{
    return ButtonOf(skill)->interactable && Ui::IsVisible(skill.Object());
}

template <class T>
std::vector<Ref<SkillButton>> SkillButtonsOf(SceneObject& hud)
{
    const auto buttons = hud.GetComponentsInChildren<T>();
    return {buttons.begin(), buttons.end()};
}

} // namespace

bool AutoPlayer::Play(float limit)
{
    const double end = Time::UnscaledNow() + limit;
    if (!driver.Until([] { return Driver::IsShowing("game"); }, limit))
        return false;
    FindControls();
    while (!GameManager::IsDecided() && Time::UnscaledNow() < end) {
        if (!AnswerWindow() && !style.idle && GameManager::Instance->IsStarted() && Time::Scale() > 0)
            TakeTurn();
        (void)driver.Until(GameManager::IsDecided, kThinkingTime);
    }
    return GameManager::IsDecided();
}

void AutoPlayer::FindControls()
{
    SceneObject& hud = GameManager::Instance->uiManager->Object();
    castlePanel = hud.GetComponentInChildren<UICampA>();
    upgradeButtons = hud.GetComponentsInChildren<BtnUnlockSummon>();
    std::stable_partition(upgradeButtons.begin(), upgradeButtons.end(),
                          [this](const auto& line) { return line->summonType == style.line; });
    summonButtons = hud.GetComponentsInChildren<BtnSummon>();
    heroSkills = SkillButtonsOf<BtnSkill>(hud);
    std::ranges::reverse(heroSkills);
    castleSkills = SkillButtonsOf<BtnSkillMap>(hud);
}

bool AutoPlayer::AnswerWindow()
{
    constexpr std::array kAnswers{"UITutorial.OnClick", "Dialog_Tutorial.OnClickClose",
                                  "Dialog_Mission.OnClickStartGame"};
    return std::ranges::any_of(kAnswers, [this](const char* operation) { return driver.TryPress({operation}); });
}

AutoPlayer::Field AutoPlayer::Survey()
{
    const GameManager& director = *GameManager::Instance;
    Field field{.firstFoe = director.campBPos, .front = director.campAPos.x};
    for (const Ref<SceneObject>& object : director.listCampA) {
        const Ref<SoldierBase> unit = object ? object->GetComponent<SoldierBase>() : nullptr;
        if (!unit || unit->isTower || unit->isDead)
            continue;
        if (unit->isPlayer) {
            field.hero = unit.As<PlayerController>();
        } else {
            ++field.soldiers;
            field.front = std::max(field.front, object->Position().x);
        }
    }

    std::vector<Vec2> monsters;
    for (const Ref<SceneObject>& object : director.listCampB) {
        if (!object || object == director._campB)
            continue;
        const Vec2 place = object->Position();
        if (place.x < field.firstFoe.x)
            field.firstFoe = place;
        if (!object->GetComponent<Unit>()->isTower)
            monsters.push_back(place);
        else if (!field.firstTower || place.x < field.firstTower->x)
            field.firstTower = place;
    }
    field.monsters = static_cast<int>(monsters.size());
    for (const Vec2& monster : monsters) {
        const auto around =
            std::ranges::count_if(monsters, [monster](Vec2 other) { return Distance(monster, other) < kCrowdRadius; });
        if (around > field.crowdSize) {
            field.crowdSize = static_cast<int>(around);
            field.crowd = monster;
        }
    }
    const float middle = (director.campAPos.x + director.campBPos.x) / 2;
    field.pressed = field.firstFoe.x < director.campAPos.x + kAlarmDistance;
    field.winning = !field.pressed && field.firstFoe.x > middle && field.soldiers > 0;
    return field;
}

void AutoPlayer::TakeTurn()
{
    startTime = startTime.value_or(Time::Now());
    agenda = Agenda::Read(static_cast<float>(Time::Now() - *startTime));
    // Each of these may take time, so the field is read anew for the next.
    for (const auto act :
         {&AutoPlayer::UseHeroSkill, &AutoPlayer::SteerHero, &AutoPlayer::SpendGold, &AutoPlayer::UseCastleSkill}) {
        if (GameManager::IsDecided())
            return;
        (this->*act)(Survey());
    }
    driver.TryPress({"OnClickPick"});
}

std::optional<int> AutoPlayer::UpgradeCost() const
{
    if (!HasUpgrade(GameStatic::levelCampA) || !UIManager::CanShowUICampA() || Time::Now() < nextUpgradeTry)
        return std::nullopt;
    const int cost = castlePanel->arrCost[GameStatic::levelCampA];
    return cost <= GameStatic::Gold ? std::optional(cost) : std::nullopt;
}

int AutoPlayer::SpareGold(const Field& field) const
{
    const int gold = GameStatic::CurrentGold();
    // Only an upgrade raises a cap that is below the goal.
    if (agenda.gold == 0 || agenda.gold > GameStatic::Gold || field.pressed)
        return gold;
    if (field.winning)
        return 0;
    const auto elapsed = static_cast<float>(Time::Now() - *startTime);
    const float income = static_cast<float>(gold + goldSpent) / std::max(elapsed, 1.0f);
    const float wavesLeft = GameManager::Instance->WaveTotal() - static_cast<float>(GameManager::Instance->idxWave);
    const float secondsLeft = std::min(agenda.secondsForGold, (wavesLeft + 2) * kWaveInterval);
    return std::min(gold, gold + RoundToInt(income * kIncomeTrust * secondsLeft) - agenda.gold);
}

void AutoPlayer::SpendGold(const Field& field)
{
    const std::optional<int> upgradeCost = UpgradeCost();
    const bool capTooLow = agenda.gold > GameStatic::Gold && upgradeCost;
    // More soldiers would take the kills that are wanted of others, or bring the castle down too soon.
    const bool heroCopes = agenda.heroKills && field.hero && !retreating && !field.pressed && field.soldiers >= kEscort;
    const bool enoughSoldiers =
        heroCopes || (agenda.tooEarlyToWin && !agenda.soldierKills && !agenda.hurry && field.winning);
    if (enoughSoldiers && !capTooLow)
        return;

    // It saves for whatever gives the most for its price, unless it needs help at once.
    const int spare = SpareGold(field);
    const auto bargain = [&](float worth, int price) {
        return field.pressed && price > spare ? 0 : worth / static_cast<float>(price);
    };
    float best = upgradeCost ? bargain(kUpgradeWorth, *upgradeCost) : 0;
    Ref<BtnSummon> choice;
    float worth = 1;
    for (const Ref<BtnSummon>& summon : summonButtons) {
        ++worth;
        if (summon->HasStarted() && !summon->IsCooldown() && bargain(worth, summon->Cost()) > best) {
            best = bargain(worth, summon->Cost());
            choice = summon;
        }
    }

    if (choice && !(capTooLow && field.winning)) {
        if (const int price = choice->Cost(); price <= spare && driver.TryClick(ButtonOf(*choice)))
            goldSpent += price;
    } else if (upgradeCost && *upgradeCost <= spare) {
        const int level = GameStatic::levelCampA;
        Upgrade();
        goldSpent += GameStatic::levelCampA > level ? *upgradeCost : 0;
    }
}

void AutoPlayer::Upgrade()
{
    if (!castlePanel->IsOpen() && !driver.TryPress({"UICampA.OpenUI"})) {
        const Vec2 gate = GameManager::Instance->_campA->Position();
        // Farther away, the hot key comes with the next gold.
        if (!Camera::MainView().Contains(gate))
            return;
        driver.Tap(Screen::FromWorld(gate));
    }
    driver.Wait(kPanelTime);
    if (!castlePanel->IsOpen() || AnswerWindow())
        return;

    const auto line = std::ranges::find_if(upgradeButtons, [](const auto& button) { return button->CanPress(); });
    if (line == upgradeButtons.end() || !driver.TryClick(ButtonOf(**line))) {
        nextUpgradeTry = Time::Now() + kRefusalTime;
        // Any press beside the panel closes it.
        DragSky(kDragRight, kDragRight - 0.05f);
    }
    driver.Wait(kPanelTime);
}

bool AutoPlayer::HeroStandsBack(const Field& field) const
{
    if (field.firstTower == field.firstFoe && field.front < field.firstFoe.x - kAlarmDistance && !agenda.hurry)
        return true;
    const bool atTheirGate = field.firstFoe.x > GameManager::Instance->campBPos.x - kAlarmDistance;
    if (agenda.heroKills || (agenda.hurry && field.monsters > 0))
        return field.monsters == 0 && atTheirGate;
    if (agenda.hurry)
        return false;
    if (agenda.soldierKills || agenda.towerKills)
        return field.winning;
    return agenda.tooEarlyToWin && atTheirGate;
}

void AutoPlayer::SteerHero(const Field& field)
{
    if (!field.hero || !field.hero->HasStarted()) {
        retreating = false;
        return;
    }
    const PlayerController& hero = *field.hero;
    const float home = GameManager::Instance->campAPos.x + 0.5f;
    const bool roomToRest = field.firstFoe.x - home > kAlarmDistance;
    // Where it hardly heals, falling and coming back is the quicker cure.
    const bool heals = GameManager::Instance->PercentRecoverOfHero() >= kLeastHealing;
    retreating = roomToRest && heals && hero.CurrentHp() < hero.hp * (retreating ? kReturnShare : kRetreatShare);

    const Vec2 here = hero.Position();
    if (retreating || HeroStandsBack(field)) {
        if (!hero.isMouseTarget && field.firstFoe.x - here.x < kSafeDistance && here.x > home + 0.5f)
            TapField({std::max(home, field.firstFoe.x - kSafeDistance - 1), here.y});
        return;
    }

    if (agenda.towers && field.firstTower && !field.pressed && field.firstTower->x < here.x + kAlarmDistance) {
        const bool atTower = hero.target && hero.Foe() && hero.Foe()->isTower;
        if (!atTower && !hero.isMouseTarget && Distance(here, *field.firstTower) > 2 * hero.atkRange)
            TapField(*field.firstTower - Vec2(kTowerClearance, 0));
        if (atTower || hero.isMouseTarget)
            return;
    }

    // It marches beside the soldiers, and goes back for monsters that have slipped past.
    const bool slippedPast = field.firstFoe.x < here.x - kAlarmDistance;
    if (hero.isMouseTarget || (hero.target && !slippedPast)) {
        LookAt(here.x);
        return;
    }
    const bool leads = field.soldiers == 0 || agenda.heroKills;
    const float lead = (leads ? std::max(here.x, field.front) : field.front) + 1.5f;
    const float post = std::min(field.firstFoe.x - std::max(hero.atkRange, 0.8f), lead);
    if (post > here.x + 0.4f || field.firstFoe.x < here.x)
        TapField({post, field.firstFoe.y});
}

void AutoPlayer::UseHeroSkill(const Field& field)
{
    if (!field.hero || field.hero->isUseSkill)
        return;
    for (const Ref<SkillButton>& skill : heroSkills) {
        if (skill->IsPicked() && IsUsable(*skill)) {
            // A second press takes back a pick that has come to nothing.
            if (Time::Now() > skillDeadline)
                driver.TryClick(ButtonOf(*skill));
            return;
        }
    }

    const Ref<Unit> target = field.hero->target ? field.hero->Foe() : nullptr;
    const float reach = std::max(field.hero->atkRange, field.hero->rangeSkill) + 1;
    if (retreating || HeroStandsBack(field) || !target || target->isTower ||
        Distance(target->Position(), field.hero->Position()) > reach)
        return;
    const auto ready = std::ranges::find_if(heroSkills, [](const auto& skill) { return IsUsable(*skill); });
    if (ready != heroSkills.end() && driver.TryClick(ButtonOf(**ready)))
        skillDeadline = Time::Now() + kSkillPatience;
}

void AutoPlayer::UseCastleSkill(const Field& field)
{
    const bool engaged =
        field.crowd.x - field.front < 2.5f || field.crowd.x < GameManager::Instance->campAPos.x + kAlarmDistance;
    if (field.crowdSize < kCrowdWorthASkill || !engaged ||
        !GameManager::Instance->GetMissionStatus(MissionKind::kNoCastleSkills))
        return;
    const auto ready = std::ranges::find_if(castleSkills, [](const auto& skill) { return IsUsable(*skill); });
    if (ready == castleSkills.end())
        return;

    // Fire falls on the monsters; the rest is for the player's own line before them.
    const float back = ready == castleSkills.begin() ? 0.2f : 1.2f;
    const Vec2 point = NavArea::ClosestValidPoint(field.crowd - Vec2(back, 0));
    LookAt(point.x);
    if (!(*ready)->IsPicked())
        driver.TryClick(ButtonOf(**ready));
    if ((*ready)->IsPicked())
        driver.Tap(Screen::FromWorld(point));
}

void AutoPlayer::LookAt(float x)
{
    const Rect map = GameManager::Instance->mapObject->Object().WorldRect();
    const float width = Camera::MainView().Size().x;
    const float goal = Clamp(x, map.min.x + width / 2, map.max.x - width / 2);
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const float middle = Camera::MainView().Center().x;
        const float way = goal - middle;
        if (std::abs(x - middle) < kComfortableView || std::abs(way) < kLeastDrag)
            return;
        const float share = Clamp(way / width, kDragLeft - kDragRight, kDragRight - kDragLeft);
        const float from = way > 0 ? kDragRight : kDragLeft;
        DragSky(from, from - share);
    }
}

void AutoPlayer::DragSky(float from, float to)
{
    driver.Drag(Screen::Size() * Vec2(from, kDragHeight), Screen::Size() * Vec2(to, kDragHeight));
}

void AutoPlayer::TapField(Vec2 point)
{
    const Vec2 ground = NavArea::ClosestValidPoint(point);
    LookAt(ground.x);
    const Vec2 onScreen = Screen::FromWorld(ground);
    if (Camera::MainView().Contains(ground) && !Ui::Raycast(onScreen))
        driver.Tap(onScreen);
}

} // namespace qv
