#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"
#include "state/Records.h"
#include <array>

namespace qv {

class Image;

/// A stage on the world map. It reads its record once, when it starts, and is then hidden, locked for want of stars,
/// or open with the stars won so far.
class StageButton : public Component {
public:
    static void Describe(Schema<StageButton>& schema);

    /// Asks for a tutorial step on this button.
    void ShowTutorial(int step);

    void OnStart() override;

protected:
    void OnClick();

    virtual void ShowLocked() = 0;
    /// `level` is the highest mode won, 0 to 3.
    virtual void ShowOpen(int level) = 0;
    /// Where the next-stage marker goes.
    virtual Vec3 MarkerPosition() const = 0;

    int stageIndex = 0;

private:
    void SetStar(int level);
    void SetDots(bool status);

    std::array<Ref<Image>, kStarsPerStage> stars;
    /// Lit and unlit.
    SpriteRef spriteStar1;
    SpriteRef spriteStar2;
    /// They mark the road to `next` once this stage is won.
    std::vector<Ref<SceneObject>> dots;
    Ref<SceneObject> next;

    bool isUnlock = false;
    bool isNotStar = false;
};

} // namespace qv
