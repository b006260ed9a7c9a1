/*
 * Turns damage to the two castles into effects, falls and the battle's result. The hit points are
 * kept in GameStatic, and both castles ignore damage once the result is decided. The player's
 * castle falls as soon as its points are gone or a forbidden hit lands, while the enemy's only
 * starts its fall, and the win waits for OnCampBFalled. In a battle both make themselves known to
 * GameManager in OnStart.
 */
#include "battle/Castles.h"

#include "battle/CameraManager.h"
#include "battle/GameManager.h"
#include "battle/hud/UIManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Figure.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "missions/MissionKind.h"
#include "state/Constant.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

// The names count from 1 and the levels from 0: the upgrade from level 0 is "1to2", and a castle
// of level 0 falls with "fall1".
constexpr PerUpgrade<const char*> kUpgradeTriggers{"1to2", "2to3", "3to4", "4to5", "5to6"};
constexpr PerCastleLevel<const char*> kFallTriggers{"fall1", "fall2", "fall3", "fall4", "fall5", "fall6"};
constexpr float kWarningShare = 0.5f;
// Seconds.
constexpr float kBarTime = 1;

void ShowHit(Vec3 castle)
{
    GameManager::Instance->AddEffectCamp(castle);
    SoundManager::Play(Constant::SFX_ATTACK_TOWER);
}

} // namespace

void CampAController::Describe(Schema<CampAController>& schema)
{
    schema.Required("animator", &CampAController::animator)
        .Required("figure", &CampAController::figure)
        .Required("looks", &CampAController::looks)
        .Required("layerMask", &CampAController::layerMask);
}

void CampAController::OnEnable()
{
    EventManager::RegisterListener<&CampAController::OnUpgradeSuccess>(EventID::CampA::UPGRADE_SUCCESS, *this);
}

void CampAController::OnDisable()
{
    EventManager::RemoveListeners(*this);
}

void CampAController::OnStart()
{
    // Outside a battle, as on a film strip, it stands alone.
    if (!GameManager::Instance)
        return;
    GameManager::Instance->_campA = &Object();
    GameManager::Instance->AddToSoldierContainer(&Object());
}

void CampAController::OnUpdate()
{
    if (!Input::PointerDown() || PointerUtils::IsPointerOverUi())
        return;
    // With a radius of 0 this asks for what lies at the point itself. Several colliders may
    // overlap there, so the tag is looked for among all of them.
    const Hits hits = Physics::OverlapCircle(Input::PointerWorldPosition(), 0, layerMask);
    const bool tapped =
        std::ranges::any_of(hits, [](const Collider* hit) { return hit->Object().tag == Constant::CAMPA_TAG; });
    // Written at each press outside the interface, so a press elsewhere clears it. The main camera
    // must carry a CameraManager here.
    CameraManager::Main()->hasClick = tapped;
    // At the highest level the tap still counts as a click but opens nothing.
    if (tapped && HasUpgrade(GameStatic::levelCampA))
        EventManager::TriggerEvent(EventID::CampA::OPEN_UI);
}

void CampAController::OnUpgradeSuccess()
{
    // The level has already been raised when this is heard: after the step from 0 to 1, looks[1]
    // and kUpgradeTriggers[0] are used. Testing level - 1 keeps both indices in range.
    const int level = GameStatic::levelCampA;
    if (HasUpgrade(level - 1)) {
        figure->SetArt(looks[level]);
        animator->SetTrigger(kUpgradeTriggers[level - 1]);
    }
    SoundManager::Play(Constant::SFX_TOWER_UPGRADE);
    CameraManager::Main()->hasClick = false;
}

void CampAController::ApplyDamage(float damage)
{
    if (GameManager::IsDecided())
        return;
    // The HUD hears of this, and declares the loss when nothing is left.
    GameStatic::SetCurrentHpCampA(GameStatic::CurrentHpCampA() - damage);
    if (GameStatic::CurrentHpCampA() <= 0) {
        Fall();
        return;
    }
    // A status of false means that the objective's rule is in force. Hit points may be left in
    // that case, so the loss is declared here and not left to the HUD.
    if (!GameManager::Instance->GetMissionStatus(MissionKind::kAnyHitLoses)) {
        Fall();
        GameManager::DeclareResult(false);
    }
    // Repeated at each hit that leaves less than half: with 1000 in full, from 499 down.
    if (GameStatic::CurrentHpCampA() < GameStatic::HpCampA() * kWarningShare)
        GameManager::Instance->uiManager->UpdateGuiWarning();
    ShowHit(Position());
}

void CampAController::Fall()
{
    // A level outside the table plays no fall.
    if (IsCastleLevel(GameStatic::levelCampA))
        animator->SetTrigger(kFallTriggers[GameStatic::levelCampA]);
}

void CampBController::Describe(Schema<CampBController>& schema)
{
    schema.Required("animator", &CampBController::animator)
        .Required("boxCollider", &CampBController::boxCollider)
        .Required("hpBar", &CampBController::hpBar)
        .Required("imgFillHp", &CampBController::imgFillHp)
        .Operation("OnCampBFalled", &CampBController::OnCampBFalled);
}

void CampBController::OnStart()
{
    isTower = true;
    if (GameManager::Instance) {
        GameManager::Instance->_campB = &Object();
        GameManager::Instance->AddToMonsterContainer(&Object());
    }
    DeActive();
}

void CampBController::ApplyDamage(float damage)
{
    // After a loss the castle no longer falls, and so is not counted among the towers destroyed.
    if (GameManager::IsDecided() || GameStatic::CurrentHpCampB <= 0)
        return;
    GameStatic::CurrentHpCampB -= damage;
    // The last hit may take the points below zero, and the bar stops at empty.
    imgFillHp->fillAmount = std::max(GameStatic::CurrentHpCampB / GameStatic::HpCampB, 0.0f);
    if (GameStatic::CurrentHpCampB > 0) {
        Active();
        ShowHit(Position());
        return;
    }
    animator->SetTrigger("fall");
    // Queries no longer find the falling castle, and a hit that still arrives ends at the test for
    // zero above.
    boxCollider->SetEnabled(false);
    ++GameStatic::TrackingTowerDestroyed;
}

void CampBController::Active()
{
    // Returning here leaves the running timer alone: a second hit after 0.8 seconds still sees the
    // bar go 0.2 seconds later.
    if (hpBar->IsActiveSelf())
        return;
    hpBar->SetActive(true);
    Invoke(kBarTime, [this] { DeActive(); });
}

void CampBController::DeActive()
{
    hpBar->SetActive(false);
}

void CampBController::OnCampBFalled()
{
    // If the battle was lost during the fall, the loss stands, since DeclareResult keeps the first
    // result.
    GameManager::DeclareResult(true);
}

REGISTER_COMPONENT(CampAController);
REGISTER_COMPONENT(CampBController);

} // namespace qv
