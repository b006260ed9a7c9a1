/*
 * Prices upgrades and takes the payment for them. PassStarGate checks the level cap and then the
 * star threshold and tells the player of a refusal itself, while Spend and SpendDiamonds report
 * one only through their result. The cost functions take the current level, not the one being
 * reached.
 */
#include "collection/Upgrades.h"

#include "collection/DialogParts.h"
#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"

namespace qv::Upgrades {
namespace {

struct StarBand {
    int firstLevel;
    int stars;
};

// Must stay sorted by firstLevel, since the last band that the level reaches wins: level 18 needs
// 0 stars, 28 needs 30 and 29 needs 50.
constexpr StarBand starLvlUpgrade[] = {{19, 9},   {24, 30},  {29, 50},  {34, 90},
                                       {39, 115}, {44, 130}, {54, 190}, {59, 230}};

constexpr float kSoulGrowth = 1.08f;
constexpr float kRuneExponent = 1.1f;
constexpr float kRuneBaseCost = 12;

} // namespace

int StarsToLeave(int level)
{
    int stars = 0;
    for (const StarBand& band : starLvlUpgrade) {
        if (level >= band.firstLevel)
            stars = band.stars;
    }
    return stars;
}

bool PassStarGate(int level, Wording wording)
{
    if (level >= kMaxLevel) {
        Utils::ShowToast(Localization::Get("levelIsMaximum"), kShortToast);
        return false;
    }
    const int stars = StarsToLeave(level);
    if (GameStatic::Star() >= stars)
        return true;
    Utils::ShowToast(
        GameText(wording == Wording::Requires ? "starGateRequires" : "starGateRequirement", stars, level + 1));
    return false;
}

int SoldierSoulCost(const SoldierItemBase& soldier, int level)
{
    return RoundToInt(std::pow(kSoulGrowth, static_cast<float>(level)) * static_cast<float>(soldier.baseSoul));
}

// Builds on the soul cost after its rounding, so a change to the soul formula moves this price
// too.
int SoldierDiamondCost(const SoldierItemBase& soldier, int level)
{
    return RoundToInt(soldier.ratioDiamond * static_cast<float>(SoldierSoulCost(soldier, level)));
}

// Adding 1 keeps level 0 from being free: 1^1.1 * 12 = 12, while level 1 costs 2^1.1 * 12, rounded
// to 26.
int RuneCost(int level)
{
    return RoundToInt(std::pow(static_cast<float>(level + 1), kRuneExponent) * kRuneBaseCost);
}

bool Spend(int& stock, int cost)
{
    if (stock < cost)
        return false;
    stock -= cost;
    return true;
}

bool SpendDiamonds(int cost)
{
    if (GameStatic::Diamond() < cost)
        return false;
    GameStatic::SetDiamond(GameStatic::Diamond() - cost);
    return true;
}

} // namespace qv::Upgrades
