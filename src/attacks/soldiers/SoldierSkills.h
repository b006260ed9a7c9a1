#pragma once

#include "core/Reusable.h"
#include "hero/StatusMarks.h"

namespace qv {

class SoldierController;
class Unit;

/// How long the Tree Warrior's vines hold a foe, and show on it.
inline constexpr float kVineHoldSeconds = 4;

/// An object through which a soldier's skill does its work. It goes on when the soldier has fallen.
class SoldierSkill : public Component {
public:
    static void Describe(Schema<SoldierSkill>& schema);

    /// Written by the soldier right after placing it.
    Ref<SoldierController> soldier;

protected:
    /// Calls `action` for each of the soldier's foes within `radius`.
    void ForEachFoe(float radius, const std::function<void(Unit&)>& action) const;
    /// In the soldier's name.
    void Hit(const Unit& foe, int damage) const;

private:
    void DestroyObject() { Object().Destroy(); }
};

/// A mark that a skill hangs on its victim. It leaves when its time is up or the victim dies.
class VictimMark : public StatusMark {
public:
    void OnObjectReuse() override;
    /// Scales it to the victim's size.
    void HangOn(Unit& victim);

protected:
    explicit VictimMark(float seconds) : lifeTime(seconds) {}

private:
    void OnUpdate() override;

    float lifeTime;
    Ref<Unit> carrier;
};

} // namespace qv
