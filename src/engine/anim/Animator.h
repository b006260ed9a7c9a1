#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Call.h"

namespace qv {

/// A state machine of clips, which is game logic: it runs whether or not anything is drawn, and its clips' events
/// call operations of the object's components. docs/content.md describes its content. Deactivation resets it fully.
/// Naming a parameter or state that it does not have throws.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Enters that state from its beginning, in every layer that has it.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const;
    const std::string& CurrentState(size_t layer = 0) const;
    /// Seconds that one pass of a state of the first layer takes at speed 1.
    float StateLength(std::string_view state) const;
    /// The operations that a state of the first layer calls, with their times in seconds at speed 1.
    std::vector<std::pair<float, std::string>> StateEvents(std::string_view state) const;

    /// An upper layer always follows its states; with a weight above 0 its events count too, and its figure is shown
    /// in place of those below.
    void SetLayerWeight(size_t layer, float weight);

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

    /// At 0 the clip stands still, but transitions are still taken.
    float speed = 1;

private:
    struct Graph;
    struct Playback;

    void OnAnimate() override;
    void FireTrigger(const std::string& name) { SetTrigger(name); }
    size_t ParameterIndex(std::string_view name) const;
    void Reset();
    void Enter(Playback& layer, size_t state);
    void TakeTransitions();
    void Advance(Playback& layer, float seconds);
    static void Show(Playback& layer);

    const Json* states = nullptr;
    const Json* clips = nullptr;
    const Json* upperLayer = nullptr;
    std::string start;
    Ref<SceneObject> figure;
    bool unscaled = false;

    const Graph* graph = nullptr;
    std::vector<Playback> layers;
    /// One bit a parameter.
    uint32_t values = 0;
    /// Set when a transition may have become possible.
    bool unsettled = true;
    /// Every layer rests, so a step has nothing to do unless a transition is taken.
    bool resting = false;
};

} // namespace qv
