/*
 * Loads sounds, plays them through the mixer and keeps the clock that tells when they end.
 * Audio::Step moves that clock by a fixed step, and players compare their end with it instead of
 * asking the mixer. Game logic therefore sees the same playing times with or without a sound
 * device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/scene/Schema.h"

#include <limits>

namespace qv {
namespace {

// Keeps the division in Play away from zero and negative pitches.
constexpr float kLowestPitch = 0.01f;

// Null while no device is open, so it is tested before each use.
std::unique_ptr<Mixer> mixer;
bool allPaused = false;
/// Unscaled seconds in which sound has not been paused.
double soundClock = 0;

} // namespace

AudioClip AudioClip::Load(std::string_view path)
{
    // Each path is read once. Clips keep pointers into the map, whose elements do not move.
    static std::map<std::string, SoundFile, std::less<>> files;
    auto entry = files.find(path);
    if (entry == files.end()) {
        const std::filesystem::path located = Content::Locate(fmt::format("{}.ogg", path));
        if (located.empty())
            throw DataError(fmt::format("there is no sound \"{}\" in the content", path));
        entry = files.emplace(path, SoundFile(located)).first;
    }
    // Also done for a file found in the map, since the mixer may have been opened after it was
    // read.
    if (mixer)
        mixer->Prepare(entry->second);
    AudioClip clip;
    clip.file = &entry->second;
    return clip;
}

float AudioClip::Length() const
{
    return file ? file->Seconds() : 0;
}

void ReadValue(const Json& json, AudioClip& clip)
{
    const std::string& path = json.AsString();
    try {
        clip = AudioClip::Load(path);
    } catch (const DataError& error) {
        json.Fail(error.what());
    }
}

REGISTER_COMPONENT(AudioPlayer);

void AudioPlayer::Describe(Schema<AudioPlayer>& schema)
{
    schema.Field("clip", &AudioPlayer::clip)
        .Field("volume", &AudioPlayer::volume)
        .Field("pitch", &AudioPlayer::pitch)
        .Field("loop", &AudioPlayer::loop)
        .Field("playOnAwake", &AudioPlayer::playOnAwake);
}

void AudioPlayer::SetVolume(float value)
{
    volume = Clamp(value, 0, 1);
    if (mixer)
        mixer->SetVolume(voice, volume);
}

void AudioPlayer::Play()
{
    // Comes before the checks, so the old sound ends even if no new one can start.
    Stop();
    if (!clip || !IsEnabled() || !Object().IsActive())
        return;
    const float speed = std::max(pitch, kLowestPitch);
    // A clip of 3 s at pitch 1.5 ends 2 s from now.
    endsAt = loop ? std::numeric_limits<double>::infinity() : soundClock + clip.Length() / speed;
    if (mixer)
        voice = mixer->Play(*clip.file, volume, speed, loop);
}

void AudioPlayer::Stop()
{
    endsAt = 0;
    // The voice is forgotten at once, so a later call cannot stop it a second time.
    if (mixer)
        mixer->Stop(std::exchange(voice, 0));
}

bool AudioPlayer::IsPlaying() const
{
    return soundClock + kTimeTolerance < endsAt;
}

void AudioPlayer::OnEnable()
{
    if (playOnAwake)
        Play();
}

void Audio::SetPaused(bool paused)
{
    // The mixer hears only of changes.
    if (std::exchange(allPaused, paused) != paused && mixer)
        mixer->SetPaused(paused);
}

void Audio::OpenDevice()
{
    mixer = Mixer::Open();
    if (!mixer)
        Log::Info("there is no sound device, so the game is silent");
}

void Audio::OpenLoopback()
{
    mixer = Mixer::OpenLoopback(kLoopbackRate);
    if (!mixer)
        throw std::runtime_error("cannot open the loopback sound device");
}

std::vector<float> Audio::RenderStep()
{
    // One step's worth of samples, so a call per step keeps pace with soundClock.
    return mixer ? mixer->Render(kLoopbackRate / Time::kStepsPerSecond) : std::vector<float>();
}

int Audio::StolenVoices()
{
    return mixer ? mixer->StolenVoices() : 0;
}

// Resets the clock and the pause for the next opening; loaded files stay in memory.
void Audio::Close()
{
    mixer.reset();
    allPaused = false;
    soundClock = 0;
}

void Audio::Step()
{
    // The clock stands still too, so paused sounds keep the time they have left.
    if (allPaused)
        return;
    soundClock += 1.0 / Time::kStepsPerSecond;
    if (mixer)
        mixer->FeedStreams();
}

} // namespace qv
