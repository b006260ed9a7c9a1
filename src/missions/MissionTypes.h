#pragma once

#include "missions/BaseMissionType.h"

/// The 21 kinds of objective. Times are seconds.
namespace qv {

using Objective = std::unique_ptr<BaseMissionType>;

// Restrictions that last the whole battle, and are met from the start.

/// The gold cap is cut, until the first castle upgrade.
Objective MissionType0(float percent);
/// The castle can be upgraded only to these soldiers.
Objective MissionType3(std::vector<int> arrIDHeroUnlock);
/// No gold comes with time.
Objective MissionType10();
/// No gold comes with kills.
Objective MissionType13();
/// Soldiers of these types cost more.
Objective MissionType16(int ratioGold, std::vector<int> types);
/// The hero regenerates only this share.
Objective MissionType18(float percent);
/// The hero may use only these skills.
Objective MissionType19(std::vector<int> arrSkill);
/// Summoned soldiers fight at this level at least.
Objective MissionType20(int level);

// Restrictions that are met when their time is over. The first two are also met by an earlier win.

/// No castle upgrade.
Objective MissionType1(float duration);
/// A hit on one of the player's towers loses the battle.
Objective MissionType2(float duration);
/// No castle upgrade, and so no soldiers to summon.
Objective MissionType11(float duration);
/// No hero skills.
Objective MissionType12(float duration);
/// No castle skills.
Objective MissionType14(float duration);

// Goals.

Objective MissionType4(int enemyKilled, float duration);
/// The castle keeps this share of the hit points it had at the briefing.
Objective MissionType5(float percent);
Objective MissionType6(int towerDestroyed, float duration);
/// That much gold is in hand at some moment.
Objective MissionType7(int gold, float duration);
Objective MissionType8(int enemyKilledBySoldier);
/// The battle is won in that time.
Objective MissionType9(float duration);
Objective MissionType15(int enemyKilledByTower);
Objective MissionType17(int enemyKilledByHero);

} // namespace qv
