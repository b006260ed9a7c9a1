#pragma once

#include "engine/scene/Template.h"
#include "missions/Missions.h"

#include <array>
#include <map>

namespace qv {

class AllyFighter;
class Dialog_Loading;
class MapObjects;
class MinimapController;
class PlayerController;
class PVPController;
class SoldierController;
class Tutorials;
class UIManager;
struct EventParam;
struct LevelItemBase;

/// The director of a battle. It sets the stage up, sends the waves and the free squad, pays the gold tick and drives
/// the objectives; and it is where units enter the field, find their targets and get their pooled effects.
class GameManager : public Component {
public:
    /// The objects of one side, in the order in which they entered. Units take themselves out when they die, so copy
    /// the list for a loop that may kill.
    using Side = std::vector<Ref<SceneObject>>;

    static void Describe(Schema<GameManager>& schema);

    GameManager();
    ~GameManager() override;

    /// The director of the loaded battle scene; empty in any other scene.
    static inline Ref<GameManager> Instance;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    virtual void OnGameStart(const EventParam& param);
    bool IsStarted() const { return _isStart; }
    void IncreaseGold();
    /// Ends the battle and announces that, unless it has a result already.
    static void DeclareResult(bool won);
    /// Ends the battle without a result, as the player leaves it for another scene.
    static void Leave();
    /// Whether nothing more is decided, paid or counted in the battle: it has a result, or the player has left it.
    static bool IsDecided();

    // Objectives. A kind's flag is true while it restricts nothing; see MissionKind for the numbers.

    bool GetMissionStatus(int type) const;
    void LockMission(int type);
    void UnlockMission(int type);
    /// Null for a stage without objectives.
    BaseMission* GetMissionType(int stages) const;
    /// The objectives of the stage and mode being played.
    ObjectiveList CurrentObjectives() const;
    /// The first of them of that kind; null when there is none.
    const BaseMissionType* CurrentObjective(int kind) const;
    /// Updates those objectives.
    void UpdateObjectives() const;
    /// Read as the share of its regeneration that the hero keeps, but set in percent.
    float PercentRecoverOfHero() const;
    void SetPercentRecoverOfHero(float percent) { _percentRecoverOfHero = percent; }

    // Spawning. Each unit is entered into its side's list.

    Ref<SceneObject> PoolSpawnMonster(TemplateRef monster, Vec3 position, float rotation = 0);
    Ref<SceneObject> SpawnMonster(TemplateRef monster, Vec3 position, float rotation = 0);
    /// Somewhere within 1 of the position.
    Ref<SceneObject> PoolSpawnMonsterWithEffect(TemplateRef monster, Vec3 position);
    /// Draws from the two highest-numbered monsters of the stage's waves, and returns those that it brought.
    std::vector<Ref<SceneObject>> BossSpawnThreeMonster(Vec2 position);
    /// Near the player's castle, a moment after its flash.
    void PoolSpawnSoldierWithEffect(TemplateRef soldier);
    /// A summon, which joins its parent's `summoners` and side.
    Ref<SceneObject> PoolSpawnSoldier(TemplateRef unit, Vec3 position, float rotation, SoldierController& parent);
    Ref<SceneObject> PoolSpawnSoldier(TemplateRef unit, Vec3 position, float rotation, PlayerController& parent);
    /// A new copy, not a pooled one.
    Ref<SceneObject> SpawnSoldier(TemplateRef unit, Vec3 position, float rotation, bool isEnemy);
    virtual void SpawnPlayer(bool isEnemy);
    /// Places one free squad.
    virtual void SpawnUnit();
    void AddToSoldierContainer(Ref<SceneObject> object) { listCampA.push_back(object); }
    void AddToMonsterContainer(Ref<SceneObject> object) { listCampB.push_back(object); }
    void OnUpgradeSuccessCampA(const EventParam& param);
    float WaveTotal() const;

    // Target searches, by distance in three dimensions. Of two equally near, the earlier in its list wins.

    Ref<SceneObject> FindClosestEnemy(const SceneObject& finder, bool isEnemy);
    Ref<SceneObject> FindClosesEnemyWithRange(const SceneObject& finder, float range, bool isEnemy) const;
    Ref<SceneObject> FindClosesSoldier(const SceneObject& finder) const;

    // Pooled effects. With a parent the position is local, except for the hit word's.

    void CreateTextHP(Vec3 position, int hpValue) const;
    void AddBloodEffect(Vec3 position) const;
    void AddGoldRewardEffect(Vec3 position) const;
    void AddEffectCamp(Vec3 position) const;
    Ref<SceneObject> addArmorBreakingEffect(Vec3 position) const;
    Ref<SceneObject> addExplosive(Vec3 position) const;
    Ref<SceneObject> addSlowEffect(Ref<SceneObject> parent) const;
    Ref<SceneObject> addStunEffect(Vec3 position, Ref<SceneObject> parent) const;
    Ref<SceneObject> addDeffEffect(Vec3 position, Ref<SceneObject> parent) const;
    Ref<SceneObject> addDamageEffect(Vec3 position, Ref<SceneObject> parent) const;
    Ref<SceneObject> addSilentEffect(Vec3 position, Ref<SceneObject> parent) const;
    Ref<SceneObject> addCryEffect(Vec3 position, Ref<SceneObject> parent) const;
    static Ref<SceneObject> AddRopeEffect(TemplateRef effectRope, Vec3 position, Ref<SceneObject> parent, float _time);
    void AddHitText(Vec3 position, Ref<SceneObject> parent) const;
    /// Leaves a heap of diamonds or gold now and then.
    void AddHeapOfGoldDiamond(Vec3 position) const;

    /// Set in the arena's scene, where the director only serves the units and opens the curtain.
    bool isPVPMode = false;
    Ref<SceneObject> bodyMissions;
    Ref<UIManager> uiManager;
    Ref<MinimapController> minimapController;
    Ref<PVPController> _pvpController;

    // Pooled here, and handed out by those who need them.
    TemplateRef soldierSpawnEffect, monsterSpawnEffect, hpRecoverText, effectCamp, goldRewardEffect;
    TemplateRef navYesPrefab, navNoPrefab, navTargetPrefab;
    TemplateRef effectSpeedUp, effectWrath, effectFreeze, effectPoison, effectLifeSteal, effectExplosive;
    TemplateRef effectSilent, effectCry, effectSnare;
    TemplateRef slowEffect, armorBreakingEffect, stunEffect, damageEffect, buffDeffEffect;
    TemplateRef supportFire, supportHp, supportHpEffect, supportMist, supportTower;
    TemplateRef heapOfGold, heapOfDiamond;
    std::vector<TemplateRef> bloodEffect;

    /// Null in the arena's scene.
    const LevelItemBase* levelItemBase = nullptr;
    Ref<MapObjects> mapObject;
    std::unique_ptr<Missions> missions;
    std::unique_ptr<Tutorials> tutorials;

    Side listCampA;
    Side listCampB;
    Side listPVPPlayer;
    Side listPVPEnemy;
    Ref<SceneObject> _campA;
    Ref<SceneObject> _campB;
    /// The anchors around which each side's units appear.
    Vec3 campAPos{};
    Vec3 campBPos{};
    /// The number of waves sent.
    int idxWave = 0;
    /// The summonable soldiers that castle upgrades have unlocked, by id.
    std::map<int, TemplateRef> soldierResources;

protected:
    /// The first-run routine.
    virtual Routine SetUp();
    /// Finds the castles' anchors and gives both their hit points.
    void SetUpCastles();
    /// Opens the curtain, and then offers the tutorial steps that are due.
    void OpenCurtain();

private:
    static constexpr size_t kHitWordCount = 12;

    void OnUpdate() override;
    void CacheObject() const;
    void LoadWaveMonsters();
    void PreloadArt() const;
    void PlaceBoss();
    Routine SpawnMonsters();
    void SendWave();
    void ieSpawnMonster(TemplateRef monster, Vec3 position);
    void LoadNewUnit(const std::string& param1, const std::string& param2);
    void LoadFreeSquad();
    void UpdateMissionPack1() const;
    void UpdateMissionPack2() const;
    /// A valid point within 1.5 of that castle's anchor, on its side towards the lane.
    Vec3 PointNearCampA() const;
    Vec3 PointNearCampB() const;
    Ref<SceneObject> Enlist(Ref<SceneObject> unit, Side& side);
    Ref<SceneObject> Summon(TemplateRef unit, Vec3 position, float rotation, AllyFighter& parent);

    /// "bzzt" to "zap", in the order of their weights.
    std::array<TemplateRef, kHitWordCount> hitWords;
    std::vector<LevelItemBase> levelState;
    std::map<std::string, TemplateRef> dicMonsters;
    std::map<std::string, TemplateRef> dicSoldiers;
    std::vector<std::string> arrSoldierID;
    TemplateRef playerResource;
    Ref<Dialog_Loading> SceneTranstion;
    float _percentRecoverOfHero = 0;
    bool _isStart = false;
    bool hasLeft = false;
};

} // namespace qv
