/*
 * Runs the dialog for castle skills and runes, each on its own tab. Both kinds of record share the
 * templates that test and pay for a rise, and Page::Show draws what their details have in common.
 * A press first changes the record in GameStatic and then redraws the detail or the selection
 * marks from it. The kinds differ in two ways: skills all pay from one stock of potions, while
 * each rune pays from its own seeds, and two skills but just one rune can be in use.
 */
#include "collection/Dialog_Skill.h"

#include "collection/Upgrades.h"
#include "core/EventManager.h"
#include "core/Utils.h"
#include "engine/base/Random.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "frontend/map/SceneWidget.h"
#include "state/CastlePowers.h"
#include "state/Formula.h"
#include "state/GameStatic.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr int kMostSelectedSkills = 2;
constexpr std::array kRuneBonusKeys{"skillDialog_txt_Damage", "skillDialog_txt_Def", "skillDialog_txt_Health"};

constexpr int kSkillUpgradeStep = 28;
constexpr int kSkillSelectStep = 29;
constexpr int kSkillCloseStep = 30;
constexpr Vec2 kSelectHighlight{70, 70};

std::string KeyOf(std::string_view stem, int idx)
{
    // The keys count from 1 and the indices from 0, so index 0 gives the stem followed by "1".
    return fmt::format("{}{}", stem, idx + 1);
}

// These take the record of a castle skill or of a rune.

bool CanRise(const auto& record, int stock, int cost)
{
    // The top level only bars a record that is unlocked already; a locked one just needs the cost.
    // The star gate isn't considered here.
    return (record.unlock != 1 || record.level < kMaxLevel) && stock >= cost;
}

/// Unlocks it or raises it by a level, paying from `stock`. A toast tells of a refusal.
void Raise(auto& record, int& stock, int cost, std::string_view tooLittle)
{
    // Kept from before the payment, because the same press means either an unlock or a rise. A
    // locked record skips the star gate.
    const bool unlocked = record.unlock == 1;
    if (unlocked && !Upgrades::PassStarGate(record.level))
        return;
    // `stock` refers to the player's own amount, so a successful call has already taken the cost.
    // The refusals return before the level or the unlock flag changes.
    if (!Upgrades::Spend(stock, cost)) {
        Utils::ShowToast(Localization::Get(tooLittle));
        return;
    }
    // A first unlock puts the record at level 1, whatever level it held before; otherwise it goes
    // up by one, such as from 3 to 4.
    record.level = unlocked ? record.level + 1 : 1;
    record.unlock = 1;
}

bool IsInUse(const auto& record)
{
    return record.unlock == 1 && record.selected == 1;
}

} // namespace

REGISTER_COMPONENT(Dialog_Skill);

void Dialog_Skill::Page::Describe(Schema<Page>& schema)
{
    schema.Required("rows", &Page::rows)
        .Required("ico_selected", &Page::ico_selected)
        .Required("ui_icons", &Page::ui_icons)
        .Required("ui_selected", &Page::ui_selected)
        .Required("ui_selected_detail", &Page::ui_selected_detail)
        .Required("img_icon", &Page::img_icon)
        .Required("txt_name", &Page::txt_name)
        .Required("txt_desc", &Page::txt_desc)
        .Required("txt_cost", &Page::txt_cost)
        .Required("img_btn_upgrade", &Page::img_btn_upgrade);
}

void Dialog_Skill::Page::Show(int idx, std::string_view nameKey, int level, int held, int cost) const
{
    // The markers keep their own x and take just the y of the chosen row, so they slide up and
    // down beside the list.
    for (const Ref<SceneObject>& marker : {ui_selected, ui_selected_detail})
        marker->SetAnchoredPosition({marker->AnchoredPosition().x, rows.at(idx)->AnchoredPosition().y});
    img_icon->sprite = ui_icons.at(idx);
    txt_name->SetText(fmt::format("{}  {}: {}", Localization::Get(KeyOf(nameKey, idx)),
                                  Localization::Get("skillDialog_txt_Level"),
                                  level >= kMaxLevel ? Localization::Get("levelMax") : std::to_string(level)));
    txt_cost->SetText(HeldOfNeeded(held, cost, "green", " / "));
    // At the top level there is no price and nothing to press.
    const bool rises = level < kMaxLevel;
    txt_cost->Object().Parent()->SetActive(rises);
    img_btn_upgrade->Object().SetActive(rises);
}

void Dialog_Skill::Describe(Schema<Dialog_Skill>& schema)
{
    schema.Base<SlidingDialog>()
        .Required("tabs", &Dialog_Skill::tabs)
        .Required("skills", &Dialog_Skill::skills)
        .Required("runes", &Dialog_Skill::runes)
        .Required("img_select", &Dialog_Skill::img_select)
        .Required("ui_select", &Dialog_Skill::ui_select)
        .Required("ui_unselect", &Dialog_Skill::ui_unselect)
        .Required("ui_btn_lock", &Dialog_Skill::ui_btn_lock)
        .Required("ui_btn_unlock", &Dialog_Skill::ui_btn_unlock)
        .Required("txt_seed_stat", &Dialog_Skill::txt_seed_stat)
        .Required("img_icon_seed_cost", &Dialog_Skill::img_icon_seed_cost)
        .Required("tfUpgradeButton", &Dialog_Skill::tfUpgradeButton)
        .Required("tfSelectButton", &Dialog_Skill::tfSelectButton)
        .Required("tfCloseButton", &Dialog_Skill::tfCloseButton)
        .Operation("OnClickSelectTab", &Dialog_Skill::OnClickSelectTab)
        .Operation("OnClickShowDetail", &Dialog_Skill::OnClickShowDetail)
        .Operation("OnClickSelect", &Dialog_Skill::OnClickSelect)
        .Operation("OnClickUpgrade", &Dialog_Skill::OnClickUpgrade)
        .Operation("OnClickShowSeedDetail", &Dialog_Skill::OnClickShowSeedDetail)
        .Operation("OnClickSelectSeed", &Dialog_Skill::OnClickSelectSeed)
        .Operation("OnClickUpgradeSeed", &Dialog_Skill::OnClickUpgradeSeed)
        .Operation("OnClickExit", &Dialog_Skill::OnClickExit);
}

bool Dialog_Skill::OnNofiticationSkill()
{
    return std::ranges::any_of(GameStatic::SkillPrefs, [](const SkillPrefs& skill) {
        // All skills draw on the same potions, so several may pass this test although the stock
        // pays for only one of them.
        return CanRise(skill, GameStatic::Potion, Formula::CalcPotionSkill(skill.level));
    });
}

bool Dialog_Skill::OnNotificationSeed()
{
    return std::ranges::any_of(GameStatic::SeedPrefs, [](const SeedPrefs& rune) {
        return CanRise(rune, rune.seed, Upgrades::RuneCost(rune.level));
    });
}

void Dialog_Skill::OnEnable()
{
    SlidingDialog::OnEnable();
    // Each opening begins on the first tab with the first skill, so the selection marks are
    // brought up to date too.
    OnClickSelectTab(0);
}

void Dialog_Skill::OnOpened()
{
    OfferStep(kSkillUpgradeStep, *tfUpgradeButton, kUpgradeHighlight, [this] { OnClickUpgrade(); });
    OfferStep(kSkillSelectStep, *tfSelectButton, kSelectHighlight, [this] { OnClickSelect0(); });
    OfferStep(kSkillCloseStep, *tfCloseButton, kCloseHighlight, [this] { OnClickExit(); });
}

void Dialog_Skill::OnClosed()
{
    SceneWidget::Instance()->ShowTutorial31();
}

void Dialog_Skill::OnClickSelectTab(int idx)
{
    PlayChoiceClick();
    if (idx == 0)
        SetSkillDetail(0);
    else if (idx == 1)
        SetDetailSeeds(0);
    else
        return;
    // Reached for the two known tabs only; another index leaves the page as it was.
    ShowSelections();
    tabs.Show(idx);
}

void Dialog_Skill::OnClickShowDetail(int idx)
{
    PlayChoiceClick();
    SetSkillDetail(idx);
}

void Dialog_Skill::OnClickSelect(int idx)
{
    // The tapped skill is shown even when it turns out to be locked and can't be selected.
    OnClickShowDetail(idx);
    SetSkillSelected(idx);
    ShowSelections();
}

void Dialog_Skill::OnClickSelect0()
{
    // The tutorial's way of selecting the first skill: it acts as a normal tap would and then
    // offers the step that closes the dialog.
    OnClickSelect(0);
    StartRoutine(OfferStepShortly(kSkillCloseStep, tfCloseButton, kCloseHighlight, [this] { OnClickExit(); }));
}

void Dialog_Skill::OnClickUpgrade()
{
    PlayChoiceClick();
    SkillPrefs& skill = GameStatic::SkillPrefs.at(_curIdx);
    // Read before Raise, which changes the flag. Comparing the two tells a first unlock from a
    // later rise or a refusal, and only the first unlock leads to the tutorial's select step.
    const bool wasLocked = skill.unlock != 1;
    Raise(skill, GameStatic::Potion, Formula::CalcPotionSkill(skill.level), "skillTooFewPotions");
    if (wasLocked && skill.unlock == 1)
        StartRoutine(
            OfferStepShortly(kSkillSelectStep, tfSelectButton, kSelectHighlight, [this] { OnClickSelect0(); }));
    SetSkillDetail(_curIdx);
    // Sent after a refusal too, so it doesn't prove that anything was bought.
    EventManager::TriggerEvent(EventID::Notification::Skill);
}

void Dialog_Skill::OnClickShowSeedDetail(int idx)
{
    PlayChoiceClick();
    SetDetailSeeds(idx);
}

void Dialog_Skill::OnClickSelectSeed(int idx)
{
    OnClickShowSeedDetail(idx);
    SetSeedSelected(idx);
    ShowSelections();
}

void Dialog_Skill::OnClickUpgradeSeed()
{
    PlayChoiceClick();
    SeedPrefs& rune = GameStatic::SeedPrefs.at(_curIdxSeed);
    // The stock is a field of the rune itself, so paying lowers that rune's seeds and no others.
    // The message is chosen from the unlock flag as it is before Raise runs.
    Raise(rune, rune.seed, Upgrades::RuneCost(rune.level),
          rune.unlock == 1 ? "runeTooFewToUpgrade" : "runeTooFewToUnlock");
    SetDetailSeeds(_curIdxSeed);
    EventManager::TriggerEvent(EventID::Notification::Skill);
}

void Dialog_Skill::SetSkillDetail(int idx)
{
    _curIdx = idx;
    const SkillPrefs& skill = GameStatic::SkillPrefs.at(idx);
    const int stat = Formula::CalcStatSkill(kCastleSkillBaseStats.at(idx), skill.level);
    const int cost = Formula::CalcPotionSkill(skill.level);

    skills.Show(idx, "skillDialog_txt_NameSkill", skill.level, GameStatic::Potion, cost);
    skills.txt_desc->SetText(Localization::Format(KeyOf("skillDialog_txt_DesSkill", idx), Coloured("red", stat)));
    // The picture only shows whether a rise can be paid for. A press on the locked one still
    // reaches Raise, which answers with a toast.
    skills.img_btn_upgrade->sprite = CanRise(skill, GameStatic::Potion, cost) ? ui_btn_unlock : ui_btn_lock;
}

void Dialog_Skill::SetSkillSelected(int idx)
{
    SkillPrefs& skill = GameStatic::SkillPrefs.at(idx);
    if (skill.unlock != 1) {
        Utils::ShowToast(
            Localization::Format("soldierUnlockFirst", Localization::Get(KeyOf("skillDialog_txt_NameSkill", idx))),
            Upgrades::kShortToast);
        return;
    }
    // A second tap takes the skill out of use, and no other skill is touched.
    if (skill.selected == 1) {
        skill.selected = 0;
        return;
    }
    std::vector<SkillPrefs*> others;
    for (SkillPrefs& other : GameStatic::SkillPrefs) {
        if (other.selected == 1)
            others.push_back(&other);
    }
    // With two skills in use, the range gives 0 or 1, and that one makes room. The new skill can't
    // be drawn, as its own flag isn't 1 yet when the list is made.
    if (std::ssize(others) >= kMostSelectedSkills)
        others.at(Random::Range(0, static_cast<int>(others.size())))->selected = 0;
    skill.selected = 1;
}

void Dialog_Skill::SetDetailSeeds(int idx)
{
    _curIdxSeed = idx;
    const SeedPrefs& rune = GameStatic::SeedPrefs.at(idx);
    // The bonus grows evenly with the level: 3 per level would show "+12" at level 4, and level 0
    // shows "+0".
    const std::string bonus = fmt::format("+{}", kRuneBonusPerLevel.at(idx) * rune.level);
    const int cost = Upgrades::RuneCost(rune.level);

    runes.Show(idx, "skillDialog_txt_NameRune", rune.level, rune.seed, cost);
    runes.txt_desc->SetKey(KeyOf("skillDialog_txt_DesRune", idx));
    // The top level needs no test here, because Page::Show hides the button then.
    runes.img_btn_upgrade->sprite = rune.seed >= cost ? ui_btn_unlock : ui_btn_lock;
    img_icon_seed_cost->sprite = runes.ui_icons.at(idx);
    txt_seed_stat->SetText(Localization::Format(kRuneBonusKeys.at(idx), Coloured("green", bonus)));
}

void Dialog_Skill::SetSeedSelected(int idx)
{
    SeedPrefs& rune = GameStatic::SeedPrefs.at(idx);
    // Worked out before the loop, which clears this rune's flag along with the others. Tapping the
    // rune in use therefore ends with none selected, and tapping another leaves just that one. A
    // locked rune stays unselected and the others keep their state.
    const bool chosen = rune.unlock == 1 && rune.selected != 1;
    if (rune.unlock == 1) {
        for (SeedPrefs& other : GameStatic::SeedPrefs)
            other.selected = 0;
    }
    rune.selected = chosen ? 1 : 0;
}

void Dialog_Skill::ShowSelections()
{
    // All the marks are redrawn, since selecting one skill may have put another out of use. The
    // records and img_select need at least as many entries as there are icons, because they are
    // read by the same index.
    for (size_t idx = 0; idx < skills.ico_selected.size(); ++idx) {
        const bool inUse = IsInUse(GameStatic::SkillPrefs.at(idx));
        skills.ico_selected[idx]->SetActive(inUse);
        img_select.at(idx)->sprite = inUse ? ui_select : ui_unselect;
    }
    for (size_t idx = 0; idx < runes.ico_selected.size(); ++idx)
        runes.ico_selected[idx]->SetActive(IsInUse(GameStatic::SeedPrefs.at(idx)));
}

} // namespace qv
