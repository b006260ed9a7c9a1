/*
 * Takes an egg from its reset for a new life to its hatching, driven by clip events.
 * EventSkillComplete counts the pulses and at the third calls Dead, which starts the death clip;
 * EventDeadTrigger then spawns the spiders and EventDeadComplete puts the egg away. A deadly blow
 * goes through the same Dead, but ApplyDamage sets `isKill` first, and that keeps the spiders from
 * hatching. The end of a charm is kept as a point in time, so that spiders hatched under it get
 * what is left.
 */
#include "units/SpiderEgg.h"

#include "battle/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavArea.h"
#include "state/Constant.h"
#include "state/Definitions.h"
#include "state/Formula.h"
#include "state/GameStatic.h"
#include "units/Damage.h"
#include "units/HealthBar.h"
#include "units/Sides.h"

namespace qv {
namespace {

constexpr int kPulses = 3;
constexpr int kSpiders = 10;

} // namespace

REGISTER_COMPONENT(SpiderEgg);

void SpiderEgg::Describe(Schema<SpiderEgg>& schema)
{
    schema.Required("data", &SpiderEgg::data)
        .Required("spiderPrefab", &SpiderEgg::spiderPrefab)
        .Operation("EventSkillComplete", &SpiderEgg::EventSkillComplete)
        .Operation("EventDeadTrigger", &SpiderEgg::EventDeadTrigger)
        .Operation("EventDeadComplete", &SpiderEgg::EventDeadComplete);
}

void SpiderEgg::OnLoad()
{
    Unit::OnLoad();
    animator = GetComponent<Animator>();
    boxCollider = GetComponent<Collider>();
    healthBar = GetComponent<HealthBar>();
    if (!animator || !boxCollider || !healthBar)
        throw DataError("an egg needs an Animator, a Collider and a HealthBar");
}

void SpiderEgg::OnObjectReuse()
{
    MonsterBase::OnObjectReuse();
    // A charm's delayed end may still be pending from the last life and would otherwise strike in
    // this one. As it is cancelled here, EndCharm has to be called directly to restore the layer
    // and the flag.
    CancelCallsAndTweens();
    EndCharm();
    gameManager = GameManager::Instance;
    hp = currentHp = static_cast<float>(Formula::CalcHpMonster(data->baseHp, GameStatic::curStageNum));
    armor = Formula::CalcArmorMonster(data->baseArmor, GameStatic::curStageNum);
    countEvent = 0;
    isKill = isDead = hatched = false;
    boxCollider->SetEnabled(true);
}

void SpiderEgg::ApplyDamage(float damage)
{
    if (isDead || GameManager::IsDecided())
        return;
    currentHp -= DamageAfterArmor(damage, armor);
    if (currentHp > 0) {
        healthBar->SetHealthBar(currentHp, hp);
    } else {
        // Set ahead of Dead, so that whatever Dead sets off already finds the egg smashed:
        // BroodShare gives 0 and no spiders hatch.
        isKill = true;
        Dead();
    }
}

void SpiderEgg::Splash(Attacker attacker, float damage, float radius) const
{
    HurtAround(centerPoint(), radius, Object().GetLayer(), Object().tag, attacker, damage);
}

void SpiderEgg::EventSkillComplete()
{
    if (++countEvent >= kPulses)
        Dead();
}

void SpiderEgg::Dead()
{
    // The third pulse and a deadly blow can both lead here; only the first call announces the
    // death.
    if (std::exchange(isDead, true))
        return;
    boxCollider->SetEnabled(false);
    animator->SetTrigger(Constant::DEAD_ANIMATOR_TRIGGER);
    std::erase(gameManager->listCampB, Ref(&Object()));
    AnnounceKilled();
}

int SpiderEgg::BroodShare() const
{
    // Its death clip hatches the spiders a moment after it dies.
    return isKill || hatched || !Object().IsActive() ? 0 : kSpiders;
}

void SpiderEgg::ShareCharm(float seconds)
{
    if (isDead)
        return;
    isHypnotize = true;
    charmEnds = Time::Now() + seconds;
    // As a charmed monster, it leaves the enemy's side and is found by neither.
    Object().SetLayer(Layer());
    std::erase(gameManager->listCampB, Ref(&Object()));
    Invoke(seconds, [this] {
        EndCharm();
        // A dead egg stays off the list, from which Dead has removed it.
        if (!isDead)
            gameManager->AddToMonsterContainer(&Object());
    });
}

void SpiderEgg::EndCharm()
{
    isHypnotize = false;
    Object().SetLayer(BattleSide::Monsters().layer);
}

void SpiderEgg::EventDeadTrigger()
{
    // Set before the first spider enters the brood, so that BroodShare falls to 0 and the ten are
    // not counted twice, as egg and as spiders.
    hatched = true;
    // With a charm that ends at 20 and the clock at 12, each spider is charmed for 8 more seconds.
    // The value is used only while the egg is charmed.
    const auto charm = static_cast<float>(charmEnds - Time::Now());
    // Once the battle is decided the egg breaks empty.
    for (int count = 0; count < kSpiders && !isKill && !GameManager::IsDecided(); ++count) {
        const Ref<SceneObject> spider =
            gameManager->PoolSpawnMonster(spiderPrefab, WithDepth(NavArea::RandomPointNear(Position(), 1)));
        MonsterBase& newborn = *spider->GetComponent<MonsterBase>();
        // They are of the brood of whoever laid the egg, and of the egg's side.
        if (brood)
            Brood::Enter(brood, newborn);
        if (isHypnotize)
            newborn.ShareCharm(charm);
    }
}

} // namespace qv
