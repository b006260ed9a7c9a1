#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace qv {

/// One step of the guided tutorial. Anyone may ask for any step at any time: only the one after the last completed
/// step shows, and only once in the life of this object.
class BaseTutorial {
public:
    explicit BaseTutorial(int index) : _index(index) {}
    BaseTutorial(BaseTutorial&&) = default;
    ~BaseTutorial();

    int Index() const { return _index; }
    bool IsComplete() const;
    bool IsVisible() const { return visible; }
    /// Whether Show would show it now.
    bool IsDue() const;

    /// Darkens all but a window of `size` reference pixels around a world position. A tap anywhere runs `action`
    /// and then completes the step. `action` may be called for as long as the scene lasts.
    void Show(Action action, Vec3 position, Vec2 size);
    /// Completes the step, saves that, and removes its overlay.
    void Hide();

private:
    int _index;
    Ref<SceneObject> _UITutorial;
    bool visible = false;
};

/// The steps as one scene sees them; which of them are complete is part of the saved progress.
class Tutorials {
public:
    static constexpr int kStepCount = 35;

    Tutorials();

    BaseTutorial& GetTutorial(int index) { return _tutorials.at(static_cast<size_t>(index)); }
    std::vector<BaseTutorial>& GetAllTutorial() { return _tutorials; }

private:
    std::vector<BaseTutorial> _tutorials;
};

} // namespace qv
