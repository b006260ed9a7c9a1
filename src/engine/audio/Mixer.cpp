/*
 * Plays sounds through OpenAL on a fixed set of voices. A short sound is decoded whole into one
 * buffer that its later soundings share; a long one is decoded piece by piece into its voice's own
 * queue. Play takes a voice and marks it with a new serial number, by which SetVolume and Stop
 * find it again. FeedStreams has to be called regularly, since it refills the queues and frees
 * streams that have ended. Voices and decoded buffers know a SoundFile by its address, so it must
 * stay in place.
 */
#include "engine/audio/Mixer.h"

#include "engine/base/Loads.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include <alsa/asoundlib.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace qv {
namespace {

constexpr float kLongestDecodedSeconds = 8;
constexpr float kLeastSecondsBetweenStarts = 0.08f;
// At 44100 Hz a piece is 8820 frames, so the eight buffers of a voice last 1.6 seconds at pitch 1;
// FeedStreams must come round sooner than that.
constexpr int kStreamPiecesPerSecond = 5;

bool IsStreamed(const SoundFile& file)
{
    return file.Seconds() > kLongestDecodedSeconds;
}

void FillBuffer(ALuint buffer, const SoundFile& file, const std::vector<int16_t>& samples)
{
    alBufferData(buffer, file.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), file.rate);
}

ALint SourceValue(ALuint source, ALenum property)
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

bool IsSounding(ALuint source)
{
    return SourceValue(source, AL_SOURCE_STATE) == AL_PLAYING;
}

void IgnoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...)
{
}

/// Where there is no sound device, OpenAL and the ALSA under it would write their complaints to standard error, several
/// lines ahead of the game's own one. Both keep them unless OpenAL's own variable asks for its messages, with
/// ALSOFT_LOGLEVEL at 1 or more.
void QuietenSoundLibraries()
{
    constexpr const char* kLogLevel = "ALSOFT_LOGLEVEL";
    const char* level = std::getenv(kLogLevel);
    // Read as OpenAL reads it.
    if (level && std::strtol(level, nullptr, 0) > 0)
        return;
    // OpenAL reads its settings when it first opens a device.
    if (!level)
        setenv(kLogLevel, "0", 0);
    snd_lib_error_set_handler(IgnoreAlsaMessage);
}

} // namespace

std::unique_ptr<Mixer> Mixer::Open()
{
    QuietenSoundLibraries();
    return OpenOn(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int rate)
{
    return OpenOn(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                       ALC_FLOAT_SOFT, ALC_FREQUENCY, rate});
}

// Takes over the device: it is closed here when no context can be made, and by the destructor
// otherwise. The 0 added here ends the attribute list, so callers leave it out.
std::unique_ptr<Mixer> Mixer::OpenOn(ALCdevice* device, std::vector<int> attributes)
{
    if (!device)
        return nullptr;
    // The sounds are already mixed for two speakers or ears. The limiter rounds off a chance pile-up of them.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(context));
}

Mixer::Mixer(ALCcontext* opened) : context(opened)
{
    alcMakeContextCurrent(context);
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        alGenBuffers(kStreamBufferCount, voice.streamBuffers.data());
    }
}

Mixer::~Mixer()
{
    for (Voice& voice : voices) {
        // OpenAL refuses to delete a buffer that a source still holds, so the voices let go before
        // the shared decoded buffers are deleted below.
        Silence(voice);
        alDeleteSources(1, &voice.source);
        alDeleteBuffers(kStreamBufferCount, voice.streamBuffers.data());
    }
    for (const auto& entry : decoded)
        alDeleteBuffers(1, &entry.second);
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Mixer::Prepare(const SoundFile& file)
{
    if (IsStreamed(file) || decoded.contains(&file))
        return;
    Loads::Note("decoded", file.path.native());
    ALuint& buffer = decoded[&file];
    alGenBuffers(1, &buffer);
    FillBuffer(buffer, file, SoundDecoder(file).Read(file.frames));
}

uint64_t Mixer::Play(const SoundFile& file, float volume, float pitch, bool loop)
{
    if (!loop && HasJustBegun(file))
        return 0;
    Voice& voice = TakeVoice();
    voice.file = &file;
    voice.serial = ++lastSerial;
    voice.loop = loop;
    if (IsStreamed(file)) {
        voice.stream.emplace(file);
        for (const ALuint buffer : voice.streamBuffers)
            QueueNextPiece(voice, buffer);
    } else {
        Prepare(file);
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(decoded[&file]));
    }
    // OpenAL's own looping would repeat the queued pieces and never report them as used, so for a
    // stream QueueNextPiece rewinds the decoder instead.
    alSourcei(voice.source, AL_LOOPING, loop && !voice.stream ? AL_TRUE : AL_FALSE);
    alSourcef(voice.source, AL_GAIN, volume);
    alSourcef(voice.source, AL_PITCH, pitch);
    alSourcePlay(voice.source);
    return voice.serial;
}

void Mixer::SetVolume(uint64_t serial, float volume)
{
    if (const Voice* voice = VoiceOf(serial))
        alSourcef(voice->source, AL_GAIN, volume);
}

void Mixer::Stop(uint64_t serial)
{
    if (Voice* voice = VoiceOf(serial))
        Silence(*voice);
}

void Mixer::SetPaused(bool value)
{
    (value ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(alcGetContextsDevice(context));
}

void Mixer::FeedStreams()
{
    for (Voice& voice : voices) {
        if (!voice.stream)
            continue;
        // Asked first: a source that stops later than this is seen in the next round, with all its buffers used up.
        const bool ranDry = SourceValue(voice.source, AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint used = SourceValue(voice.source, AL_BUFFERS_PROCESSED); used > 0; --used) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(voice.source, 1, &buffer);
            QueueNextPiece(voice, buffer);
        }
        // Nothing is queued past the end of a sound that does not loop, so an empty queue means it
        // is over. A source that stopped but has pieces again was only fed too late, and OpenAL
        // does not restart it by itself.
        if (SourceValue(voice.source, AL_BUFFERS_QUEUED) == 0)
            Silence(voice);
        else if (ranDry)
            alSourcePlay(voice.source);
    }
}

std::vector<float> Mixer::Render(int frames)
{
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(alcGetContextsDevice(context), samples.data(), frames);
    return samples;
}

Mixer::Voice* Mixer::VoiceOf(uint64_t serial)
{
    // Free voices carry serial 0, so this search can find one for 0; the next line turns that
    // down.
    const auto found = std::ranges::find(voices, serial, &Voice::serial);
    return serial == 0 || found == voices.end() ? nullptr : &*found;
}

bool Mixer::HasJustBegun(const SoundFile& file) const
{
    // At 44100 Hz this covers the first 3528 frames of the sound. Streams are left out because
    // their offset counts from the head of the queue, which moves on as pieces are taken off.
    return std::ranges::any_of(voices, [&file](const Voice& voice) {
        return voice.file == &file && !voice.stream && IsSounding(voice.source) &&
               static_cast<float>(SourceValue(voice.source, AL_SAMPLE_OFFSET)) <
                   kLeastSecondsBetweenStarts * static_cast<float>(file.rate);
    });
}

Mixer::Voice& Mixer::TakeVoice()
{
    auto voice = std::ranges::find(voices, uint64_t{0}, &Voice::serial);
    if (voice == voices.end()) {
        voice = std::ranges::min_element(voices, {}, [](const Voice& busy) {
            // Compared from left to right, with false before true: a finished 3-second sound goes
            // before a sounding 1-second one, and that before any loop or stream. Among equals the
            // oldest goes.
            return std::tuple(busy.stream || busy.loop, IsSounding(busy.source), busy.file->Seconds(), busy.serial);
        });
        // A decoded sound that has ended keeps its voice until it is stopped or taken here, so
        // only one still heard counts as stolen.
        stolenVoices += IsSounding(voice->source) ? 1 : 0;
        Silence(*voice);
    }
    return *voice;
}

void Mixer::Silence(Voice& voice)
{
    // The source must stop first, as OpenAL rejects a new buffer on a playing one. Buffer 0 also
    // clears a stream's queue, so that its buffers can be filled again.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.stream.reset();
    voice.file = nullptr;
    voice.serial = 0;
}

void Mixer::QueueNextPiece(Voice& voice, unsigned buffer)
{
    const int frames = voice.stream->file.rate / kStreamPiecesPerSecond;
    std::vector<int16_t> samples = voice.stream->Read(frames);
    // An empty read means the end, or a file that cannot be decoded. If rewinding gives nothing
    // either, the buffer stays out of the queue, and FeedStreams can end the voice.
    if (samples.empty() && voice.loop) {
        voice.stream->Rewind();
        samples = voice.stream->Read(frames);
    }
    if (samples.empty())
        return;
    FillBuffer(buffer, voice.stream->file, samples);
    alSourceQueueBuffers(voice.source, 1, &buffer);
}

} // namespace qv
