#pragma once

#include "engine/ui/Control.h"

namespace qv::Ui {

/// Takes in the step's input and hands it to the controls; once before each World::Step.
void ProcessInput();
/// Gives the scene on show the window's shape, as the next scene would have it, when that has changed.
void FollowWindow();

/// The frontmost object that stops the pointer at a screen point; empty over the bare world. With `below`, only that
/// object and its descendants count.
Ref<SceneObject> Raycast(Vec2 screenPoint, Ref<SceneObject> below = {});
/// The control that a press at a screen point would go to.
Ref<Control> ControlAt(Vec2 screenPoint);
/// Whether some of an object's rectangle is active, on screen, not clipped away and not faded out; covered or not.
bool IsVisible(const SceneObject& object);

} // namespace qv::Ui
