#pragma once

#include "engine/time/DateTime.h"
#include "state/EnumID.h"
#include "state/Records.h"

#include <vector>

namespace qv {

/// The state that all of the game shares: the saved progress and the figures of the battle in hand. The record arrays
/// are never shorter than on a first start, and values that serve as an index are in range.
class GameStatic {
public:
    /// Back to the values of a first start, silently.
    static void Reset();
    /// Call this once values from outside have been written: it pads short arrays with first-start records, brings
    /// levels, indexes, currencies and counts into range, and announces the diamonds and stars.
    static void AcceptLoadedProgress();

    // These setters store the value and then announce it on the event bus, changed or not.
    static int CurrentGold() { return curGold; }
    static void SetCurrentGold(int value);
    static int Diamond() { return diamond; }
    static void SetDiamond(int value);
    static int Star() { return star; }
    static void SetStar(int value);
    static float CurrentHpCampA() { return currentHpCampA; }
    static void SetCurrentHpCampA(float value);
    static float HpCampA() { return hpCampA; }
    static void SetHpCampA(float value);

    /// -1 while the battle is undecided, 1 won, 0 lost.
    static int IsWinOrLose() { return isWinOrLose; }
    static void SetWinOrLose(int value, bool hasEvent);

    // Null when there is none. Loading replaces the records, so do not keep the pointer.
    static qv::HeroPrefs* getHeroPref(int id);
    static qv::SoldierPrefs* getSoldierPref(int id);
    static qv::SeedPrefs* GetSeedPrefSelected();

    static void UnlockAchievement(int id) { AchievementPrefs.at(id).locked = 1; }
    static void EarnAchievement(int id) { AchievementPrefs.at(id).earned = 1; }
    static void UnlockDailyAchievement(int id) { DailyAchievementPrefs.at(id).locked = 1; }
    static void EarnDailyAchievement(int id) { DailyAchievementPrefs.at(id).earned = 1; }

    // This run

    static inline EnumID::Language language;
    /// What the web time service last said, and whether it was reached.
    static inline DateTime myDateTime;
    static inline bool isInternetConection;
    /// Kills since the program started.
    static inline int TrackingEnemiesDailyDestroyed;

    // The battle in hand

    static inline bool isPVPMode;
    /// A battle on the arena map, which no screen offers at present.
    static inline bool isArenaMode;
    /// An index into StagePrefs.
    static inline int curStageNum;
    /// 1 to 3.
    static inline int curStageMode;
    static inline int levelCampA;
    /// The cap on the gold in hand.
    static inline int Gold;
    static inline float CurrentHpCampB;
    static inline float HpCampB;

    // Progress

    /// For saving and loading; the game uses the accessors above.
    static inline int diamond;
    static inline int star;
    static inline int Potion;
    /// An index into HeroPrefs.
    static inline int heroSelected;
    static inline std::vector<qv::StagePrefs> StagePrefs;
    static inline std::vector<qv::HeroPrefs> HeroPrefs;
    static inline std::vector<qv::SoldierPrefs> SoldierPrefs;
    static inline std::vector<qv::SkillPrefs> SkillPrefs;
    static inline std::vector<qv::ItemBagPrefs> ItemBagPrefs;
    static inline std::vector<qv::SeedPrefs> SeedPrefs;
    static inline std::vector<qv::AchievementPrefs> AchievementPrefs;
    static inline std::vector<qv::DailyAchievementPrefs> DailyAchievementPrefs;
    /// 1 for each tutorial step that is done.
    static inline std::vector<int> Tutorials;
    /// 1 for each claimed day of the login calendar, which stores them itself.
    static inline std::vector<int> DailyLogin;
    /// The day of the month of the last daily reset.
    static inline int DayViking;
    static inline int DaySaved;
    /// 1 once the player has been sent to rate the game.
    static inline int rate;
    /// The battle results shown, which pace the adverts.
    static inline int coutAds;

    // Lifetime counts

    static inline int TrackingEnemiesDestroyed;
    static inline int TrackingEnemiesDestroyedBySoldier;
    static inline int TrackingEnemiesDestroyedByTower;
    static inline int TrackingEnemiesDestroyedByHero;
    static inline int TrackingTowerDestroyed;
    static inline int TrackingHeroUpgrade;
    static inline int TrackingStarEarned;
    static inline int TrackingBossDestroyed;
    static inline int TrackingGoldEarned;
    static inline int TrackingCastleUpgrade;
    static inline int TrackingWined;
    static inline int TrackingLosed;

    // Today's counts

    static inline int TrackingDailySoldierCalled;
    static inline int TrackingDailyUsedItemMap;
    static inline int TrackingDailyUsedSkillMap;
    static inline int TrackingDailyVideoWatched;
    static inline int TrackingDailyWined;

    // VIP and offers

    static inline int Vip;
    /// The days left on the VIP card, as of DayVipPurchase.
    static inline int vipExpire;
    static inline DateTime DayVipPurchase;
    /// The day of the last daily VIP check.
    static inline DateTime DayVIP;
    static inline int diamondIAPCount;
    static inline float countInappMoney;
    /// 1 for each one-time offer taken, in the shop and on the map.
    static inline std::vector<int> _valuesSale;
    static inline std::vector<int> _packageSale;

    // The account and the arena

    /// The signed-in user's id, or empty. It is their only credential: never log or show it.
    static inline std::string _myFile;
    /// The address of their picture.
    static inline std::string _avatar;
    static inline int isLoginPVP;
    static inline int PVPCoin;
    /// The attacks left, as the server last reported them.
    static inline int PVPEnergy;
    /// 1 asks the server for fresh opponents.
    static inline int refreshPVP;
    /// 1 lets the coin shop draw new offers.
    static inline int isRefresh;
    /// The coin shop's offers as they were stored: items, prices and sold-out flags.
    static inline std::vector<int> arrItemShop;
    static inline std::vector<int> arrPriceItemShop;
    static inline std::vector<int> arrOutOf;

private:
    static inline int curGold;
    static inline float currentHpCampA;
    static inline float hpCampA;
    static inline int isWinOrLose;
};

} // namespace qv
