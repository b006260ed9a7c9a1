#pragma once

#include "engine/scene/Template.h"
#include "frontend/tutorial/Tutorials.h"

namespace qv {

class BtnFlag;
class Image;
class MapCamera;
class SpriteRef;
class Text;

/// What the hub asks of the treasure dialog when a reward view has closed.
class ITreasureTutorial {
public:
    virtual ~ITreasureTutorial() = default;

    virtual void Tutorial15() = 0;
    virtual void Tutorial26() = 0;
};

/// The hub of the world map: its header, the buttons that open the dialogs, and the map's part of the tutorial.
class SceneWidget final : public Component {
public:
    static void Describe(Schema<SceneWidget>& schema);

    /// Empty outside the map scene.
    static Ref<SceneWidget> Instance();

    /// Shows the portrait of the chosen hero.
    void SetPlayerHeader();
    /// Shows the buttons of the offers that have not been taken.
    void TrackBtnSale();
    /// Grants and shows the day's gift of the VIP level and, with `isCard`, of a running VIP card. Does not save.
    static void VIPReward(bool isCard);

    /// After the soldier, heroes and skill dialogs: the next stage's flag.
    void ShowTutorial7();
    void ShowTutorial19();
    void ShowTutorial31();
    /// After a reward view: the close button of the treasure dialog.
    void ShowTutorial15();
    void ShowTutorial26();
    /// After the treasure dialog: the heroes and skills buttons.
    void ShowTutorial16();
    void ShowTutorial27();

    Tutorials tutorials;
};

} // namespace qv
