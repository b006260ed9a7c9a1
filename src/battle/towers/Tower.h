#pragma once

#include "battle/Castles.h"
#include "engine/scene/Schema.h"

namespace qv {

class HealthBar;

/// What the towers of a stage map share, whichever side they are on: whole hit points that grow with the stage, and a
/// fall whose clip removes them. A tower is its own health, and is never pooled.
class Tower : public CastleHealth {
public:
    /// A figure of the first stage, and its factor for each further one.
    struct Growing {
        float base = 0;
        float growth = 1;

        int AtThisStage() const;
    };

    using CastleHealth::ApplyDamage;
    void ApplyDamage(float damage) final;

    /// What it aims at lies within this distance on these layers. The spawner has neither.
    float range = 0;
    LayerMask layerMask;
    int _hp = 0;
    int _curHP = 0;

protected:
    Tower(Unit& self, Growing hp) : _hp(hp.AtThisStage()), _curHP(_hp), unit(self) {}

    void FindParts();
    /// Lets a frame pass. True when that takes the timer past `seconds`, which restarts it.
    bool IsDueAfter(float seconds);
    virtual void OnSurvivedHit() {}
    virtual void OnFallen() = 0;

    Ref<Animator> animator;
    float _timeInterval = 0;

private:
    Unit& unit;
    Ref<Collider> box2D;
    Ref<HealthBar> healthBar;
};

/// A tower as a unit of one side: `Side` is SoldierBase or MonsterBase.
template <class Side>
class SideTower : public Side, public Tower {
public:
    static void Describe(Schema<SideTower>& schema)
    {
        schema.template Base<Unit>().Operation("Dead", &SideTower::Dead);
    }

    Vec2 centerPoint() const final { return Vec2(this->Position()) + Vec2(0, centerHeight); }
    void OnLoad() override
    {
        Side::OnLoad();
        FindParts();
    }
    /// Joins its side's list.
    void OnStart() override;

protected:
    SideTower(Growing hp, float heightOfCenter) : Tower(static_cast<Unit&>(*this), hp), centerHeight(heightOfCenter) {}

private:
    void OnFallen() final;
    void Dead() { this->Object().Destroy(); }

    float centerHeight;
};

extern template class SideTower<SoldierBase>;
extern template class SideTower<MonsterBase>;

} // namespace qv
