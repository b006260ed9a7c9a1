#pragma once

#include <string>

namespace qv {

struct SoldierItemBase;

/// What raising a hero, a soldier, a castle skill or a rune takes.
namespace Upgrades {

/// The box of the short refusals.
inline constexpr int kShortToast = 480;

/// How a dialog words the star gate's refusal.
enum class Wording { Requirement, Requires };

/// The stars that the player must hold to go on from a level below the highest. They are never spent.
int StarsToLeave(int level);
/// Whether something of that level may rise; if not, a toast has said why.
bool PassStarGate(int level, Wording wording = Wording::Requirement);

int SoldierSoulCost(const SoldierItemBase& soldier, int level);
int SoldierDiamondCost(const SoldierItemBase& soldier, int level);
/// In the rune's own items; from level 0 it is the price of unlocking.
int RuneCost(int level);

/// Takes `cost` from `stock` if it holds that much.
bool Spend(int& stock, int cost);
/// The same with the player's diamonds, announcing the change.
bool SpendDiamonds(int cost);

} // namespace Upgrades
} // namespace qv
