#include "units/MonsterBase.h"

namespace qv {

void MonsterBase::OnObjectReuse()
{
    ForgetLastLife();
    brood.reset();
    offspring.reset();
}

void Brood::Enter(const std::shared_ptr<Brood>& brood, MonsterBase& member)
{
    member.brood = brood;
    // Its pool may hand it out to the same summoner again before its last life has been forgotten.
    if (std::ranges::find(brood->members, Ref(&member)) == brood->members.end())
        brood->members.emplace_back(&member);
}

int Brood::CountLiving()
{
    std::erase_if(members, [this](const Ref<MonsterBase>& member) {
        return !member || member->BroodShare() == 0 || member->brood.get() != this;
    });
    int living = 0;
    for (const Ref<MonsterBase>& member : members)
        living += member->BroodShare();
    return living;
}

} // namespace qv
