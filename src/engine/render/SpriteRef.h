#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Json;
class Sprite;

/// Names a picture. Cheap to copy, and equal exactly when it names the same one. Nothing is rasterised until a window
/// draws it.
class SpriteRef {
public:
    static constexpr int kLargestDownloadSide = 2048;

    SpriteRef() = default;
    explicit SpriteRef(std::shared_ptr<const Sprite> picture) : sprite(std::move(picture)) {}

    /// Art under content/art: "ui/skin#panel" is one piece, "bosses/dire-wolf#head+jaw" several together and
    /// "title/logo" all of a file. Throws DataError when there is no such thing.
    static SpriteRef Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// Each piece of an art file, back to front.
    static std::vector<SpriteRef> LoadPieces(std::string_view file);
    /// A PNG or JPEG from outside; empty when it is neither, is broken or is larger than kLargestDownloadSide.
    static SpriteRef FromImageBytes(std::string_view bytes);
    /// A plain SVG file anywhere on the machine; empty when it cannot be read.
    static SpriteRef FromSvgFile(const std::filesystem::path& file);

    explicit operator bool() const { return sprite != nullptr; }
    bool operator==(const SpriteRef&) const = default;

    /// What it was loaded by; empty for an empty reference.
    std::string_view Name() const;
    /// The part of the name after the '#'.
    std::string_view PieceName() const;
    /// Around its pivot, in reference pixels with y up.
    Rect Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }

    const Sprite* Get() const { return sprite.get(); }

private:
    std::shared_ptr<const Sprite> sprite;
};

/// "" is no picture.
void ReadValue(const Json& json, SpriteRef& value);

} // namespace qv
