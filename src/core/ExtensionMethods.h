#pragma once

#include "engine/scene/Component.h"

namespace qv::ExtensionMethods {

/// To the world's origin, unturned and unscaled.
inline void ResetTransformation(SceneObject& trans)
{
    trans.SetPosition({});
    trans.SetLocalRotation(0);
    trans.SetLocalScale({1, 1});
}

} // namespace qv::ExtensionMethods
