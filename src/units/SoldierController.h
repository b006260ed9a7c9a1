#pragma once

#include "engine/scene/Schema.h"
#include "state/EnumID.h"
#include "units/AllyFighter.h"
#include "units/Moves.h"

namespace qv {

struct SoldierItemBase;

/// One of the fifteen soldiers that are bought with gold.
bool IsSummonable(EnumID::SoldierID id);

/// Drives a soldier or a summon: it walks towards the enemy castle, turns on the nearest foe and starts its attack
/// clips, whose events reach its attack component. In the arena it drives both teams.
class SoldierController : public AllyFighter, public ClipEvents {
public:
    enum class State { Standing, Chasing, Attacking };

    static void Describe(Schema<SoldierController>& schema);

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnObjectReuse() override;

    /// Takes the tag and layers of its arena team.
    virtual void SetUpTagPVP();
    /// Adds its hit points to its arena team's, once.
    void CaclulateHealthPVP();
    /// Does nothing when it is dead already.
    virtual void Dead();
    virtual void TargetFinding();
    /// Ends its death clip: 0 parks it for its pool, anything else destroys it.
    virtual void EventDeadComplete(int hasPool);

    void TargetableObject(Ref<SceneObject> object);
    /// Its target is within its reach.
    bool RaycastChecking() const;
    void NullTarget();
    /// Forgets its target but walks on.
    void FindNewTarget();
    void ManualAttack();
    void SpecialAttack();
    /// Whether that kind has a move for a skill that is due. Without one its `cdSkill` must be 0.
    static bool HasTimedSkill(EnumID::SoldierID id);

    void OnAnimationStart() override { isAnimationRunning = true; }
    void OnAnimationEnd() override;
    void EventAttack() override;

    using IEffect::PushAndSlow;
    void SpeedUp() override;
    void Mist(int bonus, float time) override;
    void Importal(float time) override;
    void Silent(float time) override;
    void Stun(float time) override;
    void Lock(float time) override;
    void Rope(float time, float damagePer, TemplateRef effect, Attacker attacker) override;
    void PushAndStun(float time, bool isDir) override;
    void PushAndSlow(bool isDir) override;
    /// For a while it and its summons fight for the other arena team.
    void Hypnotize() override;
    /// Takes the side that its parent is on: a summon is charmed for as long as its parent is, and comes back with it.
    void FollowParent(const SoldierController& parent);
    /// Ends all effects but hypnosis, without undoing what they changed.
    void ResetAllEffect();

    EnumID::SoldierID selfID{};
    Asset<SoldierItemBase> datable;
    State currentState = State::Standing;
    float cdSkill = 0;
    float rangeSkill = 0;
    float rangeNormal = 0;
    /// Seconds since its last skill.
    float timeElapsed = 0;
    /// It attacks with "atk3", at the reach of its skill.
    bool isGodFire = false;
    /// The clip being played began with the skill ready.
    bool isSpecialAtk = false;
    /// It has reached its target.
    bool hasTarget = false;
    /// The Holy Warrior has raised his shield in this life.
    bool isShield = false;

protected:
    /// The first and the last steps of a death, between which the unit leaves its side's list.
    void BeginDeath();
    void AnnounceDeath();
    /// Heads for the first of a side, if there is one.
    void TargetFirstOf(const std::vector<Ref<SceneObject>>& side);

private:
    void OnUpdate() override;
    void Trigger(Move move) override;

    void CalculateStats();
    void StandingState();
    void ChasingState();
    void AttackingState();
    void CheckTarget(SceneObject& nearest);
    Vec2 Beyond(Vec2 point) const;
    void DropTarget();
    void OnTargetDeath();
    void Attack();
    void OnDestinationReached();
    void ReflectOffTarget();
    void LeaveArena();
    void LeaveArenaLists();

    void RemoveHypnotize(bool enemySide);
    void ChangeSideWithSummons(bool enemySide);
    void RemoveSummonerHyp() { ChangeSideWithSummons(isEnemy); }

    /// Seconds since its last attack; the first comes at once.
    float timeUpdate = 3;
    /// Seconds spent chasing in vain.
    float timeRefreshFinding = 0;
    /// A soldier that does not come from a pool sets itself up in its first frame.
    bool isSetUp = false;
    bool isInTeamHealth = false;
};

} // namespace qv
