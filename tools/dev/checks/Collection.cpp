// What the dialogs of heroes, soldiers, the shop, the chests and the achievements take for granted.

#include "collection/Chests.h"
#include "collection/Dialog_Soldiers.h"
#include "collection/Upgrades.h"
#include "collection/achievements/Achievements.h"
#include "dev/ContentCheck.h"
#include "engine/anim/Animator.h"
#include "engine/io/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Typography.h"
#include "frontend/StageRules.h"
#include "state/CastlePowers.h"
#include "state/Formula.h"
#include "state/GameStatic.h"

#include <regex>

namespace qv {
namespace {

// Compares the records of heroes, soldiers, chests, items, texts and achievements with what the
// dialogs and the tutorial rely on. Each registered rule stands alone and reports to the
// ContentCheck that it is given. Two helpers are shared: HeroSoulCosts feeds both the price rule
// and the chest rule, and ExpectBothLanguages serves the dialog texts and the achievements. Many
// checks tie records to each other by position, so the order of cards, items and saved records
// matters as much as their values. The constant below counts one star for each stage before the
// modes begin and kStarsPerStage for each later playable one.
constexpr int kStarsInTheCampaign = kFirstStageWithModes + (kPlayableStages - kFirstStageWithModes) * kStarsPerStage;

// Hands out a reference into the loaded asset, not a copy, so the asset must stay loaded while a
// caller uses it.
const std::vector<int>& HeroSoulCosts()
{
    return Asset<HeroSoulCostBase>::Load("data/hero-soul-cost")->upgradeCost;
}

void HeroLevelPrices(ContentCheck& check)
{
    const std::vector<int>& costs = HeroSoulCosts();
    // The length is tested first because std::ranges::min needs at least one element. Prices
    // beyond kMaxLevel are allowed, but they must be above 0 too.
    check.Expect(std::ssize(costs) >= kMaxLevel && std::ranges::min(costs) > 0,
                 "upgradeCost needs a price above 0 for each of the {} levels", kMaxLevel);
}

void SoldierCards(ContentCheck& check)
{
    check.Inspect("ui/dialogs/soldiers", [&check](SceneObject& dialog) {
        const auto cards = dialog.GetComponentsInChildren<GuiIconSoldier>();
        // A card's position stands for its soldier: it picks the saved record and the preview
        // template, and position 0 is the soldier of the tutorial. Moving a card in the dialog
        // therefore breaks all three.
        for (size_t idx = 0; idx < cards.size(); ++idx) {
            const SoldierItemBase& soldier = *cards[idx]->soldierBase;
            const auto expect = [&](bool holds, std::string_view problem) {
                check.Expect(holds, "soldier {}: {}", soldier.id, problem);
            };
            expect(soldier.id == GameStatic::SoldierPrefs.at(idx).m_id && cards[idx]->soldierPref().m_id == soldier.id,
                   "its card is not in the place of its record");
            // Bounds each soldier alone, not the sum of their costs. If 3 of 10 playable stages
            // came before the modes and later ones gave 3 stars, the limit would be 3 + 7 * 3 =
            // 24.
            expect(soldier.cost <= kStarsInTheCampaign, "it costs more stars than the campaign gives");
            // Binds the first card only; a cost of 0 passes as well.
            expect(idx != 0 || soldier.cost <= 1, "the tutorial must unlock it with one star");
            expect(Upgrades::SoldierDiamondCost(soldier, 1) > 0, "its second level would cost nothing");
            expect(!soldier.m_name.empty() && !soldier.skillDesc_EN.empty() && !soldier.skillDesc_VN.empty(),
                   "it needs a name, and a skill text in both languages");
            // The preview is found by position, not by the soldier's id: the first card uses
            // "ui/npc/summon/0".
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
        // Thresholds of 60, 25, 0 pass; 25, 60, 0 and 60, 25, 5 fail. Equal neighbours pass, since
        // only a rise breaks the order. The test for an empty list must come first, because back()
        // needs an element.
        check.Expect(!chest->prizes.empty() && chest->prizes.back().from == 0 &&
                         std::ranges::is_sorted(chest->prizes, std::greater(), &Chest::Prize::from),
                     "the chest for {} diamonds: \"from\" must fall to 0 along its prizes", chest->price);
    }
    const Reward& souls = chests.silverGift;
    // Price 0 is the step from the first level to the second, and record 0 is the first hero.
    // Raising that price means raising the gift with it.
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
        // Goes by the rewards' table, so a slot that the bag has beyond its end is not compared.
        for (size_t record = 0; record < rewards.size(); ++record) {
            const SpriteRef inBag = bag.Find(fmt::format("Item{}/Icon", record))->GetComponent<Image>()->sprite;
            // The table holds templates, so each must be instantiated before its sprite can be
            // compared with the bag's.
            check.Expect(InstantiateInactive(rewards[record], &bag)->GetComponent<Image>()->sprite == inBag,
                         "item {} is one thing in the shop and another in the bag", record);
        }
    });
}

// Reports each language apart, so a key that is missing from both gives two failures. It does not
// stop the caller, who must ask Has again before reading the text.
void ExpectBothLanguages(ContentCheck& check, const std::string& key)
{
    for (const Language language : {Language::English, Language::Vietnamese})
        check.Expect(Localization::Has(key, language), "the text \"{}\" needs {}", key,
                     language == Language::English ? "English" : "Vietnamese");
}

/// Slips of Vietnamese that the dialogs' texts have made before, with what they should say.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kVietnameseSlips{{{"sát thưởng", "sát thương"}}};

/// The texts that the dialogs look up by key, in both languages, with a picture for each icon that they name and none
/// of the known slips.
void DialogTexts(ContentCheck& check)
{
    std::vector<std::string> keys{"skillDialog_txt_Level",
                                  "skillDialog_txt_Damage",
                                  "skillDialog_txt_Def",
                                  "skillDialog_txt_Health",
                                  "heroDiamondOffer",
                                  "soldierDiamondOffer",
                                  "soldierTooFewSouls",
                                  "vipReady",
                                  "vipShort",
                                  "vipHighest",
                                  "vipDailyReward"};
    // Both ends are included: a stem with 1 and 3 adds three keys. `last` is auto because some
    // callers pass the signed result of std::ssize and others an int.
    const auto numbered = [&keys](std::string_view stem, int first, auto last) {
        for (int number = first; number <= last; ++number)
            keys.push_back(fmt::format("{}{}", stem, number));
    };
    for (const std::string_view stem : {"skillDialog_txt_NameSkill", "skillDialog_txt_DesSkill"})
        numbered(stem, 1, std::ssize(kCastleSkillBaseStats));
    for (const std::string_view stem : {"skillDialog_txt_NameRune", "skillDialog_txt_DesRune"})
        numbered(stem, 1, std::ssize(kRuneBonusPerLevel));
    // Items count from 0, unlike the skills and runes above. The cast comes before the subtraction
    // so that an empty table gives -1 and adds no key, where an unsigned size would wrap round.
    numbered("shopItemDes", 0, static_cast<int>(RewardIcons::Get().props.size()) - 1);
    numbered("vipRewards", 1, kMaxVip);

    // Matches a single word of lowercase letters and underscores in brackets: "(gold)" is an icon,
    // while "(10)" and "(Gold)" are plain text. Group 1 is the name without its brackets. An
    // ordinary lowercase word alone in brackets would be taken for an icon too.
    const std::regex iconName(R"(\(([a-z_]+)\))");
    const auto& icons = Typography::Get().icons;
    for (const std::string& key : keys) {
        ExpectBothLanguages(check, key);
        for (const Language language : {Language::English, Language::Vietnamese}) {
            // ExpectBothLanguages has reported the gap already.
            if (!Localization::Has(key, language))
                continue;
            const std::string& text = Localization::Get(key, language);
            // The iterator points into `text`, so that string must outlive the loop.
            for (auto token = std::sregex_iterator(text.begin(), text.end(), iconName); token != std::sregex_iterator();
                 ++token)
                check.Expect(icons.contains((*token)[1].str()),
                             "the text \"{}\" names the icon {}, which has no picture", key, token->str());
        }
        if (!Localization::Has(key, Language::Vietnamese))
            continue;
        for (const auto& [slip, meant] : kVietnameseSlips)
            check.Expect(Localization::Get(key, Language::Vietnamese).find(slip) == std::string::npos,
                         "the Vietnamese of \"{}\" says \"{}\" for \"{}\"", key, slip, meant);
    }
}

// `name` is more than a label: the word "daily" decides which kind every entry must have, so the
// callers' spelling matters.
void CheckAchievements(ContentCheck& check, std::string_view name, std::span<const BaseAchievement> table, size_t flags)
{
    check.Expect(table.size() == flags, "there must be {} {} achievements, one for each saved flag", flags, name);
    for (const BaseAchievement& entry : table) {
        const std::string subject = fmt::format("{} achievement {}", name, entry.Id());
        check.Expect(entry.IsDaily() == (name == "daily") && entry.Threshold() > 0,
                     "{}: it needs a kind of its own table and a value above 0", subject);
        // The card and the icon are thrown away; being able to make them is the test.
        check.Attempt(subject, [&] {
            entry.Prize().Card();
            entry.Icon();
            ExpectBothLanguages(check, entry.TitleKey());
            ExpectBothLanguages(check, entry.DescriptionKey());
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
REGISTER_CONTENT_RULE(DialogTexts);
REGISTER_CONTENT_RULE(AchievementTables);

} // namespace qv
