#pragma once

#include "attacks/MonsterAttackBase.h"
#include "state/Constant.h"
#include "units/BossController.h"

namespace qv {

/// The base of the bosses' attack components, with the skills that several of them share. Most bosses play the same
/// clip in a plain turn and in a special one, and choose at its hit frame.
class BossAttackBase : public MonsterAttackBase {
public:
    void OnLoad() override;

protected:
    /// It has a foe, and this turn is its timed special.
    bool IsSpecial() const { return Foe() && boss->isSpecialAtk; }
    bool IsAtTower() const { return Foe() && Foe()->isTower; }
    /// A whole number from 0 to 99.
    static int Percentile();

    /// Calls `action(Unit&)` for each soldier or hero within `radius` of its centre.
    template <class F>
    void ForEachSoldierAround(float radius, F&& action) const
    {
        ForEachAround(radius, Constant::SOLDIER_TAG,
                      [&action](SceneObject& soldier, IHealth&) { action(*soldier.GetComponent<Unit>()); });
    }

    /// Shows `cloud`, and poisons the soldiers within `radius`.
    void SpreadPoison(TemplateRef cloud, float radius) const;
    /// Drops five FireEffects around the target, if it has one.
    void RainFire(TemplateRef fire) const;
    /// Sends an ArrowGreenEffect along the lane.
    void SendGreenArrow(TemplateRef arrow) const;
    /// Sends a PushArrowEffect through the target, if it has one.
    void SendPushArrow(TemplateRef arrow, Vec3 from) const;

    Ref<BossController> boss;
};

/// A boss that brings monsters onto the field: by a call, eggs, a summons or what its fire leaves. None of them comes
/// while `broodLimit` of those it has brought live, an egg counting for the spiders that it will hatch.
class BroodingBoss : public BossAttackBase {
public:
    static void Describe(Schema<BroodingBoss>& schema);

protected:
    /// Calls up three of the stage's strongest monsters.
    void CallThreeMonsters() const;
    void Summon(TemplateRef minion, int count = 1) const { MonsterAttackBase::Summon(minion, count, broodLimit); }
    bool HasRoomInBrood() const { return MonsterAttackBase::HasRoomInBrood(broodLimit); }

    int broodLimit = 0;

private:
    /// Shown at its feet when it calls for monsters.
    TemplateRef callEffect;
};

} // namespace qv
