#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>

/// The one pointer (mouse or touch) and the keyboard, as they are in this step. A click shorter than a step reads as
/// held in one step and as released in the next. Positions are screen points.
namespace qv::Input {

inline constexpr char kBackspace = '\b';
inline constexpr char kEnter = '\n';

bool PointerHeld();
/// Only in the step in which that happened.
bool PointerDown();
bool PointerUp();
Vec2 PointerPosition();
/// The same through the main camera.
Vec2 PointerWorldPosition();
/// Notches, positive away from the player.
float Wheel();
/// UTF-8, with kBackspace and kEnter for those keys.
const std::string& TypedText();

// For the window and for tools. What is fed shows from the next step on.

void FeedMove(Vec2 position);
void FeedButton(bool held, Vec2 position);
void FeedWheel(float notches);
void FeedText(std::string_view text);

/// Takes in what has been fed; Ui::ProcessInput calls it.
void BeginStep();
void Reset();

} // namespace qv::Input
