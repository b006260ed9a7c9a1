#pragma once

#include "units/Contracts.h"

namespace qv {

/// The six moves that clips can call for, in the order of `probIndex`.
enum class Move : uint8_t { Attack1, Attack2, Attack3, Skill1, Skill2, Skill3, Count };

inline bool IsSkill(Move move)
{
    return move >= Move::Skill1;
}

/// For the tables that say which kinds of unit have which moves.
template <class Id>
bool IsOneOf(Id id, std::initializer_list<int> ids)
{
    return std::ranges::find(ids, static_cast<int>(id)) != ids.end();
}

/// A target this near, as a share of the reach, is fought hand to hand by a unit that also shoots.
inline constexpr float kCloseQuarters = 0.2f;

/// Does nothing for a value that names no move.
void Perform(IAttack& attack, Move move);

/// The events by which the attack clips of soldiers, monsters and bosses drive their controllers.
class ClipEvents {
public:
    template <class T>
    static void DescribeClipEvents(Schema<T>& schema)
    {
        schema.Operation("OnAnimationStart", &ClipEvents::OnAnimationStart)
            .Operation("OnAnimationEnd", &ClipEvents::OnAnimationEnd)
            .Operation("TriggerAttack1", &ClipEvents::TriggerAttack1)
            .Operation("TriggerAttack2", &ClipEvents::TriggerAttack2)
            .Operation("TriggerAttack3", &ClipEvents::TriggerAttack3)
            .Operation("TriggerSkill1", &ClipEvents::TriggerSkill1)
            .Operation("TriggerSkill2", &ClipEvents::TriggerSkill2)
            .Operation("TriggerSkill3", &ClipEvents::TriggerSkill3)
            .Operation("SetProbIndex", &ClipEvents::SetProbIndex)
            .Operation("EventAttack", &ClipEvents::EventAttack);
    }

    virtual void OnAnimationStart() = 0;
    virtual void OnAnimationEnd() = 0;
    void TriggerAttack1() { Trigger(Move::Attack1); }
    void TriggerAttack2() { Trigger(Move::Attack2); }
    void TriggerAttack3() { Trigger(Move::Attack3); }
    void TriggerSkill1() { Trigger(Move::Skill1); }
    void TriggerSkill2() { Trigger(Move::Skill2); }
    void TriggerSkill3() { Trigger(Move::Skill3); }
    void SetProbIndex(float value) { probIndex = value; }
    /// The hit frame of the move that `probIndex` selects.
    virtual void EventAttack() = 0;

protected:
    ~ClipEvents() = default;

    virtual void Trigger(Move move) = 0;
    /// Move::Count when `probIndex` selects none.
    Move SelectedMove() const;

    float probIndex = 0;
};

} // namespace qv
