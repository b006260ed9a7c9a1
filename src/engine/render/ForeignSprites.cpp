// Pictures that are not our art: downloaded bitmaps, and SVG files of the system.

#include "engine/io/Json.h"
#include "engine/render/SpriteRef.h"
#include "engine/render/Svg.h"

#include <fstream>
#include <map>
#include <sstream>

#include <SDL_image.h>
#include <cairo.h>

namespace qv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class BitmapSprite final : public Sprite {
public:
    explicit BitmapSprite(Surface premultiplied) : surface(std::move(premultiplied)) {}

    Rect Bounds() const override { return Rect::Around({}, Vec2(surface->w, surface->h)); }

    void Paint(cairo_t* target, Vec2 size) const override
    {
        cairo_surface_t* source = cairo_image_surface_create_for_data(
            static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_ARGB32, surface->w, surface->h, surface->pitch);
        const Vec2 scale = size / Bounds().Size();
        cairo_scale(target, scale.x, scale.y);
        cairo_set_source_surface(target, source, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(target), CAIRO_EXTEND_PAD);
        cairo_paint(target);
        cairo_surface_destroy(source);
    }

private:
    Surface surface;
};

class SvgFileSprite final : public Sprite {
public:
    SvgFileSprite(std::string file, std::string document, Vec2 documentSize)
        : Sprite(std::move(file)), text(std::move(document)), ownSize(documentSize)
    {
    }

    Rect Bounds() const override { return Rect::Around({}, ownSize); }

    void Paint(cairo_t* target, Vec2 size) const override
    {
        cairo_scale(target, size.x / ownSize.x, size.y / ownSize.y);
        Svg(text, name).Paint(target, ownSize);
    }

private:
    std::string text;
    Vec2 ownSize;
};

/// 0 beyond the end.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t length)
{
    uint32_t value = 0;
    for (size_t i = at; i < at + length && at + length <= bytes.size(); ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

/// Every chunk of a PNG lies within its bytes, up to its end chunk. The decoder reads a chunk's length and skips that
/// much, and once it has read past the end it may take stale bytes for further chunks without end.
bool PngChunksFit(std::string_view bytes)
{
    // Around each chunk's data: its length and type before, and its check after.
    constexpr size_t kFrame = 12;
    for (size_t at = kPngSignature.size(); at + kFrame <= bytes.size();) {
        const size_t length = BigEndian(bytes, at, 4);
        if (length > bytes.size() - at - kFrame)
            return false;
        if (bytes.substr(at + 4, 4) == "IEND")
            return true;
        at += kFrame + length;
    }
    return false;
}

/// The longer side that a PNG or JPEG claims to have, so that it can be refused before it is unpacked; 0 when it is
/// neither.
uint32_t ClaimedSide(std::string_view bytes)
{
    if (bytes.starts_with(kPngSignature) && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR")
        return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xff\xd8"))
        return 0;
    // Each segment is a marker and a length; the frame header is one of the first three markers from 0xffc0.
    for (size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2)
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        const bool isPreamble = marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker < 0xff);
        if (!isPreamble)
            break;
    }
    return 0;
}

SpriteRef ReadSvgFile(const std::filesystem::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    try {
        if (const std::optional<Vec2> size = Svg(text.view(), file.string()).OwnSize())
            return SpriteRef(std::make_shared<SvgFileSprite>(file.string(), std::move(text).str(), *size));
    } catch (const DataError&) {
        // A missing or broken file is no picture.
    }
    return {};
}

} // namespace

SpriteRef SpriteRef::FromImageBytes(std::string_view bytes)
{
    const uint32_t side = ClaimedSide(bytes);
    if (side == 0 || side > kLargestDownloadSide || !std::in_range<int>(bytes.size()))
        return {};
    if (bytes.starts_with(kPngSignature) && !PngChunksFit(bytes))
        return {};
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    Surface argb(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
                 SDL_FreeSurface);
    if (!argb)
        return {};
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch);
    return SpriteRef(std::make_shared<BitmapSprite>(std::move(argb)));
}

SpriteRef SpriteRef::FromSvgFile(const std::filesystem::path& file)
{
    static std::map<std::filesystem::path, SpriteRef> loaded;
    SpriteRef& entry = loaded[file];
    if (!entry)
        entry = ReadSvgFile(file);
    return entry;
}

} // namespace qv
