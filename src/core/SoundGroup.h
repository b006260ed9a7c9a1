#pragma once

#include "engine/audio/Audio.h"

namespace qv {

/// A sound effect with its variants, or a piece of music with its parts. An instance plays when it is activated and
/// then returns to SoundManager's pool; the current music goes on with its next clip instead.
class SoundGroup final : public Component {
public:
    static void Describe(Schema<SoundGroup>& schema);

    void ForceStop();
    void ApplyVolume();

    void OnCreate() override;
    void OnEnable() override { PlayNextClip(); }
    void OnApplicationFocus(bool focused) override;

    bool Music = false;
    /// The name under which it was last played.
    std::string identifier;
    Ref<AudioPlayer> mAudio;

private:
    void PlayNextClip();
    void RestartStopWatch();
    Routine StopWatch();

    std::vector<AudioClip> Sounds;
    bool RandomPitch = false;
    float RandomPitchMin = 0.9f;
    float RandomPitchMax = 1.1f;
    float startingvolume = 1;
    size_t played = 0;
    RoutineHandle stopWatch;
};

} // namespace qv
