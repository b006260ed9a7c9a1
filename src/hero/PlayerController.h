#pragma once

#include "core/EventManager.h"
#include "engine/scene/Schema.h"
#include "state/EnumID.h"
#include "state/Records.h"
#include "units/AllyFighter.h"

namespace qv {

class CameraManager;
struct HeroItemBase;
struct SkillItemBase;

/// For the kit of a hero that changes what the hero itself does.
class IHeroTraits {
public:
    virtual ~IHeroTraits() = default;

    /// As a dragon the hero attacks only with its third move, and dies another death.
    virtual bool IsDragon() const { return false; }
    /// The hero is about to strike back at this attacker.
    virtual void OnReflect(const SceneObject& /*attacker*/) {}
};

/// The hero. It fights what comes near, walks where the player taps and casts the skills that the buttons ask for; in
/// the arena it asks for them itself. What its attacks and skills do is up to its kit (see PlayerAttackBase). A dead
/// hero never lives again: a revival is a new object.
class PlayerController : public AllyFighter {
public:
    enum class State { Standing, Chasing, Attacking };

    static void Describe(Schema<PlayerController>& schema);

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    float CurrentHp() const { return currentHp; }
    /// Stores the value and announces it.
    void SetCurrentHp(float value);
    void Dead();
    /// Takes the tag and layers of its arena team.
    void SetUpTagPVP();

    virtual void TargetFinding();
    void TargetableObject(Ref<SceneObject> object);
    /// Whether its target is within reach, in which case it turns to it. If not, another foe that is becomes the
    /// target.
    bool RaycastChecking();
    void LookTarget(const SceneObject& object) { Face(object.Position().x - Position().x); }

    using Fighter::PushTo;

    using IEffect::PushAndSlow;
    void SpeedUp() override;
    void Stun(float time) override;
    void Silent(float time) override;
    void Lock(float time) override;
    void Rope(float time, float damagePer, TemplateRef effect, Attacker attacker) override;
    void PushAndStun(float time, bool isDir) override;
    void PushAndSlow(bool isDir) override;
    void ReflectDamage(SceneObject& attacker, float damage) override;
    /// Doubles its armour for a while.
    void IncreaseDefense();
    /// Ends all effects, without undoing what they changed.
    void ResetAllEffect();

    EnumID::PlayerID selfID{};
    Asset<HeroItemBase> datable;
    std::array<Asset<SkillItemBase>, kHeroSkillCount> skillable;
    Ref<SceneObject> centerPivot;
    float lookRange = 0;
    float rangeSkill = 0;
    /// Seconds since it was last hurt.
    float timeWaitAutoHP = 0;

    State currentState = State::Standing;
    /// It walks where the player has tapped, and its states rest meanwhile.
    bool isMouseTarget = false;
    /// A skill is being cast; further requests are dropped.
    bool isUseSkill = false;
    /// In the arena, the seconds until it asks for each skill again.
    std::array<float, kHeroSkillCount> coutdownSkill{};

protected:
    void OnUpdate() override;
    /// Goes after its target: for a castle, to a random spot before the gate.
    void StartChase(bool targetIsCastle);

private:
    void Initialize();
    void Regenerate();
    void LeaveArena();
    void OnAnimationStart() { isAnimationRunning = true; }
    void OnAnimationEnd();
    void DeadEventComplete() { Destroy(); }
    void HealOnAttack();

    // Taps and combat; see PlayerCombat.cpp.

    bool IsTapTaken() const;
    void OnTap(Vec2 point);
    void WalkToTap();
    void OnDestinationReached();
    void StandingState();
    void ChasingState();
    void AttackingState();
    Vec2 AimPoint() const;
    bool HasDrifted() const;
    bool Approach();
    int ChooseAttack();
    void EventAttack();
    void DropTarget();
    void Disengage();
    void OnTargetDeath();

    // Skills, by their numbers from 1; see PlayerSkills.cpp.

    EventKey SkillKey() const;
    int Cooldown(int skill) const;
    void OnAttackSkill(const EventParam& param);
    /// Starts the pressed skill, or queues it until a foe is within reach.
    void TakeSkill(const Pick& pick);
    void CastPendingSkill();
    void InvokeQueue(int skill);
    void RunQueuedSkill();
    void AttackSkill(int typeSkill);
    /// Whether its clip would start now.
    bool CanStartSkill(int typeSkill) const;
    bool CheckSkillBool(int type) const;
    void EventSkill();
    void EndSkill();
    void RequestDueSkill();

    Ref<IHeroTraits> traits;
    Ref<CameraManager> cameraManager;
    /// What a tap can hit.
    LayerMask layerMask;
    bool isStop = false;

    Vec2 mouseTargetPosition{};
    /// Its target is a castle, which it fights from `goal`.
    bool isTargetCastle = false;
    /// The normal attack being played, from 0.
    int atkIndex = 0;
    /// Seconds since its last attack; the first comes at once.
    float timeAtkWaiting = 3;
    /// Seconds since it last regenerated.
    float timeAutoHP = 0;

    /// A press that came while the hero could not start it: while another skill was being cast, while a skill had him
    /// out of the scene, or while its clip had yet to end. He takes it on as soon as he can.
    std::optional<Pick> pendingSkill;
    /// The skill that waits for a target within reach, if any.
    Action queueSkillAction;
    /// It has stopped for a skill, and looks for nothing until a clip ends.
    bool isInvokeQueue = false;
    /// The skill last started.
    int indexSkill = 0;
};

} // namespace qv
