#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace qv {

/// What is known of an Ogg Vorbis file without decoding it.
struct SoundFile {
    /// Throws DataError.
    explicit SoundFile(std::filesystem::path file);

    float Seconds() const { return static_cast<float>(frames) / static_cast<float>(rate); }

    std::filesystem::path path;
    int channels = 0;
    int rate = 0;
    int frames = 0;
};

/// Decodes a sound from its start, piece by piece. It goes to the disk only when it is made.
class SoundDecoder {
public:
    /// A file that has gone since it was first read gives no samples.
    explicit SoundDecoder(const SoundFile& source);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    /// Up to that many frames, their channels interleaved; none at the end.
    std::vector<int16_t> Read(int frames);
    void Rewind();

    const SoundFile& file;

private:
    std::string bytes;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis;
};

} // namespace qv
