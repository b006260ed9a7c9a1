/*
 * Fills the battle dialog from the stage and mode held in GameStatic each time it is switched on,
 * and writes the player's choice of mode back there. SceneWidget::OnClickFlag sets both values
 * before it opens the dialog, so OnEnable can read them at once. ShowModes redraws the mode
 * buttons from that shared state, on opening and after each accepted choice. The Battle button and
 * the tutorial both end in OnClickBattle, which changes to the game scene.
 */
#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "engine/render/Figure.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "frontend/Dialog_Loading.h"
#include "frontend/StageRules.h"
#include "frontend/dialogs/SlidingDialog.h"
#include "frontend/map/SceneWidget.h"
#include "state/GameStatic.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr Vec2 kBattleHighlight{200, 100};

// The parts of one mode button that change; ShowModes sets them together, so they cannot disagree
// about which mode is chosen.
struct ModeView {
    static void Describe(Schema<ModeView>& schema)
    {
        schema.Required("star", &ModeView::star)
            .Required("icon", &ModeView::icon)
            .Required("selection", &ModeView::selection);
    }

    Ref<Image> star;
    /// The padlock, open or shut.
    Ref<Image> icon;
    Ref<SceneObject> selection;
};

/// Presents the stage `GameStatic::curStageNum`, lets the player choose among its modes, and starts the battle.
class Dialog_Battle final : public SlidingDialog {
public:
    static void Describe(Schema<Dialog_Battle>& schema)
    {
        schema.Base<SlidingDialog>()
            .Required("txtHeader", &Dialog_Battle::txtHeader)
            .Required("txtStory", &Dialog_Battle::txtStory)
            .Required("txtNumber", &Dialog_Battle::txtNumber)
            .Required("imgMiniMap", &Dialog_Battle::imgMiniMap)
            .Required("miniMapSprites", &Dialog_Battle::miniMapSprites)
            .Required("foe", &Dialog_Battle::foe)
            .Required("foes", &Dialog_Battle::foes)
            .Required("start", &Dialog_Battle::start)
            .Required("reward", &Dialog_Battle::reward)
            .Required("goal", &Dialog_Battle::goal)
            .Required("btnUpgrade", &Dialog_Battle::btnUpgrade)
            .Required("modes", &Dialog_Battle::modes)
            .Required("ui_star_on", &Dialog_Battle::ui_star_on)
            .Required("ui_star_off", &Dialog_Battle::ui_star_off)
            .Required("ui_ico_lock", &Dialog_Battle::ui_ico_lock)
            .Required("ui_ico_unlock", &Dialog_Battle::ui_ico_unlock)
            .Operation("OnClickMode1", &Dialog_Battle::OnClickMode<1>)
            .Operation("OnClickMode2", &Dialog_Battle::OnClickMode<2>)
            .Operation("OnClickMode3", &Dialog_Battle::OnClickMode<3>)
            .Operation("OnClickBattle", &Dialog_Battle::OnClickBattle)
            .Operation("OnClickExit", &Dialog_Battle::OnClickClose);
    }

    void OnEnable() override
    {
        SlidingDialog::OnEnable();
        const int stage = GameStatic::curStageNum;
        // Stages before kFirstStageWithModes show the goal panel in place of the modes and
        // rewards.
        const bool hasModes = stage >= kFirstStageWithModes;
        start->SetActive(hasModes);
        reward->SetActive(hasModes);
        goal->SetActive(!hasModes);
        ShowModes();

        // Both lists need an entry for every stage that can be shown here, since at() throws past
        // the end.
        imgMiniMap->sprite = miniMapSprites.at(stage);
        foe->SetArt(foes.at(stage));
        // Texts are numbered from 1 and stages from 0: stage 4 shows number 5 and the keys
        // "title5" and "story5". From kPlayableStages on, the three texts keep what they had.
        if (stage < kPlayableStages) {
            const std::string number = std::to_string(stage + 1);
            txtNumber->SetText(Localization::Format("stageNumber", number));
            txtHeader->SetKey("title" + number);
            txtStory->SetKey("story" + number);
        }
    }

private:
    /// A mode opens when the one before it has been won.
    static bool IsSelectable(int mode) { return GameStatic::StagePrefs.at(GameStatic::curStageNum).level >= mode - 1; }

    // The button's position is read only now that the body has arrived; a button that slides with
    // the body would still be off screen in OnEnable.
    void OnOpened() override
    {
        Tutorials& tutorials = SceneWidget::Instance()->tutorials;
        for (const int step : {1, 8, 20, 32})
            tutorials.GetTutorial(step).Show([this] { OnClickBattle(); }, btnUpgrade->Position(), kBattleHighlight);
    }

    // The mode is a template argument because an operation is bound as a method without
    // parameters. With level 1 won, mode 2 is accepted (1 >= 1), while mode 3 is refused (1 < 2)
    // and the toast names mode 2, the one to win first.
    template <int mode>
    void OnClickMode()
    {
        PlayClick();
        if (!IsSelectable(mode)) {
            Utils::ShowToast(
                Localization::Format("stageModeLocked", Localization::Get(fmt::format("stageMode{}", mode - 1))));
            return;
        }
        GameStatic::curStageMode = mode;
        ShowModes();
    }

    void OnClickBattle()
    {
        PlayClick();
        Dialog_Loading::ChangeScene("game");
    }

    // Modes count from 1 and the array from 0, hence the shift by one.
    void ShowModes()
    {
        for (int mode = 1; mode <= kStarsPerStage; ++mode) {
            const ModeView& view = modes.at(mode - 1);
            const bool selected = mode == GameStatic::curStageMode;
            view.star->sprite = selected ? ui_star_on : ui_star_off;
            view.selection->SetActive(selected);
            view.icon->sprite = IsSelectable(mode) ? ui_ico_unlock : ui_ico_lock;
            // The chosen mode shows its selection mark instead of a padlock; the others show
            // whether they can be chosen.
            view.icon->Object().SetActive(!selected);
        }
    }

    Ref<Text> txtHeader;
    Ref<Text> txtStory;
    Ref<Text> txtNumber;
    Ref<Image> imgMiniMap;
    Ref<Figure> foe;
    // By stage index.
    std::vector<SpriteRef> miniMapSprites;
    // Names of art, handed to the figure by SetArt.
    std::vector<std::string> foes;

    /// The panels of the modes and of the rewards, and what the early stages show in their place.
    Ref<SceneObject> start;
    Ref<SceneObject> reward;
    Ref<SceneObject> goal;
    /// The Battle button.
    Ref<SceneObject> btnUpgrade;

    std::array<ModeView, kStarsPerStage> modes;
    SpriteRef ui_star_on;
    SpriteRef ui_star_off;
    SpriteRef ui_ico_lock;
    SpriteRef ui_ico_unlock;
};

} // namespace

REGISTER_COMPONENT(Dialog_Battle);

} // namespace qv
