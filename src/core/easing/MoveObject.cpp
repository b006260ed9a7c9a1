/*
 * Moves an object along a straight line over several steps. The offset form turns into an end
 * position, that into a start and an end, and the last overload does the moving.
 */
#include "core/easing/MoveObject.h"

#include "engine/scene/Schema.h"

namespace qv {

REGISTER_COMPONENT(MoveObject);

void MoveObject::OnCreate()
{
    if (!use)
        use = this;
}

Routine MoveObject::TranslateTo(Ref<SceneObject> object, Vec3 endPos, float value, MoveType moveType, Action onComplete)
{
    // The start is read at the time of the call, not at each step.
    return Translation(object, object->Position(), endPos, value, moveType, std::move(onComplete));
}

Routine MoveObject::Translation(Ref<SceneObject> object, Vec3 offset, float value, MoveType moveType, Action onComplete)
{
    return TranslateTo(object, object->Position() + offset, value, moveType, std::move(onComplete));
}

Routine MoveObject::Translation(Ref<SceneObject> object, Vec3 startPos, Vec3 endPos, float value, MoveType moveType,
                                Action onComplete)
{
    const float seconds = moveType == MoveType::Time ? value : glm::distance(startPos, endPos) / value;
    for (float t = 0; t < 1;) {
        // A move of no length or no time arrives at once, without a division by zero. t may pass
        // 1, which smoothstep limits, so the last step lands on endPos.
        t = seconds > 0 ? t + Time::Delta() / seconds : 1;
        object->SetPosition(Lerp(startPos, endPos, glm::smoothstep(0.0f, 1.0f, t)));
        co_await NextStep();
    }
    if (onComplete)
        onComplete();
}

} // namespace qv
