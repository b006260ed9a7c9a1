#include "arena/PVPController.h"

#include "core/SoundManager.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "state/Constant.h"
#include "units/AllyFighter.h"

namespace qv {

void PVPController::Describe(Schema<PVPController>& schema)
{
    schema.Required("_enemyHealthBar", &PVPController::_enemyHealthBar)
        .Required("_playerHealthBar", &PVPController::_playerHealthBar)
        .Required("_dialogWin", &PVPController::_dialogWin)
        .Required("dialogLose", &PVPController::dialogLose);
}

void PVPController::StartGame()
{
    SoundManager::Play(Constant::SFX_BattleStart);
    isStart = true;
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
    if (isEnd)
        return;
    current -= damage;
    bar.fillAmount = current / maximum;
    if (TruncateToInt(current) <= 0)
        EndMatch();
}

void PVPController::CheckEndPVP()
{
    const auto fighters = World::Current().FindAll<AllyFighter>();
    const auto anyAlive = [&fighters](std::string_view tag) {
        return std::ranges::any_of(
            fighters, [tag](const Ref<AllyFighter>& unit) { return !unit->isDead && unit->Object().tag == tag; });
    };
    if (!anyAlive(Constant::SOLDIER_TAG))
        EndMatch(false);
    else if (!anyAlive(Constant::MONSTER_TAG))
        EndMatch(true);
}

void PVPController::EndMatch()
{
    EndMatch(healthCurrentEnemy / healthEnemy < healthCurrentPlayer / healthPlayer);
}

void PVPController::EndMatch(bool isWin)
{
    if (isEnd)
        return;
    isStart = false;
    isEnd = true;
    (isWin ? _dialogWin : dialogLose)->SetActive(true);
}

REGISTER_COMPONENT(PVPController);

} // namespace qv
