#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// One of the arena's screens. They take turns by activation alone, and each leads back to the one that it came from.
class ArenaDialog : public Component {
public:
    static void Describe(Schema<ArenaDialog>& schema);

    virtual void CloseDialog();

protected:
    void SwitchTo(SceneObject& next) const;

    /// Where closing leads; none for the world map.
    Ref<SceneObject> back;

private:
    /// Whether closing makes a sound.
    bool clicks = true;
};

} // namespace qv
