/*
 * Works out once, in OnStart, whether a stage is open, short of stars or not yet reached, and
 * draws the button, its stars and the dots towards the next stage to match. The base class makes
 * the decisions, while BtnFlag and BtnBoss supply only the look and the marker's place. An open
 * stage that has not been won reports its marker to SceneWidget by event, and a press on an open
 * stage sends its index the same way.
 */
#include "frontend/map/StageButton.h"

#include "core/EventManager.h"
#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "frontend/Clicks.h"
#include "frontend/StageRules.h"
#include "frontend/map/SceneWidget.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr Vec2 kHighlight{120, 100};

class BtnFlag final : public StageButton {
public:
    static void Describe(Schema<BtnFlag>& schema)
    {
        schema.Base<StageButton>()
            .Required("idxLevel", &BtnFlag::stageIndex)
            .Required("flag", &BtnFlag::flag)
            .Required("spriteLock", &BtnFlag::spriteLock)
            .Required("spriteFlags", &BtnFlag::spriteFlags)
            .Operation("OnClickFlag", &BtnFlag::OnClick);
    }

private:
    void ShowLocked() override { flag->sprite = spriteLock; }

    void ShowOpen(int level) override
    {
        flag->sprite = spriteFlags.at(level);
        // The sprites may differ in size, so the image is fitted again after each change.
        flag->SetNativeSize();
    }

    Vec3 MarkerPosition() const override { return Position() - Vec3(0, 0.25f, 0); }

    Ref<Image> flag;
    SpriteRef spriteLock;
    /// By the highest mode won.
    std::array<SpriteRef, kStarsPerStage + 1> spriteFlags;
};

class BtnBoss final : public StageButton {
public:
    static void Describe(Schema<BtnBoss>& schema)
    {
        schema.Base<StageButton>()
            .Required("idxBoss", &BtnBoss::stageIndex)
            .Required("img_boss", &BtnBoss::img_boss)
            .Required("pivot", &BtnBoss::pivot)
            .Operation("OnClickBoss", &BtnBoss::OnClick);
    }

    void OnStart() override
    {
        // The tutorial may be set up before the base class has worked out isUnlock, since OnClick
        // reads it only when pressed.
        if (stageIndex == 0)
            ShowTutorial(0);
        StageButton::OnStart();
    }

private:
    void ShowLocked() override { img_boss->color = {0.5f, 0.5f, 0.5f, 1}; }
    void ShowOpen(int) override { img_boss->color = kWhite; }
    Vec3 MarkerPosition() const override { return pivot->Position(); }

    Ref<Image> img_boss;
    Ref<SceneObject> pivot;
};

} // namespace

// stageIndex is not bound here: BtnFlag binds it as "idxLevel" and BtnBoss as "idxBoss", and a new
// subclass must bind it too.
void StageButton::Describe(Schema<StageButton>& schema)
{
    schema.Required("stars", &StageButton::stars)
        .Required("spriteStar1", &StageButton::spriteStar1)
        .Required("spriteStar2", &StageButton::spriteStar2)
        .Field("dots", &StageButton::dots)
        .Field("next", &StageButton::next);
}

void StageButton::ShowTutorial(int step)
{
    SceneWidget::Instance()->tutorials.GetTutorial(step).Show([this] { OnClick(); },
                                                              Vec3(Object().WorldRect().Center(), 0), kHighlight);
}

void StageButton::OnStart()
{
    const StagePrefs& stage = GameStatic::StagePrefs.at(stageIndex);
    // At most one of the two flags is true. An unlocked stage with starCondition 10 is short of
    // stars at 8 and open at 10; with unlock at 0 both stay false.
    isNotStar = stage.unlock != 0 && GameStatic::Star() < stage.starCondition;
    isUnlock = stage.unlock != 0 && !isNotStar;

    // The clamp keeps a stored level within the flag sprites, which have kStarsPerStage + 1
    // entries.
    const int level = isUnlock ? std::clamp(stage.level, 0, kStarsPerStage) : 0;
    SetStar(level);
    SetDots(level > 0);
    if (!isUnlock) {
        ShowLocked();
        // A stage that lacks only stars stays visible in its locked look; one not yet reached
        // disappears.
        Object().SetActive(isNotStar);
        return;
    }
    ShowOpen(level);
    if (level == 0)
        EventManager::TriggerEvent(EventID::SceneWidget::OnFlag, MarkerPosition());
}

void StageButton::OnClick()
{
    // Tested first, so that a stage past the playable ones never reaches the battle dialog, even
    // if it is unlocked.
    if (stageIndex >= kPlayableStages) {
        Utils::ShowToast(Localization::Get("stageComingSoon"));
    } else if (isUnlock) {
        PlayClick();
        EventManager::TriggerEvent(EventID::SceneWidget::OnClickFlag, stageIndex);
    } else if (isNotStar) {
        const int needed = GameStatic::StagePrefs.at(stageIndex).starCondition;
        Utils::ShowToast(Localization::Format("stageNeedsStars", std::to_string(needed)));
    } else {
        Utils::ShowToast(Localization::Get("stageLocked"), 480);
    }
}

void StageButton::SetStar(int level)
{
    // A stage that has only one star to give shows it in the middle.
    const bool single = level == 1 && stageIndex < kFirstStageWithModes;
    for (int slot = 0; slot < kStarsPerStage; ++slot) {
        const bool lit = single ? slot == 1 : slot < level;
        stars[slot]->sprite = lit ? spriteStar1 : spriteStar2;
        // Level 0 hides all the stars. Level 2 lights slots 0 and 1 and shows the rest unlit, but
        // the single star stands alone in slot 1.
        stars[slot]->Object().SetActive(single ? lit : level > 0);
    }
}

void StageButton::SetDots(bool status)
{
    // The two ends of the road lie under the markers.
    constexpr float kMargin = 0.2f;
    // Five dots give (1 - 0.4) / 6 = 0.1, which puts them at 0.3, 0.4, 0.5, 0.6 and 0.7 of the
    // way. The + 1 leaves a gap after the last dot as well, and avoids a division by zero when
    // there are no dots.
    const float spacing = (1 - 2 * kMargin) / static_cast<float>(dots.size() + 1);
    float along = kMargin;
    for (const Ref<SceneObject>& dot : dots) {
        // Without a next stage there is no road, so the dots are hidden and not moved.
        dot->SetActive(status && next);
        along += spacing;
        if (next)
            dot->SetPosition(Lerp(Position(), next->Position(), along));
    }
}

REGISTER_COMPONENT(BtnFlag);
REGISTER_COMPONENT(BtnBoss);

} // namespace qv
