/*
 * Turns what the player holds into strength before a battle, always through the dialogs and never
 * by writing to the save. PrepareFor unlocks soldiers first, so that they can already be promoted
 * in the next step, then raises fighters, castle skills and runes. Each step reads the live state
 * in GameStatic, decides on one purchase, presses for it and reads again. Change guards every
 * purchase: a press that leaves its value as it was throws, which also keeps the loops from
 * running forever.
 */
#include "dev/campaign/Spending.h"

#include "collection/Dialog_Soldiers.h"
#include "collection/Upgrades.h"
#include "dev/campaign/Hub.h"
#include "state/Definitions.h"
#include "state/Formula.h"
#include "state/GameStatic.h"

#include <set>

namespace qv {
namespace {

constexpr HubDialog kHeroesDialog{"OnClickHeroes", "Dialog_Heroes.OnClickExit"};
constexpr HubDialog kSoldiersDialog{"OnClickSoldier", "Dialog_Soldiers.OnClickExit"};
constexpr HubDialog kSkillsDialog{"SceneWidget.OnClickSkill", "Dialog_Skill.OnClickExit"};

constexpr int kFirstLineLength = 5;
/// How far behind it keeps the soldiers that only some objectives ask for.
constexpr int kReserveLag = 8;

// The records of the castle skills that it uses.
constexpr int kFire = 0;
constexpr int kHealing = 1;
constexpr int kTower = 3;

/// The next level of the hero or of a soldier.
struct Promotion {
    /// The soldier's record; empty for the hero.
    std::optional<int> soldier;
    bool paidInSouls = false;
    // The price when souls do not suffice; it plays no part when paidInSouls is set.
    int diamonds = 0;
    /// The lowest gets the diamonds first.
    int standing = 0;
};

bool MayRise(int level)
{
    // The cap is tested first, so the star requirement is never looked up for the highest level.
    return level < kMaxLevel && GameStatic::Star() >= Upgrades::StarsToLeave(level);
}

const SoldierItemBase& DataOf(const SoldierPrefs& soldier)
{
    return *Asset<SoldierItemBase>::Load(fmt::format("data/soldiers#{}", soldier.m_id));
}

/// The soldiers named by the objectives of the stages won so far.
std::set<int> Reserves()
{
    std::set<int> ids;
    for (int stage = 1; stage <= Itinerary::Reached(); ++stage) {
        // Starts at 2, so the lists of mode 1 are left out. The set keeps an id once, however many
        // objectives name it.
        for (int mode = 2; mode <= kStarsPerStage; ++mode)
            std::ranges::copy(Outing{stage, mode}.ListedSoldiers(), std::inserter(ids, ids.end()));
    }
    return ids;
}

/// What souls pay for, else the most urgent promotion if the diamonds reach; else it saves for that.
std::optional<Promotion> NextPromotion(const std::vector<int>& listed, const std::set<int>& reserves)
{
    std::vector<Promotion> wanted;
    if (const HeroPrefs& hero = GameStatic::HeroPrefs.front(); MayRise(hero.m_level)) {
        // The table starts with the step from level 1, hence the index one lower. MayRise has
        // already ruled out the highest level.
        const int souls = Asset<HeroSoulCostBase>::Load("data/hero-soul-cost")->upgradeCost.at(hero.m_level - 1);
        const auto data = Asset<HeroItemBase>::Load(fmt::format("data/heroes/{}#stats", hero.m_id));
        // The diamond price covers the full soul cost, not just the missing part: 100 souls at a
        // price of 2 make 200, even if 40 are held.
        wanted.push_back({std::nullopt, hero.m_soul >= souls, souls * data->diamondToSoulPrice, hero.m_level});
    }
    for (int index = 0; index < Dialog_Soldiers::kSoldierCount; ++index) {
        const SoldierPrefs& soldier = GameStatic::SoldierPrefs[index];
        if (soldier.m_unlock != 1 || !MayRise(soldier.m_level))
            continue;
        const SoldierItemBase& data = DataOf(soldier);
        const bool hasSouls = soldier.m_soul >= Upgrades::SoldierSoulCost(data, soldier.m_level);
        const bool fights = index < kFirstLineLength || std::ranges::count(listed, soldier.m_id) > 0;
        // A soldier outside the first line, the listed ones and the reserves is still raised when
        // its souls suffice, but never for diamonds.
        if (hasSouls || fights || reserves.contains(soldier.m_id)) {
            // A reserve of level 2 stands at 10, so a fighter of level 9 is still served before
            // it.
            wanted.push_back({index, hasSouls, Upgrades::SoldierDiamondCost(data, soldier.m_level),
                              soldier.m_level + (fights ? 0 : kReserveLag)});
        }
    }

    // False sorts before true, so promotions paid in souls come first, then the lowest standing.
    // Of equals the earliest entry wins, which puts the hero ahead of the soldiers.
    const auto first = std::ranges::min_element(
        wanted, {}, [](const Promotion& promotion) { return std::pair(!promotion.paidInSouls, promotion.standing); });
    // If the most urgent one is too dear, nothing is bought, even when a later one would be
    // affordable. Holding 50 diamonds with prices of 80 and 30 in order of urgency, it keeps the
    // 50.
    if (first == wanted.end() || (!first->paidInSouls && first->diamonds > GameStatic::Diamond()))
        return std::nullopt;
    return *first;
}

} // namespace

void Spending::PrepareFor(Outing outing)
{
    UnlockSoldiers();
    RaiseFighters(outing);
    RaiseCastleSkills(outing);
    RaiseRunes();
}

void Spending::UnlockSoldiers()
{
    for (int index = 0; index < Dialog_Soldiers::kSoldierCount; ++index) {
        const SoldierPrefs& soldier = GameStatic::SoldierPrefs[index];
        if (soldier.m_unlock != 1 && GameStatic::Star() >= DataOf(soldier).cost) {
            ShowSoldier(index);
            Change(soldier.m_unlock, "Dialog_Soldiers.OnClickBtnUpgrade");
        }
    }
}

void Spending::RaiseFighters(Outing outing)
{
    const std::vector<int> listed = outing.ListedSoldiers();
    const std::set<int> reserves = Reserves();
    // Chosen anew after each purchase, since that changes the levels, souls and diamonds on which
    // the order rests.
    while (const std::optional<Promotion> promotion = NextPromotion(listed, reserves)) {
        if (promotion->soldier) {
            ShowSoldier(*promotion->soldier);
            Change(GameStatic::SoldierPrefs[*promotion->soldier].m_level, "Dialog_Soldiers.OnClickBtnUpgrade");
        } else {
            hub.Open(kHeroesDialog);
            Change(GameStatic::HeroPrefs.front().m_level, "Dialog_Heroes.OnClickBtnUpgrade");
        }
    }
}

void Spending::RaiseCastleSkills(Outing outing)
{
    const auto& skills = GameStatic::SkillPrefs;
    const std::array carried{kFire, outing.WantsTowerKills() ? kTower : kHealing};
    while (true) {
        // Raises the two in turn: levels 3 and 3 become 4 and 3, then 4 and 4. On a tie fire goes
        // first. Once the lower one cannot be raised, the loop ends.
        const int index = std::ranges::min(carried, {}, [](int skill) { return GameStatic::SkillPrefs[skill].level; });
        const int level = skills[index].level;
        if (!MayRise(level) || GameStatic::Potion < Formula::CalcPotionSkill(level))
            break;
        ShowSkillTab(0);
        Press("OnClickShowDetail", index);
        Change(skills[index].level, "Dialog_Skill.OnClickUpgrade");
    }

    // One is put down before another is taken up, or the game would drop one at random.
    for (const bool taking : {false, true}) {
        for (int index = 0; index < std::ssize(skills); ++index) {
            // A carried skill that is still locked does not count as wanted, so its button is not
            // pressed.
            const bool wanted = skills[index].unlock == 1 && std::ranges::count(carried, index) > 0;
            // The first pass presses only skills that are selected but not wanted, the second only
            // those wanted but not selected. Skills already in the right state are left alone, as
            // another press would flip them.
            if (wanted == taking && (skills[index].selected == 1) != wanted) {
                ShowSkillTab(0);
                Change(skills[index].selected, "OnClickSelect", std::to_string(index));
            }
        }
    }
}

void Spending::RaiseRunes()
{
    const auto& runes = GameStatic::SeedPrefs;
    for (const SeedPrefs& rune : runes) {
        // The rune is a reference into the game's state, so each round sees the level and the
        // seeds left by the last purchase.
        while (MayRise(rune.level) && rune.seed >= Upgrades::RuneCost(rune.level)) {
            ShowSkillTab(1);
            Press("OnClickShowSeedDetail", rune.type);
            Change(rune.level, "OnClickUpgradeSeed");
        }
    }
    // Of runes with equal levels the first is taken. If the highest one is locked, the selection
    // stays as it is.
    const SeedPrefs& best = *std::ranges::max_element(runes, {}, &SeedPrefs::level);
    if (best.unlock == 1 && best.selected != 1) {
        ShowSkillTab(1);
        Change(best.selected, "OnClickSelectSeed", std::to_string(best.type));
    }
}

void Spending::ShowSoldier(int index)
{
    hub.Open(kSoldiersDialog);
    Press("OnClickItemSoldier", index);
}

void Spending::ShowSkillTab(int tab)
{
    hub.Open(kSkillsDialog);
    Press("OnClickSelectTab", tab);
}

void Spending::Press(const char* operation, int index)
{
    driver.Press({operation, std::to_string(index)});
}

void Spending::Change(const int& value, const char* operation, std::string argument)
{
    // The parameter must refer to the game's own field, because it is read again after the press;
    // a copy would never change and would always throw.
    const int before = value;
    driver.Press({operation, std::move(argument)});
    if (value == before)
        throw std::runtime_error(fmt::format("{} had no effect", operation));
}

} // namespace qv
