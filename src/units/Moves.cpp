/*
 * Turns the index that a clip sets into a `Move`, and a `Move` into a call on an attack component.
 */
#include "units/Moves.h"

#include <array>

namespace qv {

void Perform(IAttack& attack, Move move)
{
    // Must keep the order of `Move`, whose value is the index here.
    static constexpr std::array kMembers{&IAttack::Attack1, &IAttack::Attack2, &IAttack::Attack3,
                                         &IAttack::Skill1,  &IAttack::Skill2,  &IAttack::Skill3};
    if (move < Move::Count)
        (attack.*kMembers[static_cast<size_t>(move)])();
}

Move ClipEvents::SelectedMove() const
{
    const int index = TruncateToInt(probIndex);
    return index >= 0 && index < static_cast<int>(Move::Count) ? static_cast<Move>(index) : Move::Count;
}

} // namespace qv
