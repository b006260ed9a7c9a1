/*
 * Finds a foe, keeps it while it is in range and attacks it at intervals until its own time is up.
 * The update only starts the attack clip; the clip's event then calls the Attack of the derived
 * class. `target` links these steps and may become empty between them, so each step tests it or
 * runs right after a test.
 */
#include "hero/Sentry.h"

#include "core/MathUtils.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Schema.h"
#include "state/Constant.h"
#include "state/GameStatic.h"
#include "units/Unit.h"

namespace qv {

void Sentry::Describe(Schema<Sentry>& schema)
{
    schema.Base<PoolObject>()
        .Required("animator", &Sentry::animator)
        .Required("rootMotion", &Sentry::rootMotion)
        .Required("centerPivot", &Sentry::centerPivot)
        .Required("bullet", &Sentry::bullet)
        .Operation("OnAttackTrigger", &Sentry::OnAttackTrigger)
        .Operation("OnDeadTrigger", &Sentry::OnDeadTrigger);
}

int Sentry::HeroLevel()
{
    return GameStatic::HeroPrefs.at(GameStatic::heroSelected).m_level;
}

void Sentry::OnStart()
{
    PoolManager::instance()->CreatePool(bullet, 10);
}

void Sentry::OnObjectReuse()
{
    isDead = false;
    target = nullptr;
    // The lifetime counts from each hand-out, not from the creation of the object.
    Invoke(timeLive, [this] { Dead(); });
}

void Sentry::OnUpdate()
{
    if (isDead)
        return;
    if (!target) {
        FindTarget();
        return;
    }
    if (MathUtils::GetDistanceX(Position(), target->Position()) > atkRange) {
        target = nullptr;
        return;
    }
    // Time adds up only while a target is in range. Starting from 2, an interval of 1.5 lets the
    // first attack come at once.
    timeUpdate += Time::Delta();
    if (timeUpdate > atkSpeed) {
        timeUpdate = 0;
        animator->SetTrigger(Constant::ATK1_ANIMATOR_TRIGGER);
        LookTarget();
    }
}

void Sentry::FindTarget()
{
    const Collider* found = Physics::NearestInCircle(centerPivot->Position(), lookRange, targetLayerMask);
    // Only the nearest collider is considered: if it is refused, no farther one is tried in this
    // frame.
    if (!found || !Accepts(found->Object()))
        return;
    target = found->GetComponent<Unit>();
    if (!target)
        return;
    target->OnKilled.Add(*this, [this] { OnTargetDeath(); });
    LookTarget();
}

void Sentry::LookTarget() const
{
    rootMotion->SetLocalScale({target->Position().x < Position().x ? -1 : 1, 1});
}

void Sentry::OnAttackTrigger()
{
    if (target)
        Attack(*target);
}

void Sentry::Dead()
{
    // The flag stops the update while the death clip plays, and without a target a late attack
    // event does nothing.
    isDead = true;
    target = nullptr;
    animator->SetTrigger(Constant::DEAD_ANIMATOR_TRIGGER);
}

} // namespace qv
