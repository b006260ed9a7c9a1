/*
 * Carries a tower from its stage-scaled hit points to its fall. OnStart enters it in its side's
 * list, ApplyDamage wears it down, and the hit that empties it calls OnFallen, which takes it off
 * that list again.
 */
#include "battle/towers/Tower.h"

#include "battle/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "state/Constant.h"
#include "state/GameStatic.h"
#include "units/HealthBar.h"

namespace qv {
namespace {

GameManager::Side& ListOf(const SoldierBase& tower)
{
    return tower.gameManager->listCampA;
}

GameManager::Side& ListOf(const MonsterBase& tower)
{
    return tower.gameManager->listCampB;
}

} // namespace

int Tower::Growing::AtThisStage() const
{
    // The first stage is number 0, where the factor is 1. A base of 800 with growth 1.04 gives 800
    // there and 832 on the next stage.
    return RoundToInt(std::pow(growth, static_cast<float>(GameStatic::curStageNum)) * base);
}

void Tower::FindParts()
{
    animator = unit.GetComponent<Animator>();
    box2D = unit.GetComponent<Collider>();
    healthBar = unit.GetComponent<HealthBar>();
    if (!animator || !box2D || !healthBar)
        throw DataError("a tower needs an Animator, a Collider and a HealthBar");
}

bool Tower::IsDueAfter(float seconds)
{
    _timeInterval += Time::Delta();
    if (_timeInterval <= seconds)
        return false;
    // Time past the limit is dropped, not carried over, and frames in which the caller does not
    // ask are not counted.
    _timeInterval = 0;
    return true;
}

void Tower::ApplyDamage(float damage)
{
    if (unit.isDead || GameManager::IsDecided())
        return;
    _curHP -= RoundToInt(damage);
    if (_curHP > 0) {
        OnSurvivedHit();
        healthBar->SetHealthBar(static_cast<float>(_curHP), static_cast<float>(_hp));
        return;
    }
    // Set before the announcement, so that a hit arriving during it is ignored and the tower falls
    // once.
    unit.isDead = true;
    animator->SetTrigger(Constant::DEAD_ANIMATOR_TRIGGER);
    box2D->SetEnabled(false);
    OnFallen();
    unit.AnnounceKilled();
}

template <class Side>
void SideTower<Side>::OnStart()
{
    this->gameManager = GameManager::Instance;
    // Outside a battle, as on a film strip, there is no side to join.
    if (this->gameManager)
        ListOf(*this).emplace_back(&this->Object());
    this->SetPosition(WithDepth(this->Position()));
}

template <class Side>
void SideTower<Side>::OnFallen()
{
    // The tower leaves the list before AnnounceKilled runs.
    std::erase(ListOf(*this), Ref(&this->Object()));
    if constexpr (std::is_same_v<Side, MonsterBase>)
        ++GameStatic::TrackingTowerDestroyed;
}

template class SideTower<SoldierBase>;
template class SideTower<MonsterBase>;

} // namespace qv
