/*
 * Buffers what is fed between steps and publishes it step by step. The Feed functions write the
 * fed fields of one shared state, the getters read the others, and BeginStep carries input across,
 * so that answers stay the same throughout a step.
 */
#include "engine/ui/Input.h"

#include "engine/render/Screen.h"

#include <deque>
#include <utility>

namespace qv::Input {
namespace {

struct Pointer {
    Vec2 position;
    bool held = false;
};

/// What happens once, and is gone in the next step.
struct Strokes {
    std::string text;
    float wheel = 0;
};

struct State {
    Pointer pointer;
    bool wasHeld = false;
    Strokes strokes;

    Pointer fedPointer;
    /// Presses and releases, of which each step takes one.
    std::deque<Pointer> changes;
    Strokes fedStrokes;
};

State state;

} // namespace

bool PointerHeld()
{
    return state.pointer.held;
}

bool PointerDown()
{
    return state.pointer.held && !state.wasHeld;
}

bool PointerUp()
{
    return !state.pointer.held && state.wasHeld;
}

Vec2 PointerPosition()
{
    return state.pointer.position;
}

Vec2 PointerWorldPosition()
{
    return Screen::ToWorld(PointerPosition());
}

float Wheel()
{
    return state.strokes.wheel;
}

const std::string& TypedText()
{
    return state.strokes.text;
}

void FeedMove(Vec2 position)
{
    state.fedPointer.position = position;
}

void FeedButton(bool held, Vec2 position)
{
    // Only a change of the button is queued; a repeated state just updates the fed position.
    if (std::exchange(state.fedPointer, {position, held}).held != held)
        state.changes.push_back(state.fedPointer);
}

void FeedWheel(float notches)
{
    state.fedStrokes.wheel += notches;
}

void FeedText(std::string_view text)
{
    state.fedStrokes.text += text;
}

void BeginStep()
{
    // Read before the pointer is replaced, or PointerDown and PointerUp could not see the change.
    state.wasHeld = state.pointer.held;
    state.strokes = std::exchange(state.fedStrokes, {});
    // A waiting change brings its own position, so a click lands where it was made.
    state.pointer = state.changes.empty() ? state.fedPointer : state.changes.front();
    if (!state.changes.empty())
        state.changes.pop_front();
}

void Reset()
{
    state = {};
}

} // namespace qv::Input
