/*
 * Reads the format and length of an Ogg Vorbis file through stb_vorbis, and decodes its samples
 * from a copy of the file held in memory.
 */
#include "engine/audio/SoundFile.h"

#include "engine/io/Json.h"

#include <fstream>
#include <sstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace qv {
namespace {

std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> OpenVorbis(const std::filesystem::path& path)
{
    int error = 0;
    return {stb_vorbis_open_filename(path.c_str(), &error, nullptr), stb_vorbis_close};
}

} // namespace

SoundFile::SoundFile(std::filesystem::path file) : path(std::move(file))
{
    const auto vorbis = OpenVorbis(path);
    if (!vorbis)
        throw DataError(path.string() + ": this is not an Ogg Vorbis file");
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    // The decoder is asked for this many channels, so a file with more is mixed down to two.
    channels = std::min(info.channels, 2);
    rate = static_cast<int>(info.sample_rate);
    frames = static_cast<int>(stb_vorbis_stream_length_in_samples(vorbis.get()));
}

SoundDecoder::SoundDecoder(const SoundFile& source) : file(source), vorbis(nullptr, stb_vorbis_close)
{
    std::ostringstream whole;
    whole << std::ifstream(source.path, std::ios::binary).rdbuf();
    // stb_vorbis reads from these bytes without copying them, so they must stay unchanged for as
    // long as the decoder is used.
    bytes = std::move(whole).str();
    int error = 0;
    vorbis.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &error, nullptr));
}

std::vector<int16_t> SoundDecoder::Read(int frames)
{
    if (!vorbis)
        return {};
    const int room = frames * file.channels;
    std::vector<int16_t> samples(room);
    // The library takes its room in single samples but returns frames. For 8820 stereo frames the
    // room is 17640; if only 1000 frames are left, 2000 samples are kept.
    const int filled =
        stb_vorbis_get_samples_short_interleaved(vorbis.get(), file.channels, samples.data(), room) * file.channels;
    samples.resize(filled);
    return samples;
}

void SoundDecoder::Rewind()
{
    if (vorbis)
        stb_vorbis_seek_start(vorbis.get());
}

} // namespace qv
