#pragma once

#include "collection/DialogParts.h"
#include "frontend/dialogs/SlidingDialog.h"

namespace qv {

class Text;

/// Unlocks, levels and selects the castle skills and, on its second tab, the runes. It does not save.
class Dialog_Skill final : public SlidingDialog {
public:
    static void Describe(Schema<Dialog_Skill>& schema);

    /// Whether the potions pay for a castle skill's next level, the star gate aside.
    static bool OnNofiticationSkill();
    /// The same for a rune and its items.
    static bool OnNotificationSeed();

    void OnClickSelectTab(int idx);
    void OnClickShowDetail(int idx);
    /// Toggles it. A third selected skill takes the place of either of the other two.
    void OnClickSelect(int idx);
    void OnClickUpgrade();
    void OnClickShowSeedDetail(int idx);
    /// Toggles it, in place of any other rune.
    void OnClickSelectSeed(int idx);
    void OnClickUpgradeSeed();
    void OnClickExit() { OnClickClose(); }

    void OnEnable() override;

private:
    /// One tab: a list, and the details of one of its entries.
    struct Page {
        static void Describe(Schema<Page>& schema);

        /// Moves the markers to that row, and shows its picture, its name with its level, and its price.
        void Show(int idx, std::string_view nameKey, int level, int held, int cost) const;

        std::vector<Ref<SceneObject>> rows;
        std::vector<Ref<SceneObject>> ico_selected;
        std::vector<SpriteRef> ui_icons;
        Ref<SceneObject> ui_selected;
        Ref<SceneObject> ui_selected_detail;
        Ref<Image> img_icon;
        Ref<Text> txt_name;
        Ref<Text> txt_desc;
        Ref<Text> txt_cost;
        Ref<Image> img_btn_upgrade;
    };

    void OnOpened() override;
    void OnClosed() override;

    void OnClickSelect0();
    void SetSkillDetail(int idx);
    void SetSkillSelected(int idx);
    void SetDetailSeeds(int idx);
    void SetSeedSelected(int idx);
    void ShowSelections();

    Tabs tabs;
    Page skills;
    Page runes;
    std::vector<Ref<Image>> img_select;
    SpriteRef ui_select;
    SpriteRef ui_unselect;
    SpriteRef ui_btn_lock;
    SpriteRef ui_btn_unlock;
    Ref<Text> txt_seed_stat;
    Ref<Image> img_icon_seed_cost;
    Ref<SceneObject> tfUpgradeButton;
    Ref<SceneObject> tfSelectButton;
    Ref<SceneObject> tfCloseButton;

    int _curIdx = 0;
    int _curIdxSeed = 0;
};

} // namespace qv
