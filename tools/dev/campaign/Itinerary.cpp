#include "dev/campaign/Itinerary.h"

#include "frontend/StageRules.h"
#include "missions/MissionKind.h"
#include "missions/Missions.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr int kMostDetours = 3;
constexpr int kDefeatsBeforeReplay = 3;
/// In judging how hard a star is, the third mode and each defeat count as this many stages further on.
constexpr int kThirdModeStages = 5;
constexpr int kDefeatStages = 12;

/// The objective of that kind, for as long as `missions` lasts; null when the battle has none.
const BaseMissionType* ObjectiveOf(const Missions& missions, Outing outing, int kind)
{
    if (const BaseMission* set = missions.OfStage(outing.stage - 1)) {
        for (const BaseMissionType* objective : set->ObjectivesOf(outing.mode)) {
            if (objective->type == kind)
                return objective;
        }
    }
    return nullptr;
}

} // namespace

std::vector<int> Outing::ListedSoldiers() const
{
    const Missions missions;
    const BaseMissionType* limit = ObjectiveOf(missions, *this, MissionKind::kOnlyListedSoldiers);
    return limit ? limit->arrIDHero : std::vector<int>();
}

bool Outing::WantsTowerKills() const
{
    return ObjectiveOf(Missions(), *this, MissionKind::kKillsByTowers) != nullptr;
}

int Itinerary::Reached()
{
    const auto& stages = GameStatic::StagePrefs;
    return static_cast<int>(std::ranges::find(stages, 0, &StagePrefs::level) - stages.begin());
}

Outing Itinerary::Next() const
{
    const Outing onward{Reached() + 1, 1};
    const bool open = GameStatic::Star() >= GameStatic::StagePrefs.at(Reached()).starCondition;
    if (open && detours == 0)
        return onward;
    if (paidWell && defeatsInARow > 0 && defeatsInARow % kDefeatsBeforeReplay == 0)
        return *paidWell;
    // With every star taken no gate is shut.
    return EasiestStar().value_or(onward);
}

void Itinerary::Record(Outing outing, bool won)
{
    defeatsInARow = won ? 0 : defeatsInARow + 1;
    if (!won)
        ++defeats[outing];
    else if (outing.mode > 1)
        paidWell = outing;

    // A first defeat may have been bad luck.
    if (outing.mode == 1)
        detours = won ? 0 : std::min(Defeats(outing) - 1, kMostDetours);
    else
        detours = std::max(detours - 1, 0);
}

std::optional<Outing> Itinerary::EasiestStar() const
{
    const auto hardness = [this](Outing outing) {
        return outing.stage + (outing.mode == kStarsPerStage ? kThirdModeStages : 0) + Defeats(outing) * kDefeatStages;
    };
    std::optional<Outing> easiest;
    for (int index = kFirstStageWithModes; index < Reached(); ++index) {
        const Outing star{index + 1, GameStatic::StagePrefs[index].level + 1};
        if (star.mode <= kStarsPerStage && (!easiest || hardness(star) < hardness(*easiest)))
            easiest = star;
    }
    return easiest;
}

int Itinerary::Defeats(Outing outing) const
{
    const auto found = defeats.find(outing);
    return found == defeats.end() ? 0 : found->second;
}

} // namespace qv
