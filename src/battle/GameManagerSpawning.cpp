// How the director brings units onto the field: the spawners, the waves and the free squad.

#include "battle/GameManager.h"

#include "battle/CastleLevel.h"
#include "battle/MapObjects.h"
#include "battle/UnitTemplates.h"
#include "battle/hud/UIManager.h"
#include "core/CoroutineUtils.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/nav/NavArea.h"
#include "hero/PlayerController.h"
#include "state/Constant.h"
#include "state/Definitions.h"
#include "state/Formula.h"
#include "state/GameStatic.h"
#include "units/Sides.h"
#include "units/SoldierController.h"

namespace qv {
namespace {

// The size of a free squad by castle level. SpawnUnit reads it only after IsCastleLevel has
// accepted the level.
constexpr PerCastleLevel<int> kSquadSize{3, 3, 4, 4, 5, 6};
constexpr int kUnitPoolSize = 10;
// Seconds between the flash at a soldier's point and the soldier itself.
constexpr float kSummonDelay = 0.25f;
constexpr float kCastleRadius = 1.5f;
/// How far towards the lane a unit appears from its castle's anchor, at least.
constexpr float kCastleClearance = 0.5f;

// Throws on an empty list. The result refers into the list, so the list must not change while it
// is in use.
template <class T>
const T& DrawFrom(const std::vector<T>& items)
{
    return items.at(Random::Range(0, static_cast<int>(items.size())));
}

// Hands the template back so that the loaders can pool it and store it in one expression.
TemplateRef Pooled(TemplateRef unit)
{
    PoolManager::instance()->CreatePool(unit, kUnitPoolSize);
    return unit;
}

Ref<SceneObject> Reuse(TemplateRef source, Vec3 position, float rotation = 0)
{
    return PoolManager::instance()->ReuseObject(source, position, rotation);
}

Ref<SceneObject> NewCopy(TemplateRef source, Vec3 position, float rotation)
{
    const Ref<SceneObject> copy = Instantiate(source, position);
    copy->SetRotation(rotation);
    return copy;
}

} // namespace

// The offset must exceed 0.5 in x, so with the anchor at x = 10 a unit appears between 10.5 and
// 11.5.
Vec3 GameManager::PointNearCampA() const
{
    return WithDepth(
        NavArea::RandomPointNear(campAPos, kCastleRadius, [](Vec2 offset) { return offset.x > kCastleClearance; }));
}

// The mirror image of PointNearCampA: with the anchor at x = 10, a unit appears between 8.5 and
// 9.5.
Vec3 GameManager::PointNearCampB() const
{
    return WithDepth(
        NavArea::RandomPointNear(campBPos, kCastleRadius, [](Vec2 offset) { return offset.x < -kCastleClearance; }));
}

// The last step of the spawners: it gives the unit its way back to the director and makes it
// visible to the target searches. It runs after OnObjectReuse, so that hook cannot count on
// gameManager for a fresh copy. Nothing checks for duplicates, so a unit must be enlisted once per
// entry.
Ref<SceneObject> GameManager::Enlist(Ref<SceneObject> unit, Side& side)
{
    unit->GetComponent<Unit>()->gameManager = this;
    side.push_back(unit);
    return unit;
}

Ref<SceneObject> GameManager::PoolSpawnMonster(TemplateRef monster, Vec3 position, float rotation)
{
    return Enlist(Reuse(monster, position, rotation), listCampB);
}

Ref<SceneObject> GameManager::SpawnMonster(TemplateRef monster, Vec3 position, float rotation)
{
    const Ref<SceneObject> copy = NewCopy(monster, position, rotation);
    // A monster gets its statistics only in this hook, which otherwise its pool calls.
    copy->GetComponent<Unit>()->OnObjectReuse();
    return Enlist(copy, listCampB);
}

Ref<SceneObject> GameManager::PoolSpawnMonsterWithEffect(TemplateRef monster, Vec3 position)
{
    // The point is drawn once and shared, so that the monster stands where its flash is.
    const Vec3 point(NavArea::RandomPointNear(position, 1), 0);
    Reuse(monsterSpawnEffect, point);
    return PoolSpawnMonster(monster, point);
}

std::vector<Ref<SceneObject>> GameManager::BossSpawnThreeMonster(Vec2 position)
{
    std::vector<Ref<SceneObject>> brought;
    if (IsDecided())
        return brought;
    // The ids all have five digits, so the map's order is that of their numbers.
    std::vector<TemplateRef> strongest;
    // Walking back from the end takes the highest ids first: of 10001, 10002 and 10003 it keeps
    // 10003 and 10002. A stage with a single kind of monster leaves one to draw from.
    for (auto entry = dicMonsters.rbegin(); entry != dicMonsters.rend() && strongest.size() < 2; ++entry)
        strongest.push_back(entry->second);
    if (strongest.empty())
        return brought;

    // Each draw is independent, so all three may be the same monster; each gets its own point.
    for (int i = 0; i < 3; ++i) {
        const Vec3 point = WithDepth(NavArea::RandomPointNear(position, 1));
        brought.push_back(PoolSpawnMonster(DrawFrom(strongest), point));
    }
    return brought;
}

void GameManager::PoolSpawnSoldierWithEffect(TemplateRef soldier)
{
    const Vec3 point = PointNearCampA();
    Reuse(soldierSpawnEffect, point);
    // The lambda runs after this call has returned, so it holds the template and the point by
    // value. The battle may be decided during the delay, hence the check inside it; then the flash
    // is left without a soldier.
    StartRoutine(CoroutineUtils::WaitSeconds(kSummonDelay, [this, soldier, point] {
        if (!IsDecided())
            Enlist(Reuse(soldier, point), listCampA);
    }));
}

Ref<SceneObject> GameManager::Summon(TemplateRef unit, Vec3 position, float rotation, AllyFighter& parent)
{
    const bool inArena = GameStatic::isPVPMode;
    const Ref<SceneObject> summon = inArena ? NewCopy(unit, position, rotation) : Reuse(unit, position, rotation);
    parent.summoners.push_back(summon);
    if (!inArena)
        return Enlist(summon, listCampA);

    // The summon takes its side and controller from the parent before SetUpTagPVP, which receives
    // no arguments. The same isEnemy then picks the list, so the flag and the list agree.
    const Ref<SoldierController> soldier = summon->GetComponent<SoldierController>();
    soldier->isEnemy = parent.isEnemy;
    soldier->_pvpController = parent._pvpController;
    soldier->SetUpTagPVP();
    return Enlist(summon, parent.isEnemy ? listPVPEnemy : listPVPPlayer);
}

Ref<SceneObject> GameManager::PoolSpawnSoldier(TemplateRef unit, Vec3 position, float rotation,
                                               SoldierController& parent)
{
    const Ref<SceneObject> summon = Summon(unit, position, rotation, parent);
    // Comes after Summon, which has already set the summon's side and list from the parent's
    // isEnemy.
    if (GameStatic::isPVPMode && parent.isHypnotize)
        summon->GetComponent<SoldierController>()->FollowParent(parent);
    return summon;
}

Ref<SceneObject> GameManager::PoolSpawnSoldier(TemplateRef unit, Vec3 position, float rotation,
                                               PlayerController& parent)
{
    return Summon(unit, position, rotation, parent);
}

Ref<SceneObject> GameManager::SpawnSoldier(TemplateRef unit, Vec3 position, float rotation, bool isEnemy)
{
    const Ref<SceneObject> copy = NewCopy(unit, position, rotation);
    // In an ordinary battle isEnemy is ignored and the copy joins camp A.
    if (!GameStatic::isPVPMode && !GameStatic::isArenaMode)
        return Enlist(copy, listCampA);

    // Soldiers and heroes are both AllyFighters, so this lookup serves either kind of template.
    const Ref<AllyFighter> fighter = copy->GetComponent<AllyFighter>();
    fighter->isEnemy = isEnemy;
    if (GameStatic::isPVPMode) {
        fighter->_pvpController = _pvpController;
        return Enlist(copy, isEnemy ? listPVPEnemy : listPVPPlayer);
    }
    // Arena mode without PvP marks the side by tag and layer. An enemy goes into listCampB,
    // because that is the list the target searches read while isPVPMode is false.
    copy->tag = BattleSide::Of(isEnemy).tag;
    copy->SetLayer(BattleSide::Of(isEnemy).layer);
    return Enlist(copy, isEnemy ? listCampB : listCampA);
}

void GameManager::SpawnPlayer(bool isEnemy)
{
    SpawnSoldier(playerResource, campAPos + Vec3(2, 0, campAPos.y), 0, isEnemy);
}

void GameManager::PlaceBoss()
{
    // Needs the stage's data and the loaded map. The boss is placed once, so its pool has a size
    // of 1.
    const TemplateRef boss = UnitTemplates::Boss(levelItemBase->bossID);
    PoolManager::instance()->CreatePool(boss, 1);
    PoolSpawnMonster(boss, mapObject->bossTransform->Position());
}

void GameManager::LoadWaveMonsters()
{
    // An id that returns in a later wave lands on the same key, so dicMonsters lists each kind
    // once. SendWave and BossSpawnThreeMonster both depend on this map being filled.
    for (const WaveGroup& wave : levelItemBase->enemies) {
        for (const WaveItem& item : wave.waveGroup)
            dicMonsters[item.id] = Pooled(UnitTemplates::Monster(item.id));
    }
}

float GameManager::WaveTotal() const
{
    return static_cast<float>(levelItemBase->enemies.size());
}

Routine GameManager::SpawnMonsters()
{
    const auto waveCount = static_cast<int>(levelItemBase->enemies.size());
    while (idxWave < waveCount) {
        // The first wave goes out without a wait, later ones after 10 to 14 whole seconds. The
        // time runs from the sending of the previous wave, whether or not its monsters are dead.
        co_await Seconds(idxWave == 0 ? 0 : static_cast<float>(Random::Range(10, 15)));
        // No wave is sent, counted or sounded after the result.
        if (IsDecided())
            co_return;
        // SendWave uses idxWave as an index, so the count rises only afterwards, and what follows
        // reads it as the number sent. Of three waves, the last is sent at 2; then 3 == 3 raises
        // LAST_WAVE and picks the boss sound.
        SendWave();
        ++idxWave;
        uiManager->UpdateGuiRoundProgress();
        if (idxWave == waveCount)
            EventManager::TriggerEvent(EventID::GameState::LAST_WAVE);
        SoundManager::Play(idxWave == waveCount ? Constant::SFX_BOSS_TURN : Constant::SFX_ENEMY_TURN_NEW);
    }
}

void GameManager::SendWave()
{
    // The first wave is already on its way when the curtain opens, as far as the map has spots for it.
    const auto& spots = mapObject->monsterTransform;
    for (const WaveItem& item : levelItemBase->enemies[idxWave].waveGroup) {
        const TemplateRef monster = dicMonsters.at(item.id);
        // The count k restarts for each item, so every item of the first wave begins at the first
        // spot again. With 4 spots, an item of 6 puts four monsters on them and two near camp B's
        // castle.
        for (int k = 0; k < item.num; ++k) {
            if (idxWave == 0 && k < std::ssize(spots))
                PoolSpawnMonster(monster, spots[k]->Position());
            else
                ieSpawnMonster(monster, PointNearCampB());
        }
    }
}

void GameManager::ieSpawnMonster(TemplateRef monster, Vec3 position)
{
    Reuse(monsterSpawnEffect, position);
    PoolSpawnMonster(monster, position);
}

void GameManager::SpawnUnit()
{
    // Guards the lookup in kSquadSize; a level outside the range brings no squad.
    if (!IsCastleLevel(GameStatic::levelCampA))
        return;
    for (int i = 0; i < kSquadSize[GameStatic::levelCampA]; ++i) {
        const Vec3 point = PointNearCampA();
        Reuse(soldierSpawnEffect, point);
        // Each soldier is drawn separately, so the mix varies. Every id in arrSoldierID must have
        // passed through LoadFreeSquad, or at() throws.
        Enlist(Reuse(dicSoldiers.at(DrawFrom(arrSoldierID)), point), listCampA);
    }
}

void GameManager::LoadNewUnit(const std::string& param1, const std::string& param2)
{
    // Replaces the ids to draw from. Earlier soldiers stay in dicSoldiers but no longer join new
    // squads.
    arrSoldierID = {param1, param2};
    LoadFreeSquad();
}

void GameManager::LoadFreeSquad()
{
    for (const std::string& id : arrSoldierID)
        dicSoldiers[id] = Pooled(UnitTemplates::Soldier(id));
}

void GameManager::OnUpgradeSuccessCampA(const EventParam& param)
{
    const auto& upgrade = std::get<CastleUpgrade>(param.data);
    // The level comes from GameStatic and not from the event, so it is the one in force when the
    // event arrives.
    const int level = GameStatic::levelCampA;
    // Gold is overwritten, not added to: whatever was left gives way to the amount for this level.
    GameStatic::Gold = Formula::CalcMaxGoldInGame(level);
    if (level >= 1 && IsCastleLevel(level)) {
        const auto pair = UnitTemplates::TrainedPair(upgrade.summonType, level);
        LoadNewUnit(pair[0], pair[1]);
    }
    uiManager->ResetNewTurnBase();
    // Stands outside the level check, so the soldier is unlocked even when the squad stays as it
    // was.
    soldierResources[upgrade.soldierId] = Pooled(UnitTemplates::Summonable(upgrade.soldierId));
}

} // namespace qv
