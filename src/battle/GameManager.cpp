// The director's life from the scene's creation to the result: set-up, start, gold and objectives.

#include "battle/GameManager.h"

#include "arena/PVPController.h"
#include "battle/CastleLevel.h"
#include "battle/MinimapController.h"
#include "battle/UnitTemplates.h"
#include "battle/hud/UIManager.h"
#include "core/EventManager.h"
#include "engine/render/Preload.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "frontend/Dialog_Loading.h"
#include "frontend/tutorial/Tutorials.h"
#include "missions/MissionKind.h"
#include "missions/Missions.h"
#include "state/Definitions.h"
#include "state/Formula.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

// By the castle's level: 8 at level 0, 15 at level 5.
constexpr PerCastleLevel<int> kGoldPerTick{8, 10, 11, 12, 13, 15};
constexpr Vec3 kAnchorOffset{0.32f, -0.32f, 0};
// The mapType of a stage that has a boss.
constexpr int kBossStage = 1;
constexpr int kHelpWindowStep = 2;

bool StageHasObjectives()
{
    return GameStatic::curStageNum >= Missions::kFirstStage;
}

} // namespace

void GameManager::Describe(Schema<GameManager>& schema)
{
    using Self = GameManager;
    schema.Field("isPVPMode", &Self::isPVPMode)
        .Field("bodyMissions", &Self::bodyMissions)
        .Field("uiManager", &Self::uiManager)
        .Field("minimapController", &Self::minimapController)
        .Field("_pvpController", &Self::_pvpController)
        .Field("levelState", &Self::levelState)
        .Required("soldierSpawnEffect", &Self::soldierSpawnEffect)
        .Required("monsterSpawnEffect", &Self::monsterSpawnEffect)
        .Required("hpRecoverText", &Self::hpRecoverText)
        .Required("navYesPrefab", &Self::navYesPrefab)
        .Required("navNoPrefab", &Self::navNoPrefab)
        .Required("navTargetPrefab", &Self::navTargetPrefab)
        .Required("effectCamp", &Self::effectCamp)
        .Required("effectSpeedUp", &Self::effectSpeedUp)
        .Required("effectWrath", &Self::effectWrath)
        .Required("effectFreeze", &Self::effectFreeze)
        .Required("effectPoison", &Self::effectPoison)
        .Required("effectLifeSteal", &Self::effectLifeSteal)
        .Required("effectExplosive", &Self::effectExplosive)
        .Required("effectSilent", &Self::effectSilent)
        .Required("effectCry", &Self::effectCry)
        .Required("effectSnare", &Self::effectSnare)
        .Required("bloodEffect", &Self::bloodEffect)
        .Required("goldRewardEffect", &Self::goldRewardEffect)
        .Required("slowEffect", &Self::slowEffect)
        .Required("armorBreakingEffect", &Self::armorBreakingEffect)
        .Required("stunEffect", &Self::stunEffect)
        .Required("damageEffect", &Self::damageEffect)
        .Required("buffDeffEffect", &Self::buffDeffEffect)
        .Required("supportFire", &Self::supportFire)
        .Required("supportHp", &Self::supportHp)
        .Required("supportHpEffect", &Self::supportHpEffect)
        .Required("supportMist", &Self::supportMist)
        .Required("supportTower", &Self::supportTower)
        .Required("hitWords", &Self::hitWords)
        .Required("heapOfGold", &Self::heapOfGold)
        .Required("heapOfDiamond", &Self::heapOfDiamond);
}

GameManager::GameManager() : tutorials(std::make_unique<Tutorials>()) {}

// Defined here, where Missions and Tutorials are complete types, as deleting them through
// unique_ptr requires.
GameManager::~GameManager() = default;

void GameManager::OnCreate()
{
    // Set before the rest, since IsDecided and the castles reach the director through it.
    Instance = this;
    // The result is static and outlasts a battle. Without this return to -1, meaning undecided,
    // IsDecided would still answer for the battle before.
    GameStatic::SetWinOrLose(-1, false);
    missions = std::make_unique<Missions>();
    SceneTranstion = Dialog_Loading::Create();
    CacheObject();
    // In this mode levelItemBase is not set here, so code that reads it has to stay behind the
    // same test.
    if (isPVPMode)
        return;

    // A negative stage number turns into a huge unsigned one and so fails the same range test.
    // Stages count from 0 here, but from 1 in the error's text.
    const auto stage = static_cast<size_t>(GameStatic::curStageNum);
    if (stage >= levelState.size())
        throw DataError("there is no stage " + std::to_string(stage + 1));
    // Points into levelState, whose elements must therefore stay in place during the battle.
    levelItemBase = &levelState[stage];
    PreloadArt();
}

// Covers the units that the stage's data and the player's unlocked soldiers can call for. It reads
// levelItemBase, so it has to follow the choice of the stage. A new source of units needs an entry
// here too if its art is to be preloaded.
void GameManager::PreloadArt() const
{
    Preload(UnitTemplates::SelectedHero());
    Preload(UnitTemplates::Soldier(UnitTemplates::kDefaultSoldier));
    if (levelItemBase->mapType == kBossStage)
        Preload(UnitTemplates::Boss(levelItemBase->bossID));
    for (const WaveGroup& wave : levelItemBase->enemies) {
        for (const WaveItem& item : wave.waveGroup)
            Preload(UnitTemplates::Monster(item.id));
    }
    for (const SoldierPrefs& soldier : GameStatic::SoldierPrefs) {
        if (soldier.m_unlock != 1 || soldier.m_type == 0)
            continue;
        Preload(UnitTemplates::Summonable(soldier.m_id));
        // The line is the thousands digit of the id: 23105 / 1000 is 23, and 23 % 10 is 3.
        const int line = soldier.m_id / 1000 % 10;
        for (const std::string& id : UnitTemplates::TrainedPair(line, soldier.m_type))
            Preload(UnitTemplates::Soldier(id));
    }
}

void GameManager::OnEnable()
{
    if (isPVPMode)
        return;
    // In arena mode the director does not listen for START, so the event brings no hero, waves or
    // gold ticks through OnGameStart.
    if (!GameStatic::isArenaMode)
        EventManager::RegisterListener<&GameManager::OnGameStart>(EventID::GameState::START, *this);
    EventManager::RegisterListener<&GameManager::OnUpgradeSuccessCampA>(EventID::CampA::UPGRADE_SUCCESS, *this);
}

void GameManager::OnDisable()
{
    EventManager::RemoveListeners(*this);
}

void GameManager::OnStart()
{
    // The rows come on in the middle of the fight; a column leaves out rows that are switched off.
    if (!isPVPMode && StageHasObjectives() && GameStatic::curStageMode >= 2) {
        for (const BaseMissionType* objective : CurrentObjectives())
            objective->PreloadBodyUI(bodyMissions);
    }
    StartRoutine(SetUp());
}

// Runs as a routine because of the wait of one second. In a stage with objectives, from mode 2 on,
// the mission window is shown in place of raising START; otherwise START is raised here, before
// the curtain opens. In PVP mode the curtain opens without any wait.
Routine GameManager::SetUp()
{
    if (!isPVPMode) {
        SetUpCastles();
        LoadWaveMonsters();
        // A single tick ahead of the start; the repeated ones begin in OnGameStart.
        IncreaseGold();
        co_await Seconds(1);
        if (StageHasObjectives() && GameStatic::curStageMode >= 2)
            uiManager->ShowMission();
        else
            EventManager::TriggerEvent(EventID::GameState::START);
    }
    OpenCurtain();
}

void GameManager::SetUpCastles()
{
    // Both tagged containers must be in the scene, since the results are used without a test.
    campAPos = World::Current().FindWithTag("CampAContainer")->Position() + kAnchorOffset;
    campBPos = World::Current().FindWithTag("CampBContainer")->Position() + kAnchorOffset;

    // Both castles begin with full hit points, the player's reckoned from the castle's level and
    // the enemy's from the stage.
    const auto hpA = static_cast<float>(Formula::CalcHpTowerA(GameStatic::levelCampA));
    GameStatic::SetCurrentHpCampA(hpA);
    GameStatic::SetHpCampA(hpA);
    GameStatic::HpCampB = static_cast<float>(Formula::CalcHpTowerB(GameStatic::curStageNum));
    GameStatic::CurrentHpCampB = GameStatic::HpCampB;
}

void GameManager::OpenCurtain()
{
    SceneTranstion->PrepareLoad(0);
    // The callback may run after the director has gone, so it holds a Ref that can be tested and
    // not a bare this.
    SceneTranstion->DoLoadOut([self = Ref(this)] {
        if (!self || !self->uiManager)
            return;
        const Ref<UIManager> hud = self->uiManager;
        self->tutorials->GetTutorial(kHelpWindowStep).Show([hud] { hud->ShowTutorial(); }, {}, {});
        hud->ShowTutorial33();
    });
}

void GameManager::OnGameStart(const EventParam& /*param*/)
{
    arrSoldierID.emplace_back(UnitTemplates::kDefaultSoldier);
    LoadFreeSquad();
    if (levelItemBase->mapType == kBossStage)
        PlaceBoss();
    playerResource = UnitTemplates::SelectedHero();
    SpawnPlayer(false);
    SpawnUnit();
    StartRoutine(SpawnMonsters());
    InvokeRepeating(0, 1, [this] { IncreaseGold(); });
    // Set last, so that OnUpdate does not judge the objectives before the hero, the squad and the
    // waves have been started.
    _isStart = true;
}

void GameManager::OnUpdate()
{
    if (_isStart && !IsDecided())
        UpdateObjectives();
}

// With a cap of 100 and 98 gold at level 5, one tick gives 113 and the next sets 100. The pull
// back to the cap works even while kNoGoldTick is locked; only the gain stops.
void GameManager::IncreaseGold()
{
    if (IsDecided())
        return;
    // A tick may overshoot the cap; the next one takes the excess back.
    if (GameStatic::CurrentGold() >= GameStatic::Gold)
        GameStatic::SetCurrentGold(GameStatic::Gold);
    else if (GetMissionStatus(MissionKind::kNoGoldTick) && IsCastleLevel(GameStatic::levelCampA))
        GameStatic::SetCurrentGold(GameStatic::CurrentGold() + kGoldPerTick[GameStatic::levelCampA]);
}

void GameManager::DeclareResult(bool won)
{
    // The first result stands. The castles can therefore report without knowing of each other: a
    // win that comes after a loss changes nothing.
    if (!IsDecided())
        GameStatic::SetWinOrLose(won ? 1 : 0, true);
}

void GameManager::Leave()
{
    // Leaving makes IsDecided true without writing a win or a loss, and from then on DeclareResult
    // has no effect either.
    if (Instance)
        Instance->hasLeft = true;
}

bool GameManager::IsDecided()
{
    // The first test works without a director, and the second is skipped when there is none.
    return GameStatic::IsWinOrLose() != -1 || (Instance && Instance->hasLeft);
}

// True means that the ordinary rule holds, false that the objective's restriction applies: with
// kNoGoldTick at false the castle earns no gold. LockMission writes the false and UnlockMission
// the true. All three use at, so an unknown type throws.
bool GameManager::GetMissionStatus(int type) const
{
    return missions->GetStatus().at(type);
}

void GameManager::LockMission(int type)
{
    missions->GetStatus().at(type) = false;
}

void GameManager::UnlockMission(int type)
{
    missions->GetStatus().at(type) = true;
}

// Can be null, so the result must be tested before use.
BaseMission* GameManager::GetMissionType(int stages) const
{
    return missions->OfStage(stages);
}

ObjectiveList GameManager::CurrentObjectives() const
{
    const BaseMission* set = GetMissionType(GameStatic::curStageNum);
    // A stage without a set gives an empty list, which callers can loop over or search without a
    // test.
    return set ? set->ObjectivesOf(GameStatic::curStageMode) : ObjectiveList();
}

const BaseMissionType* GameManager::CurrentObjective(int kind) const
{
    const ObjectiveList objectives = CurrentObjectives();
    const auto found = std::ranges::find(objectives, kind, &BaseMissionType::type);
    // The list is local, but its entries are pointers, so the returned one does not depend on the
    // list's life.
    return found == objectives.end() ? nullptr : *found;
}

void GameManager::UpdateObjectives() const
{
    // Both pack methods below use the set without a test of their own and rely on this one.
    if (!GetMissionType(GameStatic::curStageNum))
        return;
    // Mode 2 has the single objective of package1, mode 3 all those of package2; in other modes
    // nothing is updated.
    if (GameStatic::curStageMode == 2)
        UpdateMissionPack1();
    else if (GameStatic::curStageMode == 3)
        UpdateMissionPack2();
}

void GameManager::UpdateMissionPack1() const
{
    GetMissionType(GameStatic::curStageNum)->package1->UpdateMission();
}

void GameManager::UpdateMissionPack2() const
{
    for (const auto& objective : GetMissionType(GameStatic::curStageNum)->package2)
        objective->UpdateMission();
}

float GameManager::PercentRecoverOfHero() const
{
    // A factor, not a percentage: while the status is true it is 1, and once locked a stored 40
    // becomes 0.4.
    return GetMissionStatus(MissionKind::kLessRegeneration) ? 1 : _percentRecoverOfHero / 100;
}

REGISTER_COMPONENT(GameManager);

} // namespace qv
