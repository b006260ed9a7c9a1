#pragma once

#include "engine/render/Sprite.h"

#include <optional>
#include <span>
#include <string_view>

#include <pugixml.hpp>

namespace qv {

/// An SVG file of content/art as it is written (docs/content-drawing.md has the format). Once loaded it stays, and
/// does not change, so any thread may compose from it.
class ArtFile {
public:
    /// A top-level group. Its numbers are in the file's own units, with y down.
    struct Piece {
        std::string id;
        std::string bone;
        Vec2 pivot;
        std::optional<Rect> box;
        /// In reference pixels.
        Slices slices;
        bool soft = false;
        pugi::xml_node node;
    };

    static bool Exists(std::string_view name);
    /// Throws DataError, also for a reference to an id that the file cannot reach.
    static const ArtFile& Load(std::string_view name);

    /// Null when there is none.
    const Piece* FindPiece(std::string_view id) const;
    /// A plain SVG document of those pieces with just the definitions they use, filling its viewport with `view`.
    /// Without a view it is in the file's units and unshaded, which is enough to measure it.
    std::string Compose(std::span<const Piece* const> chosen, const std::optional<Rect>& view) const;

    std::string name;
    std::string rig;
    /// Reference pixels to a unit.
    float scale = 1;
    std::vector<Piece> pieces;

private:
    explicit ArtFile(std::string_view fileName);

    Piece ReadPiece(pugi::xml_node node) const;
    std::vector<float> ReadNumbers(pugi::xml_node node, const char* attribute, size_t count) const;
    pugi::xml_node FindElement(std::string_view id) const;
    /// The elements that those refer to, directly or not.
    std::vector<pugi::xml_node> Dependencies(std::vector<pugi::xml_node> users) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    struct Source;

    /// The common file, the files it borrows from, and itself.
    std::vector<const Source*> sources;
};

} // namespace qv
