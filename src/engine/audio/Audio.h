#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Json;
struct SoundFile;

/// Names an Ogg Vorbis file of the content by its path without the extension: "audio/sfx/click". Long clips are
/// streamed; short ones are decoded when they are named. Cheap to copy.
class AudioClip {
public:
    AudioClip() = default;
    /// Throws DataError when the file is missing or not Ogg Vorbis.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const AudioClip&) const = default;
    /// In seconds, at pitch 1.
    float Length() const;

private:
    friend class AudioPlayer;

    const SoundFile* file = nullptr;
};

void ReadValue(const Json& json, AudioClip& clip);

/// Plays one clip at a time, until it ends or the player is disabled. Whether it is playing is counted in unscaled
/// steps, so a game goes the same way with and without a sound device.
/// Content: "clip", "volume", "pitch", "loop", "playOnAwake".
class AudioPlayer final : public Component {
public:
    static void Describe(Schema<AudioPlayer>& schema);

    AudioClip clip;
    /// Read by Play, as `clip` is.
    float pitch = 1;
    bool loop = false;
    /// Plays whenever it is enabled.
    bool playOnAwake = false;

    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Starts from the beginning.
    void Play();
    void Stop();
    /// Stays true during a global pause.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    float volume = 1;
    double endsAt = 0;
    uint64_t voice = 0;
};

namespace Audio {

/// Holds all sound where it is.
void SetPaused(bool paused);

/// Until this is called, and where there is no device, the game is silent.
void OpenDevice();
/// Opens a device that mixes only when Render is called; for measuring. Throws std::runtime_error when it cannot.
void OpenLoopback();
inline constexpr int kLoopbackRate = 44100;
/// What the loopback device plays during one step: left and right in turn, with full scale at 1.
std::vector<float> RenderStep();
/// How many sounds have been cut off by another sound because every voice was busy.
int StolenVoices();
void Close();
/// Moves the sound's clock on and feeds the streams; the engine calls it after each step.
void Step();

} // namespace Audio
} // namespace qv
