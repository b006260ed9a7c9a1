// What the dialogs of heroes, soldiers, the shop, the chests and the achievements take for granted.

#include "collection/Chests.h"
#include "collection/Dialog_Soldiers.h"
#include "collection/Upgrades.h"
#include "collection/achievements/Achievements.h"
#include "dev/ContentCheck.h"
#include "engine/anim/Animator.h"
#include "engine/io/Localization.h"
#include "engine/ui/Image.h"
#include "frontend/StageRules.h"
#include "state/Formula.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr int kStarsInTheCampaign = kFirstStageWithModes + (kPlayableStages - kFirstStageWithModes) * kStarsPerStage;

const std::vector<int>& HeroSoulCosts()
{
    return Asset<HeroSoulCostBase>::Load("data/hero-soul-cost")->upgradeCost;
}

void HeroLevelPrices(ContentCheck& check)
{
    const std::vector<int>& costs = HeroSoulCosts();
    check.Expect(std::ssize(costs) >= kMaxLevel && std::ranges::min(costs) > 0,
                 "upgradeCost needs a price above 0 for each of the {} levels", kMaxLevel);
}

void SoldierCards(ContentCheck& check)
{
    check.Inspect("ui/dialogs/soldiers", [&check](SceneObject& dialog) {
        const auto cards = dialog.GetComponentsInChildren<GuiIconSoldier>();
        for (size_t idx = 0; idx < cards.size(); ++idx) {
            const SoldierItemBase& soldier = *cards[idx]->soldierBase;
            const auto expect = [&](bool holds, std::string_view problem) {
                check.Expect(holds, "soldier {}: {}", soldier.id, problem);
            };
            expect(soldier.id == GameStatic::SoldierPrefs.at(idx).m_id && cards[idx]->soldierPref().m_id == soldier.id,
                   "its card is not in the place of its record");
            expect(soldier.cost <= kStarsInTheCampaign, "it costs more stars than the campaign gives");
            expect(idx != 0 || soldier.cost <= 1, "the tutorial must unlock it with one star");
            expect(Upgrades::SoldierDiamondCost(soldier, 1) > 0, "its second level would cost nothing");
            expect(!soldier.m_name.empty() && !soldier.skillDesc_EN.empty() && !soldier.skillDesc_VN.empty(),
                   "it needs a name, and a skill text in both languages");
            check.Inspect(fmt::format("ui/npc/summon/{}", idx), [&](SceneObject& preview) {
                const Ref<Animator> animator = preview.GetComponent<Animator>();
                expect(animator->HasState("run") && animator->HasState("atk1"), "its preview must run and strike");
            });
        }
    });
}

void ChestContents(ContentCheck& check)
{
    const Chests& chests = Chests::Get();
    for (const Chest* chest : {&chests.silver, &chests.gold, &chests.big}) {
        check.Expect(!chest->prizes.empty() && chest->prizes.back().from == 0 &&
                         std::ranges::is_sorted(chest->prizes, std::greater(), &Chest::Prize::from),
                     "the chest for {} diamonds: \"from\" must fall to 0 along its prizes", chest->price);
    }
    const Reward& souls = chests.silverGift;
    check.Expect(souls.kind == RewardKind::HeroSoul && souls.record == 0 && souls.amount >= HeroSoulCosts().at(0),
                 "the tutorial stalls unless the silver chest's gift pays the first hero's second level");
    check.Expect(chests.goldGift.kind == RewardKind::SkillPotion &&
                     chests.goldGift.amount >= Formula::CalcPotionSkill(0),
                 "the tutorial stalls unless the gold chest's gift unlocks a castle skill");
}

/// The shop and the rewards share one table of the items; the battle's bag must show each record as they do.
void ItemOrder(ContentCheck& check)
{
    check.Inspect("ui/hud/_bag", [&check](SceneObject& bag) {
        const auto& rewards = RewardIcons::Get().props;
        for (size_t record = 0; record < rewards.size(); ++record) {
            const SpriteRef inBag = bag.Find(fmt::format("Item{}/Icon", record))->GetComponent<Image>()->sprite;
            check.Expect(InstantiateInactive(rewards[record], &bag)->GetComponent<Image>()->sprite == inBag,
                         "item {} is one thing in the shop and another in the bag", record);
        }
    });
}

void CheckAchievements(ContentCheck& check, std::string_view name, std::span<const BaseAchievement> table, size_t flags)
{
    check.Expect(table.size() == flags, "there must be {} {} achievements, one for each saved flag", flags, name);
    for (const BaseAchievement& entry : table) {
        const std::string subject = fmt::format("{} achievement {}", name, entry.Id());
        check.Expect(entry.IsDaily() == (name == "daily") && entry.Threshold() > 0,
                     "{}: it needs a kind of its own table and a value above 0", subject);
        check.Attempt(subject, [&] {
            entry.Prize().Card();
            entry.Icon();
            Localization::Get(entry.TitleKey());
            Localization::Get(entry.DescriptionKey());
        });
    }
}

void AchievementTables(ContentCheck& check)
{
    CheckAchievements(check, "main", Achievements::GetAchievements(), GameStatic::AchievementPrefs.size());
    CheckAchievements(check, "daily", DailyAchievements::GetDailyAchievements(),
                      GameStatic::DailyAchievementPrefs.size());
}

} // namespace

REGISTER_CONTENT_RULE(HeroLevelPrices);
REGISTER_CONTENT_RULE(SoldierCards);
REGISTER_CONTENT_RULE(ChestContents);
REGISTER_CONTENT_RULE(ItemOrder);
REGISTER_CONTENT_RULE(AchievementTables);

} // namespace qv
