#pragma once

#include "core/EventManager.h"
#include "engine/render/SpriteRef.h"

namespace qv {

class Button;
class Image;

/// A button that offers a skill to whoever will perform it, and cools down when that one calls back. Of a family of
/// buttons at most one is picked; a second press withdraws the pick.
class SkillButton : public Component {
public:
    static void Describe(Schema<SkillButton>& schema);

    void OnClickSkill(int typeSkill);
    bool IsPicked() const { return isPicked; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The events over which a family talks, and the objective that silences it.
    struct Family {
        EventKey skill, picked, block, unblock;
        int missionKind = 0;
        /// A unit's silence, lock or form holds back every button of the family.
        bool heldByUnits = false;
    };

    explicit SkillButton(Family ownFamily) : family(std::move(ownFamily)) {}

    /// Shows it unpicked, and either free or fully covered and barred. The holds of units that have died are let go,
    /// since a hero that falls while silenced, locked or in its dragon form never announces their end; the others last
    /// until they end.
    void Reset(bool usable);

    RoutineHandle ctCooldown;

private:
    bool IsOwn(const EventParam& param) const;
    /// Interactable while nothing holds it back.
    void Refresh();
    void OnBlock(const EventParam& param, bool begins);
    void StartCooldown(int seconds);

    Family family;
    Ref<Button> button;
    Ref<Image> frame;
    Ref<Image> mask;
    SpriteRef normalFrame;
    SpriteRef pressFrame;
    /// Stays set through the cooldown, but not past a reset: no pick outlives the hero who was to use it.
    bool isPicked = false;

    // What holds it back. A block that names this button is its cooldown; a hold is one unit's silence, lock or form,
    // of which several may run at once, and each end frees only its own. A bar lasts until the next reset.
    bool coolingDown = false;
    std::vector<SkillHold> holds;
    bool barred = false;
};

/// One of the hero's four skills.
class BtnSkill final : public SkillButton {
public:
    static void Describe(Schema<BtnSkill>& schema);

    BtnSkill();

    void OnEnable() override;

private:
    void OnClickSkill1() { OnClickSkill(1); }
    void OnHeroActive();
    void OnHeroDead();

    /// 1 to 4.
    int type = 0;
};

/// One of the four castle skills.
class BtnSkillMap final : public SkillButton {
public:
    BtnSkillMap();
};

} // namespace qv
