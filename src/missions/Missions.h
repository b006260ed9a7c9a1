#pragma once

#include "missions/BaseMissionType.h"

#include <array>
#include <span>

namespace qv {

/// The objectives of a star mode, read in place from their set, so that asking for them costs no allocation.
class ObjectiveList {
public:
    /// Walks the set's owners and hands out what they own.
    class Iterator {
    public:
        using value_type = BaseMissionType*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const std::unique_ptr<BaseMissionType>* owner) : owner(owner) {}

        BaseMissionType* operator*() const { return owner->get(); }
        Iterator& operator++()
        {
            ++owner;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++owner;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const std::unique_ptr<BaseMissionType>* owner = nullptr;
    };

    ObjectiveList() = default;
    explicit ObjectiveList(std::span<const std::unique_ptr<BaseMissionType>> owners) : owners(owners) {}

    Iterator begin() const { return Iterator(owners.data()); }
    Iterator end() const { return Iterator(owners.data() + owners.size()); }
    size_t size() const { return owners.size(); }
    bool empty() const { return owners.empty(); }

private:
    std::span<const std::unique_ptr<BaseMissionType>> owners;
};

/// The objectives of one stage.
class BaseMission {
public:
    /// Those of a star mode, in their order; none for the first mode.
    ObjectiveList ObjectivesOf(int mode) const;

    /// Of the second star mode.
    std::unique_ptr<BaseMissionType> package1;
    /// Of the third.
    std::vector<std::unique_ptr<BaseMissionType>> package2;
};

/// The objective sets and status flags of one battle.
class Missions {
public:
    /// The index of the first stage that has objectives.
    static constexpr int kFirstStage = 9;

    Missions();

    /// Null for a stage without objectives.
    BaseMission* OfStage(int stageIndex) const;

    /// By stage index.
    std::array<std::unique_ptr<BaseMission>, 61>& GetMissions() { return _missions; }
    /// By objective kind: true while that kind restricts nothing.
    std::array<bool, 62>& GetStatus() { return _status; }
    const std::array<bool, 62>& GetStatus() const { return _status; }

private:
    std::array<std::unique_ptr<BaseMission>, 61> _missions;
    std::array<bool, 62> _status{};
};

} // namespace qv
