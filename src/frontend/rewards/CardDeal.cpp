/*
 * Works out the reward cards for a stage, taking the amounts from the stage index and chance. The
 * hero souls are computed apart from the other kinds, and DealCards then puts the two together.
 */
#include "frontend/rewards/CardDeal.h"

#include "state/Records.h"

namespace qv {
namespace {

constexpr int kMilestoneInterval = 5;
constexpr float kGrowthPerStage = 1.05f;
constexpr int kStagesPerExtraHeroSoul = 20;

Reward HeroSouls(int stage)
{
    const int amount = stage / kStagesPerExtraHeroSoul + 1;
    // The milestones go through the heroes in turn, twice; the one between the two rounds names none.
    const int hero = stage / kMilestoneInterval - 2 - (stage / 45) * (stage / 35 + 7);
    // Stage 10 gives hero 0, stage 45 gives 9 - 2 - 1 * 8 = -1 and so names none, and stage 50
    // starts again at 0. Stage 5 falls below 0 as well.
    if (stage % kMilestoneInterval == 0 && hero >= 0 && hero < kHeroCount)
        return {RewardKind::HeroSoul, amount, hero};
    return Reward::ForAnyRecord(RewardKind::HeroSoul, amount);
}

/// One reward of each kind but hero souls.
std::vector<Reward> OtherRewards(int stage)
{
    const float growth = std::pow(kGrowthPerStage, static_cast<float>(stage));
    // At stage 20 the growth is about 2.65, which makes 12 to 15 runes. The potions below do not
    // grow: 14 to 20 on every stage.
    const int runes = RoundToInt(growth * 5 * Random::Range(0.9f, 1.1f));
    const int potions = RoundToInt(Random::Range(0.8f, 1.2f) * 17);
    const int soldierSouls = RoundToInt(growth * 9 * Random::Range(0.9f, 1.1f));
    return {
        Reward{RewardKind::Diamond, 5},
        Reward::ForAnyRecord(RewardKind::MapItem, 1),
        Reward::ForAnyRecord(RewardKind::Runes, runes),
        Reward{RewardKind::SkillPotion, potions},
        Reward::ForAnyRecord(RewardKind::SoldierSoul, soldierSouls),
    };
}

} // namespace

CardDeal DealCards(int stage, bool firstWin)
{
    CardDeal deal;
    const Reward heroSouls = HeroSouls(stage);
    if (firstWin && stage % kMilestoneInterval == 0) {
        deal.fill(heroSouls);
        return deal;
    }
    std::vector<Reward> undealt = OtherRewards(stage);
    for (Reward& card : deal)
        card = DrawFrom(undealt);
    // Four of the five other kinds have been drawn without repeats; the souls replace one of them
    // at a random place.
    deal.at(Random::Range(0, kCardCount)) = heroSouls;
    return deal;
}

} // namespace qv
