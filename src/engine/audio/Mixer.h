#pragma once

#include "engine/audio/SoundFile.h"

#include <array>
#include <map>
#include <optional>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace qv {

/// The sound device, with a fixed number of voices. A sound that has only just begun is not begun again, which keeps a
/// crowd's blows to a few voices each. When all are busy even so, the shortest sound gives way, and music last.
class Mixer {
public:
    /// Null where there is no device.
    static std::unique_ptr<Mixer> Open();
    /// One that mixes only in Render.
    static std::unique_ptr<Mixer> OpenLoopback(int rate);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Decodes a short sound now, so that playing it costs nothing.
    void Prepare(const SoundFile& file);
    /// The serial number of this sounding; the calls below ignore one that is over or was left out.
    uint64_t Play(const SoundFile& file, float volume, float pitch, bool loop);
    void SetVolume(uint64_t serial, float volume);
    void Stop(uint64_t serial);

    void SetPaused(bool value);
    void FeedStreams();

    std::vector<float> Render(int frames);
    int StolenVoices() const { return stolenVoices; }

private:
    static constexpr size_t kVoiceCount = 64;
    static constexpr size_t kStreamBufferCount = 8;

    struct Voice {
        unsigned source = 0;
        uint64_t serial = 0;
        const SoundFile* file = nullptr;
        bool loop = false;
        std::optional<SoundDecoder> stream;
        std::array<unsigned, kStreamBufferCount> streamBuffers{};
    };

    static std::unique_ptr<Mixer> OpenOn(ALCdevice_struct* device, std::vector<int> attributes);
    explicit Mixer(ALCcontext_struct* opened);

    Voice* VoiceOf(uint64_t serial);
    bool HasJustBegun(const SoundFile& file) const;
    Voice& TakeVoice();
    static void Silence(Voice& voice);
    static void QueueNextPiece(Voice& voice, unsigned buffer);

    ALCcontext_struct* context;
    std::array<Voice, kVoiceCount> voices;
    std::map<const SoundFile*, unsigned> decoded;
    uint64_t lastSerial = 0;
    int stolenVoices = 0;
};

} // namespace qv
