#pragma once

#include "collection/DialogParts.h"
#include "frontend/dialogs/SlidingDialog.h"

#include <span>

namespace qv {

class AchievementItem;
class BaseAchievement;
class ScrollView;

/// Lists the main and the daily achievements, the furthest along first, for the player to claim. It does not save.
class Dialog_Achievement final : public SlidingDialog {
public:
    static void Describe(Schema<Dialog_Achievement>& schema);

    /// Whether there is something to claim. Asking is also what marks achievements as reached while the dialog is
    /// closed.
    static bool OnNofiticationAchievement();

    void OnEnable() override;
    void OnDisable() override;

private:
    using Rows = std::vector<Ref<AchievementItem>>;

    void OnUpdate() override;
    void ClickMissionMain();
    void ClickMissionDaily();
    Rows Fill(ScrollView& list, std::span<const BaseAchievement> table) const;

    Tabs tabs;
    Ref<ScrollView> scroll;
    Ref<ScrollView> scrollDaily;
    TemplateRef achievementPrefab;

    Rows listItems;
    Rows listDailyItems;
};

} // namespace qv
