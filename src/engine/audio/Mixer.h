#pragma once

#include "engine/audio/SoundFile.h"

#include <array>
#include <map>
#include <optional>

struct ALCcontext_struct;

namespace qv {

/// The sound device, with a fixed number of voices. When all are busy, the oldest short sound gives way.
class Mixer {
public:
    /// Null where there is no device.
    static std::unique_ptr<Mixer> Open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Decodes a short sound now, so that playing it costs nothing.
    void Prepare(const SoundFile& file);
    /// The serial number of this sounding; the calls below ignore one that is over.
    uint64_t Play(const SoundFile& file, float volume, float pitch, bool loop);
    void SetVolume(uint64_t serial, float volume);
    void Stop(uint64_t serial);

    void SetPaused(bool value);
    void FeedStreams();

private:
    static constexpr size_t kVoiceCount = 48;
    static constexpr size_t kStreamBufferCount = 8;

    struct Voice {
        unsigned source = 0;
        uint64_t serial = 0;
        bool loop = false;
        std::optional<SoundDecoder> stream;
        std::array<unsigned, kStreamBufferCount> streamBuffers{};
    };

    explicit Mixer(ALCcontext_struct* opened);

    Voice* VoiceOf(uint64_t serial);
    Voice& TakeVoice();
    static void Silence(Voice& voice);
    static void QueueNextPiece(Voice& voice, unsigned buffer);

    ALCcontext_struct* context;
    std::array<Voice, kVoiceCount> voices;
    std::map<const SoundFile*, unsigned> decoded;
    uint64_t lastSerial = 0;
};

} // namespace qv
