/*
 * Deals a flurry in steps that the clip calls through the operations registered in Describe. The
 * first step notes the soldiers within reach and cuts to the left at once; the later ones cut
 * among those same soldiers without a new search. Under hypnosis the list is neither filled nor
 * read, and the whole blow goes to the one monster target.
 */
#include "attacks/FlurryAttack.h"

#include "core/SoundManager.h"
#include "state/Constant.h"

namespace qv {

void FlurryAttack::Describe(Schema<FlurryAttack>& schema)
{
    schema.Operation("AttackSkillFirst", &FlurryAttack::AttackSkillFirst)
        .Operation("AttackSkillAhead", &FlurryAttack::AttackSkillAhead)
        .Operation("AttackSkillBack", &FlurryAttack::AttackSkillBack);
}

void FlurryAttack::AttackSkillFirst()
{
    if (!enemy->isHypnotize) {
        colTargets.clear();
        ForEachAround(flurryRadius, Constant::SOLDIER_TAG,
                      [this](SceneObject& soldier, IHealth&) { colTargets.emplace_back(&soldier); });
    }
    AttackSkillAhead();
}

void FlurryAttack::Cut(bool toTheRight)
{
    // One roll serves the whole cut: from 30, each soldier on that side takes 20 and
    // ReflectOffTarget gets 15.
    const float roll = Roll();
    if (!enemy->isHypnotize) {
        for (const Ref<SceneObject>& soldier : colTargets) {
            // A noted soldier may be gone by a later cut, hence the test. One at exactly the
            // unit's own x counts as being on the left.
            if (soldier && (soldier->Position().x > Position().x) == toTheRight)
                soldier->GetComponent<IHealth>()->ApplyDamage(roll / 1.5f);
        }
    } else if (enemy->monsterBase) {
        enemy->monsterBase->iHealth->ApplyDamage(roll);
    }
    enemy->ReflectOffTarget(roll / 2);
    SoundManager::Play(Constant::SFX_MELEE_ATTACK);
}

} // namespace qv
