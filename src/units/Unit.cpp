#include "units/Unit.h"

#include "engine/scene/Schema.h"
#include "state/Constant.h"
#include "units/Sides.h"
#include "units/SoldierBase.h"

#include <memory_resource>

namespace qv {

std::pmr::memory_resource* DeathWatchRoom()
{
#ifdef __SANITIZE_ADDRESS__
    // Each block of its own, so that the sanitizer sees a list used after its room went back.
    return std::pmr::new_delete_resource();
#else
    // The largest block is an index for a list of 1024 listeners. Never destroyed, so that no list outlives it.
    constexpr size_t kLargestBlock = size_t{1} << 17U;
    static auto* const room =
        new std::pmr::unsynchronized_pool_resource({.largest_required_pool_block = kLargestBlock});
    return room;
#endif
}

void Unit::Describe(Schema<Unit>& schema)
{
    schema.Field("isTower", &Unit::isTower);
}

void Unit::OnLoad()
{
    // Status marks and hit words hang on a unit while they show.
    constexpr size_t kRoomForMarks = 16;
    Object().ReserveChildren(kRoomForMarks);
    iHealth = GetComponent<IHealth>();
    iAttack = GetComponent<IAttack>();
}

void Unit::Destroy()
{
    Object().SetActive(false);
    SetPosition(RESET_POSITION);
    Object().SetLocalScale(RESET_SCALE);
}

void Unit::WatchDeathOf(Unit& foe, std::function<void()> action)
{
    if (!foe.OnKilled.Contains(*this)) {
        // Foes that have died or lived again since no longer list this one.
        if (watchedDeaths.size() == watchedDeaths.capacity())
            std::erase_if(watchedDeaths,
                          [this](const Ref<Unit>& watched) { return !watched || !watched->OnKilled.Contains(*this); });
        watchedDeaths.emplace_back(&foe);
    }
    foe.OnKilled.Add(*this, std::move(action));
}

void Unit::EndLife()
{
    AnnounceKilled();
    StopWatchingDeaths();
}

void Unit::ForgetLastLife()
{
    OnKilled.Release();
    StopWatchingDeaths();
}

void Unit::StopWatchingDeaths()
{
    for (const Ref<Unit>& foe : watchedDeaths)
        if (foe)
            foe->OnKilled.Remove(*this);
    watchedDeaths.clear();
    watchedDeaths.shrink_to_fit();
}

void SoldierBase::Describe(Schema<SoldierBase>& schema)
{
    schema.Base<Unit>().Field("isUnit", &SoldierBase::isUnit).Field("isPlayer", &SoldierBase::isPlayer);
}

const BattleSide& BattleSide::Soldiers()
{
    static const BattleSide side{Constant::SOLDIER_TAG, Constant::SOLDIER_LAYER};
    return side;
}

const BattleSide& BattleSide::Monsters()
{
    static const BattleSide side{Constant::MONSTER_TAG, Constant::MONSTER_LAYER};
    return side;
}

} // namespace qv
