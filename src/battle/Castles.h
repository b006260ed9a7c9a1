#pragma once

#include "battle/CastleLevel.h"
#include "units/MonsterBase.h"
#include "units/SoldierBase.h"

namespace qv {

class Animator;
class Figure;
class Image;

/// A castle has no armour and cannot be healed, and it takes every kind of hit as a plain one.
class CastleHealth : public IHealth {
public:
    using IHealth::ApplyDamage;
    void ApplyDamage(int /*id*/, float damage) final { ApplyDamage(damage); }
    void ApplyDamageToNeighbourOject(float damage, float /*radius*/) final { ApplyDamage(damage); }
    void ApplyDamageToNeighbourOject(int /*id*/, float damage, float /*radius*/) final { ApplyDamage(damage); }
    void AdditionHealth(int /*hp*/) final {}
};

/// The player's castle. Its hit points and level are in GameStatic; a tap on it opens the upgrade panel.
class CampAController : public SoldierBase, public CastleHealth {
public:
    static void Describe(Schema<CampAController>& schema);

    Vec2 centerPoint() const override { return Vec2(Position()) + Vec2(-0.3f, -0.45f); }
    using CastleHealth::ApplyDamage;
    void ApplyDamage(float damage) override;

    void OnCreate() override { isTower = true; }
    void OnEnable() override;
    void OnDisable() override;
    /// Makes it known to the director.
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnUpgradeSuccess();
    void Fall();

    Ref<Animator> animator;
    Ref<Figure> figure;
    /// The figure's art.
    PerCastleLevel<std::string> looks;
    LayerMask layerMask;
};

/// The enemy's castle. The battle is won when it has finished falling.
class CampBController final : public MonsterBase, public CastleHealth {
public:
    static void Describe(Schema<CampBController>& schema);

    Vec2 centerPoint() const override { return Vec2(Position()) + Vec2(-0.2f, -0.1f); }
    using CastleHealth::ApplyDamage;
    void ApplyDamage(float damage) override;

    void OnStart() override;

private:
    /// Shows the bar for a moment; further hits do not keep it up for longer.
    void Active();
    void DeActive();
    void OnCampBFalled();

    Ref<Animator> animator;
    Ref<Collider> boxCollider;
    Ref<SceneObject> hpBar;
    Ref<Image> imgFillHp;
};

} // namespace qv
