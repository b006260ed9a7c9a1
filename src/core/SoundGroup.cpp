/*
 * Plays a clip on each activation and watches for its end. PlayNextClip sets clip, pitch and
 * volume, then starts StopWatch. When the player falls silent, that routine calls PlayNextClip
 * again for the current music and otherwise gives the object back to SoundManager.
 */
#include "core/SoundGroup.h"

#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Schema.h"

namespace qv {
namespace {

constexpr float kWatchInterval = 0.05f;

/// Not the rules' generator: giving a sound another variant must not change how a battle goes.
RandomGenerator variety;

/// A lasting holder of one audio player, apart from the sound groups.
class MusicManager final : public Component {
public:
    void OnCreate() override
    {
        // The first instance stays across scenes; a later one only disables itself.
        if (Instance) {
            SetEnabled(false);
            return;
        }
        Instance = this;
        Object().KeepAcrossScenes();
    }

    void OnStart() override
    {
        if (const auto source = GetComponent<AudioPlayer>())
            source->playOnAwake = false;
    }

private:
    static inline Ref<MusicManager> Instance;
};

} // namespace

REGISTER_COMPONENT(SoundGroup);
REGISTER_COMPONENT(MusicManager);

void SoundGroup::Describe(Schema<SoundGroup>& schema)
{
    schema.Field("Sounds", &SoundGroup::Sounds)
        .Field("Music", &SoundGroup::Music)
        .Field("RandomPitch", &SoundGroup::RandomPitch)
        .Field("RandomPitchMin", &SoundGroup::RandomPitchMin)
        .Field("RandomPitchMax", &SoundGroup::RandomPitchMax);
}

void SoundGroup::OnCreate()
{
    mAudio = GetComponent<AudioPlayer>();
    if (!mAudio)
        mAudio = Object().AddComponent<AudioPlayer>();
    // Read once, before ApplyVolume first writes the player's volume. Each change then scales the
    // original: 0.5 under a setting of 0.8 gives 0.4, however often it is applied.
    startingvolume = mAudio->Volume();
}

void SoundGroup::PlayNextClip()
{
    if (Sounds.empty()) {
        Log::Warning("There is no sound on {} SoundGroup, ABORT", Object().name);
        Object().Destroy();
        return;
    }
    // Music takes its clips in order, so three clips play as 0, 1, 2, 0; exchange returns the
    // present index and stores the next. Effects draw one at random.
    if (Music)
        mAudio->clip = Sounds[std::exchange(played, (played + 1) % Sounds.size())];
    else
        mAudio->clip = Sounds[static_cast<size_t>(variety.Range(0, static_cast<int>(Sounds.size())))];
    if (RandomPitch)
        mAudio->pitch = variety.Range(RandomPitchMin, RandomPitchMax);
    ApplyVolume();
    mAudio->Play();
    RestartStopWatch();
}

void SoundGroup::ApplyVolume()
{
    if (const auto manager = SoundManager::Instance())
        mAudio->SetVolume((Music ? manager->MusicVolume : manager->SFXVolume) * startingvolume);
}

// Ends the old watch first, so that two never follow the same player.
void SoundGroup::RestartStopWatch()
{
    stopWatch.Stop();
    stopWatch = StartRoutine(StopWatch());
}

Routine SoundGroup::StopWatch()
{
    while (mAudio->IsPlaying())
        co_await Seconds(kWatchInterval);
    // The routine's first step runs inside OnEnable. If the player is silent from the start, this
    // wait keeps the object from going back to the pool in the middle of its activation.
    co_await NextStep();
    const auto manager = SoundManager::Instance();
    // Asked only after the clip has ended, so music that was replaced meanwhile goes to the pool.
    if (manager && manager->currentMusic == this && IsEnabled())
        PlayNextClip();
    else
        SoundManager::RecycleSoundToPool(this);
}

void SoundGroup::ForceStop()
{
    // Stops the watch before the return, so that it cannot return the object a second time.
    StopAllRoutines();
    SoundManager::RecycleSoundToPool(this);
}

// The watch rests while audio is paused, so that a pause is not taken for the end of the clip. On
// focus the pause is lifted first, because a new watch looks at the player at once.
void SoundGroup::OnApplicationFocus(bool focused)
{
    Audio::SetPaused(!focused);
    if (focused)
        RestartStopWatch();
    else
        stopWatch.Stop();
}

} // namespace qv
