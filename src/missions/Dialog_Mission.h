#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Dialog_GameWin;

/// Lists the objectives of the second or third star mode: as a briefing before the battle, and as results after a win.
class Dialog_Mission final : public Component {
public:
    static void Describe(Schema<Dialog_Mission>& schema);

    /// These also start the objectives.
    void ShowBegin1() { ShowBegin(2); }
    void ShowBegin2() { ShowBegin(3); }
    void ShowEnd1() { ShowEnd(2); }
    void ShowEnd2() { ShowEnd(3); }

    /// Starts the battle after the briefing, and opens the reward cards after a win that counts.
    void OnClickStartGame();

private:
    void ShowBegin(int mode);
    void ShowEnd(int mode);
    void ShowCaptions(bool briefing);
    void ClearAll();

    Ref<Dialog_GameWin> dialogGameWin;
    Ref<SceneObject> parent;
    /// The title and the button's label of either use.
    std::vector<Ref<SceneObject>> briefingOnly;
    std::vector<Ref<SceneObject>> resultsOnly;
};

} // namespace qv
