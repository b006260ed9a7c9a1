/*
 * Fills, repairs and publishes the state that the game shares through static members. Reset clears
 * the values and pads the record arrays from FirstStart; after a load has written its values into
 * the members, AcceptLoadedProgress pads again, clamps the figures and announces the currencies
 * last. The setters store a value before they trigger its event, so a listener that reads the
 * state back finds the new value. Lookups return pointers into the arrays, so writing through them
 * changes the progress itself.
 */
#include "state/GameStatic.h"

#include "core/EventID.h"
#include "core/EventManager.h"
#include "state/CastlePowers.h"
#include "state/FirstStart.h"

namespace qv {
namespace {

// Runs Reset during static initialisation, so that the arrays start at full length. The header's
// inline members are defined earlier in this translation unit and so are constructed first, and
// Reset triggers no event, so the event bus is not needed yet.
[[maybe_unused]] const bool kStarted = (GameStatic::Reset(), true);

template <class T>
T* FindRecord(std::vector<T>& records, int T::*field, int value)
{
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

// Appends just the missing tail: with 12 loaded records against 20, the 12 stay as they are and
// records 12 to 19 are copied. A longer array is not cut.
template <class T>
void Pad(std::vector<T>& values, const std::vector<T>& firstStart)
{
    for (size_t i = values.size(); i < firstStart.size(); ++i)
        values.push_back(firstStart[i]);
}

/// Records are reached both by their position and by `identity`, so the two must agree.
template <class T>
void Pad(std::vector<T>& records, const std::vector<T>& firstStart, int T::*identity)
{
    Pad(records, firstStart);
    for (size_t i = 0; i < firstStart.size(); ++i)
        records[i].*identity = firstStart[i].*identity;
}

/// Far more than any player earns, and far enough below the largest int that what is added to it cannot overflow.
constexpr int kLargestCount = 1'000'000'000;

// Takes ints only, since std::clamp needs one type for all its arguments; a float here would not
// compile.
void LimitCounts(auto&... counts)
{
    ((counts = std::clamp(counts, 0, kLargestCount)), ...);
}

template <class T>
void Limit(std::vector<T>& records, int T::*field, int low, int high)
{
    for (T& record : records)
        record.*field = std::clamp(record.*field, low, high);
}

void PadArrays()
{
    Pad(GameStatic::StagePrefs, FirstStart::Stages(), &StagePrefs::index);
    Pad(GameStatic::HeroPrefs, FirstStart::Heroes(), &HeroPrefs::m_id);
    Pad(GameStatic::SoldierPrefs, FirstStart::Soldiers(), &SoldierPrefs::m_id);
    Pad(GameStatic::SeedPrefs, FirstStart::Runes(), &SeedPrefs::type);

    // The max keeps an array that is longer than on a first start, which a plain resize would cut.
    const auto padWithZeros = [](auto& values, size_t count) { values.resize(std::max(values.size(), count)); };
    padWithZeros(GameStatic::SkillPrefs, FirstStart::kCastleSkills);
    padWithZeros(GameStatic::ItemBagPrefs, FirstStart::kBagItems);
    padWithZeros(GameStatic::AchievementPrefs, FirstStart::kAchievements);
    padWithZeros(GameStatic::DailyAchievementPrefs, FirstStart::kDailyAchievements);
    padWithZeros(GameStatic::Tutorials, FirstStart::kTutorialSteps);
    padWithZeros(GameStatic::DailyLogin, FirstStart::kLoginDays);
    padWithZeros(GameStatic::_valuesSale, FirstStart::kShopOffers);
    padWithZeros(GameStatic::_packageSale, FirstStart::kMapOffers);
}

// Sets each argument to its empty state, such as 0, false or an empty vector. A new member has to
// be added to one of Reset's calls, or it keeps its old value through a reset.
void ClearAll(auto&... values)
{
    ((values = {}), ...);
}

} // namespace

void GameStatic::Reset()
{
    ClearAll(language, myDateTime, isInternetConection, TrackingEnemiesDailyDestroyed);
    ClearAll(isPVPMode, isArenaMode, curStageNum, curStageMode, levelCampA, Gold, curGold, currentHpCampA, hpCampA,
             CurrentHpCampB, HpCampB, isWinOrLose);
    ClearAll(diamond, star, Potion, heroSelected, StagePrefs, HeroPrefs, SoldierPrefs, SkillPrefs, ItemBagPrefs,
             SeedPrefs, AchievementPrefs, DailyAchievementPrefs, Tutorials, DailyLogin, DayViking, rate, coutAds);
    ClearAll(TrackingEnemiesDestroyed, TrackingEnemiesDestroyedBySoldier, TrackingEnemiesDestroyedByTower,
             TrackingEnemiesDestroyedByHero, TrackingTowerDestroyed, TrackingHeroUpgrade, TrackingStarEarned,
             TrackingBossDestroyed, TrackingGoldEarned, TrackingCastleUpgrade, TrackingWined, TrackingLosed);
    ClearAll(TrackingDailySoldierCalled, TrackingDailyUsedItemMap, TrackingDailyUsedSkillMap, TrackingDailyVideoWatched,
             TrackingDailyWined);
    ClearAll(Vip, vipExpire, DayVipPurchase, DayVIP, diamondIAPCount, countInappMoney, _valuesSale, _packageSale);
    ClearAll(_myFile, _avatar, isLoginPVP, PVPCoin, PVPEnergy, arrItemShop, arrPriceItemShop, arrOutOf);
    // These three start at 1, so ClearAll cannot set them.
    DaySaved = 1;
    refreshPVP = 1;
    isRefresh = 1;
    // Comes last, because the clearing above leaves the record arrays empty.
    PadArrays();
}

void GameStatic::AcceptLoadedProgress()
{
    // Comes first, as front() and the indexing below need arrays of at least the first start's
    // length.
    PadArrays();
    // Without these two there would be no way to earn anything back.
    StagePrefs.front().unlock = 1;
    HeroPrefs.front().m_unlock = 1;
    // The hero who fights is one the player owns, or the hero dialog would level up a stranger.
    if (heroSelected < 0 || heroSelected >= kHeroCount || HeroPrefs[heroSelected].m_unlock != 1)
        heroSelected = 0;
    Vip = std::clamp(Vip, 0, kMaxVip);
    // The qv:: is needed because inside the class a plain StagePrefs names the static array, not
    // the record type.
    Limit(StagePrefs, &qv::StagePrefs::level, 0, kStarsPerStage);
    Limit(HeroPrefs, &qv::HeroPrefs::m_level, 1, kMaxLevel);
    Limit(HeroPrefs, &qv::HeroPrefs::m_skill, 0, kHeroSkillCount);
    Limit(SoldierPrefs, &qv::SoldierPrefs::m_level, 1, kMaxLevel);
    Limit(SkillPrefs, &qv::SkillPrefs::level, 0, kMaxLevel);
    Limit(SeedPrefs, &qv::SeedPrefs::level, 0, kMaxLevel);
    // PadArrays has already set the types of the first-start runes; this bounds those of surplus
    // records.
    Limit(SeedPrefs, &qv::SeedPrefs::type, 0, static_cast<int>(kRuneBonusPerLevel.size()) - 1);
    Limit(HeroPrefs, &qv::HeroPrefs::m_soul, 0, kLargestCount);
    Limit(SoldierPrefs, &qv::SoldierPrefs::m_soul, 0, kLargestCount);
    Limit(SeedPrefs, &qv::SeedPrefs::seed, 0, kLargestCount);
    Limit(ItemBagPrefs, &qv::ItemBagPrefs::m_quantity, 0, kLargestCount);
    LimitCounts(diamond, star, Potion, diamondIAPCount, PVPCoin, vipExpire, coutAds);
    LimitCounts(TrackingEnemiesDestroyed, TrackingEnemiesDestroyedBySoldier, TrackingEnemiesDestroyedByTower,
                TrackingEnemiesDestroyedByHero, TrackingTowerDestroyed, TrackingHeroUpgrade, TrackingStarEarned,
                TrackingBossDestroyed, TrackingGoldEarned, TrackingCastleUpgrade, TrackingWined, TrackingLosed);
    LimitCounts(TrackingDailySoldierCalled, TrackingDailyUsedItemMap, TrackingDailyUsedSkillMap,
                TrackingDailyVideoWatched, TrackingDailyWined);

    // Names and ranks are no progress. A name from outside could be too long to store, which would block every later
    // save of the soldiers, and a rank picks the templates that a battle loads.
    std::vector<qv::SoldierPrefs> known = FirstStart::Soldiers();
    // Surplus records get the name and type of a default record. Padding has made SoldierPrefs at
    // least as long as this list, so the resize never shrinks it.
    known.resize(SoldierPrefs.size());
    for (size_t i = 0; i < SoldierPrefs.size(); ++i) {
        SoldierPrefs[i].m_name = known[i].m_name;
        SoldierPrefs[i].m_type = known[i].m_type;
    }

    // Storing the two values again serves to trigger their events, after the clamping, so that
    // listeners get the final figures.
    SetDiamond(diamond);
    SetStar(star);
}

// Stores the value as given: the cap in Gold is not applied here. The event carries no figure, so
// a listener has to read CurrentGold().
void GameStatic::SetCurrentGold(int value)
{
    curGold = value;
    EventManager::TriggerEvent(EventID::Currency::gold);
}

void GameStatic::SetDiamond(int value)
{
    diamond = value;
    EventManager::TriggerEvent(EventID::Currency::diamond);
}

void GameStatic::SetStar(int value)
{
    star = value;
    EventManager::TriggerEvent(EventID::Currency::star);
}

void GameStatic::SetCurrentHpCampA(float value)
{
    currentHpCampA = value;
    EventManager::TriggerEvent(EventID::CampA::CURRENT_HP_CHANGED);
}

void GameStatic::SetHpCampA(float value)
{
    hpCampA = value;
    EventManager::TriggerEvent(EventID::CampA::HP_CHANGED);
}

// END carries the result along. Without hasEvent the result is stored and no event is triggered.
void GameStatic::SetWinOrLose(int value, bool hasEvent)
{
    isWinOrLose = value;
    if (hasEvent)
        EventManager::TriggerEvent(EventID::GameState::END, value);
}

// The search stops at the first match, so a surplus record that repeats a first-start id is not
// reached.
HeroPrefs* GameStatic::getHeroPref(int id)
{
    return FindRecord(HeroPrefs, &qv::HeroPrefs::m_id, id);
}

SoldierPrefs* GameStatic::getSoldierPref(int id)
{
    return FindRecord(SoldierPrefs, &qv::SoldierPrefs::m_id, id);
}

// Null until a rune has been selected; if several are marked, the first in the array wins.
SeedPrefs* GameStatic::GetSeedPrefSelected()
{
    return FindRecord(SeedPrefs, &qv::SeedPrefs::selected, 1);
}

} // namespace qv
