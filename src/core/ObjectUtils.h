#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Empties a list or a row before it is filled again.
inline void DestroyChildren(const SceneObject& parent)
{
    for (SceneObject* child : std::vector(parent.Children()))
        child->Destroy();
}

} // namespace qv
