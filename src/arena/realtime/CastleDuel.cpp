// The variants of the campaign's classes for a duel of castle against castle, which GameStatic::isArenaMode selects.
// The game never sets that flag, and only the test scene "castle-duel" places them. The player's side is in the
// director's `listCampA` and the opponent's in its `listCampB`.

#include "battle/Castles.h"
#include "battle/GameManager.h"
#include "battle/MinimapController.h"
#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "hero/PlayerController.h"
#include "state/Constant.h"
#include "state/GameStatic.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

GameManager::Side& CampOf(bool isEnemy)
{
    return isEnemy ? GameManager::Instance->listCampB : GameManager::Instance->listCampA;
}

/// Sets the castles up and opens the curtain, but brings no unit onto the field.
class GameManagerArena final : public GameManager {
public:
    void OnGameStart(const EventParam& /*param*/) override {}
    void SpawnPlayer(bool /*isEnemy*/) override {}
    void SpawnUnit() override {}

private:
    Routine SetUp() override
    {
        SetUpCastles();
        IncreaseGold();
        co_await Seconds(1);
        OpenCurtain();
    }
};

/// The player's castle on either side. Whichever it is on, its hit points and level are camp A's.
class CampAControllerArena final : public CampAController {
public:
    static void Describe(Schema<CampAControllerArena>& schema)
    {
        schema.Base<CampAController>().Field("isEnemy", &CampAControllerArena::isEnemy);
    }

    void OnStart() override
    {
        (isEnemy ? GameManager::Instance->_campB : GameManager::Instance->_campA) = &Object();
        CampOf(isEnemy).emplace_back(&Object());
    }

private:
    bool isEnemy = false;
};

/// Marches on the first of the other camp, and stays where it falls.
class SoldierControllerArena final : public SoldierController {
public:
    void SetUpTagPVP() override { JoinSide(isEnemy); }

    void TargetFinding() override
    {
        if (!target && !isAnimationRunning)
            TargetFirstOf(CampOf(!isEnemy));
        currentState = State::Chasing;
        Log::Debug("{}ss", gameManager->listCampB.size());
    }

    void Dead() override
    {
        if (isDead)
            return;
        BeginDeath();
        std::erase(CampOf(isEnemy), Ref(&Object()));
        gameManager->minimapController->RemoveObjectInMap(&Object());
        AnnounceDeath();
    }

    void EventDeadComplete(int /*hasPool*/) override {}
};

/// A hero that does nothing of its own accord.
class PlayerControllerArena final : public PlayerController {
public:
    void TargetFinding() override
    {
        if (isAnimationRunning)
            return;
        target = gameManager->FindClosesEnemyWithRange(Object(), lookRange, isEnemy);
        if (!target)
            return;
        TargetableObject(target);
        const bool isCastle =
            target->tag == Constant::CAMPB_TAG || (GameStatic::isArenaMode && target->tag == Constant::CAMPA_TAG);
        StartChase(!GameStatic::isPVPMode && isCastle);
    }

private:
    void OnUpdate() override {}
};

/// The duel's link to the other player. No room service stands behind it, so it only passes the start on.
class ArenaConnectionControl final : public Component {
public:
    static void Describe(Schema<ArenaConnectionControl>& schema)
    {
        schema.Required("_arenaController", &ArenaConnectionControl::_arenaController)
            .Operation("StartGame", &ArenaConnectionControl::StartGame);
    }

private:
    void StartGame() { _arenaController->OnGameStart({.key = EventID::GameState::START}); }

    Ref<GameManagerArena> _arenaController;
};

} // namespace

REGISTER_COMPONENT(GameManagerArena);
REGISTER_COMPONENT(CampAControllerArena);
REGISTER_COMPONENT(SoldierControllerArena);
REGISTER_COMPONENT(PlayerControllerArena);
REGISTER_COMPONENT(ArenaConnectionControl);

} // namespace qv
