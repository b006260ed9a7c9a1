// The course of an arena battle: the clock, the teams' health, the end and its report.

#include "arena/PVPController.h"

#include "arena/ArenaSession.h"
#include "arena/lobby/PlayerPlate.h"
#include "arena/protocol/GameServer.h"
#include "arena/protocol/WaitingOverlay.h"
#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "engine/render/Preload.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/Constant.h"
#include "state/GameStatic.h"
#include "units/AllyFighter.h"

#include <fmt/format.h>

namespace qv {
namespace {

// Counted from the creation of the scene; the clock stands still until then.
constexpr float kSecondsBeforeStart = 5;

/// Whether a team's health has run out; less than a whole point is none.
bool IsSpent(float health)
{
    // Truncation makes 0.9 count as spent, while 1.0 still stands.
    return TruncateToInt(health) <= 0;
}

} // namespace

bool PVPController::IsTeamAlive(bool isEnemy)
{
    // Entries without an object or without an AllyFighter count as nobody. The unit's own isEnemy
    // decides its team, which is why both lists are searched.
    const auto isOwnAndAlive = [isEnemy](const Ref<SceneObject>& object) {
        const Ref<AllyFighter> unit = object ? object->GetComponent<AllyFighter>() : nullptr;
        // The Tinker is out of the scene for as long as she is a saw.
        return unit && unit->isEnemy == isEnemy && !unit->isDead && (object->IsActive() || unit->isPlayer);
    };
    const GameManager& director = *GameManager::Instance;
    return std::ranges::any_of(director.listPVPPlayer, isOwnAndAlive) ||
           std::ranges::any_of(director.listPVPEnemy, isOwnAndAlive);
}

void PVPController::Describe(Schema<PVPController>& schema)
{
    using Self = PVPController;
    schema.Required("playerPVP", &Self::playerPVP)
        .Required("soldierPVP", &Self::soldierPVP)
        .Required("posHero", &Self::posHero)
        .Required("posMelee", &Self::posMelee)
        .Required("posRange", &Self::posRange)
        .Required("posHeroEnemy", &Self::posHeroEnemy)
        .Required("posMeleeEnemy", &Self::posMeleeEnemy)
        .Required("posRangeEnemy", &Self::posRangeEnemy)
        .Required("PVPTeamLabel", &Self::PVPTeamLabel)
        .Required("_teamBlue", &Self::_teamBlue)
        .Required("_teamRed", &Self::_teamRed)
        .Required("_playerHealthBar", &Self::_playerHealthBar)
        .Required("_playerPlate", &Self::_playerPlate)
        .Required("_enemyHealthBar", &Self::_enemyHealthBar)
        .Required("_enemyPlate", &Self::_enemyPlate)
        .Required("_timeBatleTxt", &Self::_timeBatleTxt)
        .Required("_dialogWin", &Self::_dialogWin)
        .Required("dialogLose", &Self::dialogLose)
        .Required("_loading", &Self::_loading);
}

void PVPController::OnCreate()
{
    _timeBatleTxt->SetText("01:30");
    GameStatic::isPVPMode = true;
    // The teams line up at once below, but isStart stays false until this fires.
    Invoke(kSecondsBeforeStart, [this] { StartGame(); });
    PrepareForBattle();
    Preload(_loading);
}

void PVPController::SettingUIPVP()
{
    _playerPlate->SetUpPlayerInfo();
    _enemyPlate->Show(ArenaSession::_enemyInfoPVP);
}

void PVPController::StartGame()
{
    // The match may have ended during the wait, and must not be set going again.
    if (isEnd)
        return;
    SoundManager::Play(Constant::SFX_BattleStart);
    isStart = true;
    // A team whose ids are all unknown fields nobody; such a match is over before the first blow.
    CheckEndPVP();
}

void PVPController::OnUpdate()
{
    // The clock runs only between StartGame and EndMatch, as both switch isStart. With 75.4
    // seconds left, 75 / 60 and 75 % 60 give "1:15".
    if (isStart && timeBatle > 0) {
        timeBatle -= Time::Delta();
        const int seconds = TruncateToInt(timeBatle);
        _timeBatleTxt->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    }
    // This holds on each step after the clock has run out; the isEnd check in EndMatch makes the
    // repeats harmless.
    if (timeBatle <= 0)
        EndMatch();
}

void PVPController::AddTeamHealth(bool isEnemy, float hp)
{
    (isEnemy ? healthEnemy : healthPlayer) += hp;
    (isEnemy ? healthCurrentEnemy : healthCurrentPlayer) += hp;
}

void PVPController::MakeDamageEnemy(float damage)
{
    DamageTeam(healthCurrentEnemy, healthEnemy, *_enemyHealthBar, damage);
}

void PVPController::MakeDamagePlayer(float damage)
{
    DamageTeam(healthCurrentPlayer, healthPlayer, *_playerHealthBar, damage);
}

void PVPController::DamageTeam(float& current, float maximum, Image& bar, float damage)
{
    // Blows that land after the end change neither the health nor the bar, so the figures that
    // decided the match stay.
    if (isEnd)
        return;
    current -= damage;
    // With a maximum of 1000, damage of 250 to a full team leaves the bar at 0.75. A heal comes in
    // as negative damage and raises it the same way.
    bar.fillAmount = current / maximum;
    if (IsSpent(current))
        CheckEndAfterStep();
}

void PVPController::CheckEndPVP()
{
    const bool playerStands = IsTeamAlive(false);
    const bool enemyStands = IsTeamAlive(true);
    // If only one team stands, it wins whatever the health totals say. Otherwise the match ends by
    // shares when neither stands or a total is spent, and goes on when both stand with health
    // left.
    if (playerStands != enemyStands)
        EndMatch(playerStands);
    else if (!playerStands || IsSpent(healthCurrentPlayer) || IsSpent(healthCurrentEnemy))
        EndMatch();
}

void PVPController::CheckEndAfterStep()
{
    // Several blows in one step share a single pending check.
    if (!isEnd && !endCheck.IsRunning())
        endCheck = StartRoutine(CheckEndAtEndOfStep());
}

Routine PVPController::CheckEndAtEndOfStep()
{
    // The check reads the state only after this wait, so a unit that falls later in the same step
    // is counted as well.
    co_await EndOfStep();
    CheckEndPVP();
}

void PVPController::EndMatch()
{
    // Shares are compared, not points: 400 of 800 (0.5) beats 450 of 1000 (0.45). Equal shares are
    // a loss for the player.
    EndMatch(healthCurrentEnemy / healthEnemy < healthCurrentPlayer / healthPlayer);
}

void PVPController::EndMatch(bool isWin)
{
    if (isEnd)
        return;
    // Clearing isStart stops the clock, and isEnd turns later damage and further ends away.
    isStart = false;
    isEnd = true;
    (isWin ? _dialogWin : dialogLose)->SetActive(true);
    // Without a loaded record of the player there is nobody to report for, so the dialog is all
    // that happens.
    if (ArenaSession::_playerInfoPVP)
        StartRoutine(PostResult(isWin));
}

Routine PVPController::PostResult(bool isWin)
{
    // The overlay is a local of the routine, so it lasts until the report has been answered. The
    // reply is not looked at; the result on screen stands either way.
    const WaitingOverlay busy(_loading);
    Routine report = GameServer::ReportBattle(
        {*ArenaSession::_playerInfoPVP, ArenaSession::_enemyInfoPVP, _playerFormation, _opponentFormation, isWin});
    co_await report;
}

REGISTER_COMPONENT(PVPController);

} // namespace qv
