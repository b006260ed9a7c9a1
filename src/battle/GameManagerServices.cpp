// What the director does for the units: target searches and pooled effects.

#include "battle/GameManager.h"

#include "core/MathUtils.h"
#include "core/PoolManager.h"
#include "engine/base/Random.h"
#include "hero/StatusMarks.h"
#include "state/GameStatic.h"
#include "units/FloatingTexts.h"
#include "units/Heaps.h"
#include "units/SoldierController.h"

#include <limits>

namespace qv {
namespace {

/// The last hit word has no weight, and is never drawn.
constexpr std::array<float, 11> probHitText{10, 5, 10, 10, 5, 10, 10, 10, 0, 10, 10};
// Nearest squares its range, and infinity squared is still infinity, so an object at a finite
// distance is never ruled out by this limit.
constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
/// Splash hits into a thick crowd ask for marks by the hundred at once; past these, a mark more adds nothing to see.
constexpr size_t kMostBloodMarksEach = 24;
constexpr size_t kMostHitWordsEach = 12;

// Squared distances are compared, which spares a square root for each object. The comparison is
// strict from the start, so an object exactly at the range is not found: with a range of 5, one
// that lies (3, 4, 0) away gives 25 < 25 and is passed over. The predicate runs only for an object
// nearer than the best so far, which keeps component lookups few. The finder is not left out, so a
// list that holds it can return it at distance 0.
template <class Predicate>
Ref<SceneObject> Nearest(const GameManager::Side& side, const SceneObject& finder, float range, Predicate eligible)
{
    Ref<SceneObject> nearest;
    float least = range * range;
    for (const Ref<SceneObject>& object : side) {
        // The const searches cannot prune their lists, so null entries have to be passed over
        // here.
        if (!object)
            continue;
        const Vec3 way = object->Position() - finder.Position();
        const float squared = glm::dot(way, way);
        if (squared < least && eligible(*object)) {
            least = squared;
            nearest = object;
        }
    }
    return nearest;
}

Ref<SceneObject> Nearest(const GameManager::Side& side, const SceneObject& finder, float range)
{
    return Nearest(side, finder, range, [](const SceneObject&) { return true; });
}

Ref<SceneObject> Place(TemplateRef effect, Vec3 position)
{
    return PoolManager::instance()->ReuseObject(effect, position);
}

// The parent is set first because the local position is measured from it; the other way round, the
// offset would be applied to the former parent.
void AttachTo(const Ref<SceneObject>& copy, Vec3 localPosition, Ref<SceneObject> parent)
{
    copy->SetParent(parent);
    copy->SetLocalPosition(localPosition);
}

Ref<SceneObject> Attach(TemplateRef effect, Vec3 localPosition, Ref<SceneObject> parent)
{
    const Ref<SceneObject> copy = Place(effect, {});
    AttachTo(copy, localPosition, parent);
    return copy;
}

} // namespace

Ref<SceneObject> GameManager::FindClosestEnemy(const SceneObject& finder, bool isEnemy)
{
    // Outside PvP mode isEnemy is ignored and the search is among camp B's units; camp A's are
    // found through FindClosesSoldier.
    if (!GameStatic::isPVPMode)
        return Nearest(listCampB, finder, kAnyDistance);
    Side& foes = isEnemy ? listPVPPlayer : listPVPEnemy;
    // This search drops null entries for good, so it is not const, and iterators into the PvP
    // lists do not survive a call.
    std::erase(foes, nullptr);
    return Nearest(foes, finder, kAnyDistance, [](const SceneObject& foe) { return foe.IsActive(); });
}

Ref<SceneObject> GameManager::FindClosesEnemyWithRange(const SceneObject& finder, float range, bool isEnemy) const
{
    if (!GameStatic::isPVPMode)
        return Nearest(listCampB, finder, range);
    // A foe must carry a SoldierController to count here, so an object without one is never
    // returned, however near it is.
    return Nearest(isEnemy ? listPVPPlayer : listPVPEnemy, finder, range, [](const SceneObject& foe) {
        const Ref<SoldierController> soldier = foe.GetComponent<SoldierController>();
        return soldier && foe.IsActive() && !soldier->isDead;
    });
}

Ref<SceneObject> GameManager::FindClosesSoldier(const SceneObject& finder) const
{
    return Nearest(listCampA, finder, kAnyDistance);
}

void GameManager::CacheObject() const
{
    const Ref<PoolManager> pools = PoolManager::instance();
    // The span only views the temporary arrays passed below, which live until the end of each
    // call; the lambda must not keep it.
    const auto create = [&pools](int size, std::span<const TemplateRef> templates) {
        for (const TemplateRef source : templates)
            pools->CreatePool(source, size);
    };
    create(10, std::array{hpRecoverText, buffDeffEffect});
    create(8, bloodEffect);
    create(8, std::array{goldRewardEffect});
    create(7, std::array{soldierSpawnEffect, monsterSpawnEffect});
    create(6, std::array{effectSpeedUp, effectWrath, effectFreeze, effectPoison});
    create(5, std::array{navYesPrefab, navNoPrefab, navTargetPrefab, effectCamp, effectLifeSteal, effectSnare});
    create(5, std::array{slowEffect, armorBreakingEffect, stunEffect, damageEffect, supportHpEffect, heapOfGold});
    create(4, std::array{effectExplosive, supportFire});
    create(3, std::array{effectSilent, effectCry, heapOfDiamond});
    create(3, hitWords);
    create(1, std::array{supportHp, supportMist, supportTower});
}

void GameManager::CreateTextHP(Vec3 position, int hpValue) const
{
    Place(hpRecoverText, position)->GetComponent<TextHP>()->SetTextHP(hpValue);
}

void GameManager::AddBloodEffect(Vec3 position) const
{
    // An empty bloodEffect makes at() throw, so the scene has to supply at least one mark.
    const TemplateRef mark = bloodEffect.at(Random::Range(0, static_cast<int>(bloodEffect.size())));
    // ReuseWithin can come back empty, as AddHitText checks; the result is not used here, so a
    // mark that is refused needs no handling.
    PoolManager::instance()->ReuseWithin(mark, kMostBloodMarksEach, WithDepth(position));
}

void GameManager::AddGoldRewardEffect(Vec3 position) const
{
    Place(goldRewardEffect, position);
}

void GameManager::AddEffectCamp(Vec3 position) const
{
    Place(effectCamp, position);
}

Ref<SceneObject> GameManager::addArmorBreakingEffect(Vec3 position) const
{
    return Place(armorBreakingEffect, position);
}

Ref<SceneObject> GameManager::addExplosive(Vec3 position) const
{
    return Place(effectExplosive, position);
}

Ref<SceneObject> GameManager::addSlowEffect(Ref<SceneObject> parent) const
{
    return Attach(slowEffect, {}, parent);
}

Ref<SceneObject> GameManager::addStunEffect(Vec3 position, Ref<SceneObject> parent) const
{
    return Attach(stunEffect, position, parent);
}

Ref<SceneObject> GameManager::addDeffEffect(Vec3 position, Ref<SceneObject> parent) const
{
    return Attach(buffDeffEffect, position, parent);
}

Ref<SceneObject> GameManager::addDamageEffect(Vec3 position, Ref<SceneObject> parent) const
{
    return Attach(damageEffect, position, parent);
}

Ref<SceneObject> GameManager::addSilentEffect(Vec3 position, Ref<SceneObject> parent) const
{
    return Attach(effectSilent, position, parent);
}

Ref<SceneObject> GameManager::addCryEffect(Vec3 position, Ref<SceneObject> parent) const
{
    return Attach(effectCry, position, parent);
}

Ref<SceneObject> GameManager::AddRopeEffect(TemplateRef effectRope, Vec3 position, Ref<SceneObject> parent, float _time)
{
    const Ref<SceneObject> rope = Attach(effectRope, position, parent);
    // The rope's template comes from the caller and need not have a SnareEffect. Without one,
    // _time has no effect and the rope is returned all the same.
    if (const Ref<SnareEffect> snare = rope->GetComponent<SnareEffect>())
        snare->MakeTimeLive(_time);
    return rope;
}

void GameManager::AddHitText(Vec3 position, Ref<SceneObject> parent) const
{
    // The index drawn from the weights is used directly in hitWords, so both arrays must keep the
    // same order. The weights add up to 90: a word of weight 10 comes up once in 9 draws, one of
    // weight 5 once in 18.
    const TemplateRef chosen = hitWords.at(RandomUtils::Choose(probHitText));
    const Ref<SceneObject> word = PoolManager::instance()->ReuseWithin(chosen, kMostHitWordsEach, {});
    if (!word)
        return;
    AttachTo(word, {}, parent);
    // The world position is set after the attachment and replaces the local zero, so the word
    // appears at the given point wherever its parent stands. Init comes last, when parent and
    // place are settled.
    word->SetPosition(position);
    word->GetComponent<UIHitText>()->Init();
}

void GameManager::AddHeapOfGoldDiamond(Vec3 position) const
{
    // The upper limit is left out of the draw, so a heap holds 1 to 4 diamonds or 10 to 29 gold.
    const auto drop = [position](TemplateRef heap, int least, int limit) {
        const Ref<Heap> loot = Place(heap, position)->GetComponent<Heap>();
        loot->SetGoldToText(Random::Range(least, limit));
    };
    // The second draw is made only when the first fails. Diamonds drop in about 2% of calls, gold
    // in 8% of the remaining 98%, or about 7.8%, and some 90% leave nothing.
    if (Random::Value() > 0.98f)
        drop(heapOfDiamond, 1, 5);
    else if (Random::Value() > 0.92f)
        drop(heapOfGold, 10, 30);
}

} // namespace qv
