#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Routines that move an object with a soft start and stop. `onComplete` comes a frame after it has arrived.
class MoveObject final : public Component {
public:
    /// What `value` means: the seconds that the move takes, or its units a second.
    enum class MoveType { Time, Speed };

    /// The first one created.
    static inline Ref<MoveObject> use;

    static Routine TranslateTo(Ref<SceneObject> object, Vec3 endPos, float value, MoveType moveType, Action onComplete);
    /// By an offset.
    static Routine Translation(Ref<SceneObject> object, Vec3 offset, float value, MoveType moveType, Action onComplete);
    static Routine Translation(Ref<SceneObject> object, Vec3 startPos, Vec3 endPos, float value, MoveType moveType,
                               Action onComplete);

    void OnCreate() override;
};

} // namespace qv
