#pragma once

#include "attacks/MonsterAttackBase.h"

namespace qv {

/// An enemy with a flurry, whose clip cuts twice to the left and once to the right at those who were near when it
/// began.
class FlurryAttack : public MonsterAttackBase {
public:
    static void Describe(Schema<FlurryAttack>& schema);

protected:
    explicit FlurryAttack(float radius) : flurryRadius(radius) {}

private:
    void AttackSkillFirst();
    void AttackSkillAhead() { Cut(false); }
    void AttackSkillBack() { Cut(true); }
    void Cut(bool toTheRight);

    float flurryRadius;
    std::vector<Ref<SceneObject>> colTargets;
};

} // namespace qv
