#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace qv {

/// The plainest window at the end of a battle: it only leads back to the map. While the reward cards or the objectives'
/// results are open over it, only its dimming shows.
class Dialog_GameEnded : public Component {
public:
    static void Describe(Schema<Dialog_GameEnded>& schema);

    void OnClickBackMap();
    void OnLateUpdate() override;

protected:
    /// Asks for an advert after every second result from the sixth stage on, or `always`; then saves.
    static void CheckAds(bool always);
    /// Grows the first `count` stars from nothing, all at once, and hides the others.
    void ShowStars(std::span<const Ref<SceneObject>> stars, int count);

private:
    Ref<SceneObject> root;
};

} // namespace qv
