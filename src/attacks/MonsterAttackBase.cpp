/*
 * Fits the attack moves to a monster or boss: hypnosis decides the foe, its tag and the side
 * written into shots. Summon checks for room, spawns, and hands each newcomer to Adopt, which
 * enters it into the brood and passes on a charm. The brood hangs on the controller's `offspring`
 * and is made by OwnBrood when first needed.
 */
#include "attacks/MonsterAttackBase.h"

#include "battle/GameManager.h"
#include "engine/nav/NavArea.h"
#include "units/Sides.h"

namespace qv {

void MonsterAttackBase::OnLoad()
{
    AttackBase::OnLoad();
    monster = GetComponent<MonsterController>();
    enemy = GetComponent<EnemyFighter>();
    if (!enemy)
        throw DataError("a monster's attack needs a MonsterController or a BossController beside it");
}

Ref<Unit> MonsterAttackBase::Foe() const
{
    if (!enemy->target)
        return {};
    // A target without a soldierBase falls through to monsterBase even without hypnosis, and the
    // result may be empty, so callers test it.
    return enemy->soldierBase && !enemy->isHypnotize ? Ref<Unit>(enemy->soldierBase) : Ref<Unit>(enemy->monsterBase);
}

void MonsterAttackBase::Arm(BulletBase& bullet) const
{
    bullet.isHypnotize = enemy->isHypnotize;
}

std::string_view MonsterAttackBase::FoeTag() const
{
    return BattleSide::Of(enemy->isHypnotize).tag;
}

void MonsterAttackBase::Summon(TemplateRef minion, int count, std::optional<int> broodLimit) const
{
    // Room is checked once for the whole call, not for each minion: with a limit of 10, nine alive
    // and a count of 8, all eight come and 17 live.
    if (!HasRoomInBrood(broodLimit))
        return;
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> summoned =
            enemy->gameManager->PoolSpawnMonster(minion, WithDepth(NavArea::RandomPointNear(Position(), 1)));
        Adopt(*summoned->GetComponent<MonsterBase>());
    }
}

bool MonsterAttackBase::HasRoomInBrood(std::optional<int> broodLimit) const
{
    if (!enemy->gameManager || GameManager::IsDecided())
        return false;
    // Without a limit the brood is not asked for, so none is made here, and Adopt enters newcomers
    // only where one exists.
    return !broodLimit || OwnBrood()->CountLiving() < *broodLimit;
}

const std::shared_ptr<Brood>& MonsterAttackBase::OwnBrood() const
{
    if (!enemy->offspring)
        enemy->offspring = std::make_shared<Brood>();
    return enemy->offspring;
}

void MonsterAttackBase::Adopt(MonsterBase& newcomer) const
{
    if (enemy->offspring)
        Brood::Enter(enemy->offspring, newcomer);
    if (const float charm = enemy->CharmLeft(); charm > 0)
        newcomer.ShareCharm(charm);
}

void MonsterAttackBase::StunAndStrike(float seconds, float damage) const
{
    if (const Ref<Unit> foe = StrictFoe()) {
        foe->Stun(seconds);
        foe->iHealth->ApplyDamage(damage);
    }
}

void BoltMonsterAttack::Describe(Schema<BoltMonsterAttack>& schema)
{
    schema.Required("bulletPrefab", &BoltMonsterAttack::bulletPrefab);
}

} // namespace qv
