/*
 * Resolves art names to shared sprites. "file" means all pieces of an art file and "file#a+b"
 * chosen ones; FindArt parses the name, builds an ArtSprite and keeps it, so that a name leads to
 * the same sprite from then on. Load and ReadValue turn an empty result into an error, while
 * Exists only reports it. An ArtSprite measures itself when its bounds are first needed and
 * composes its SVG anew for each painting.
 */
#include "engine/render/SpriteRef.h"

#include "engine/io/Json.h"
#include "engine/render/ArtFile.h"
#include "engine/render/Svg.h"

#include <map>
#include <mutex>

#include <fmt/format.h>

namespace qv {
namespace {

using Pieces = std::vector<const ArtFile::Piece*>;

/// Clear reference pixels around a picture that is cropped to what it paints, so that its edge is smooth.
constexpr float kMargin = 1.5f;

/// Some pieces of an art file. One alone is placed by its pivot, and several by the file's origin.
class ArtSprite final : public Sprite {
public:
    // The base reads chosen before it is moved into pieces, and pivot reads pieces, which
    // therefore has to stay declared before it. chosen must not be empty if single is set.
    ArtSprite(std::string_view spriteName, const ArtFile& source, Pieces chosen, bool single)
        : Sprite(std::string(spriteName), single ? chosen.front()->slices : Slices()), file(source),
          pieces(std::move(chosen)), pivot(single ? pieces.front()->pivot : Vec2())
    {
    }

    Rect Bounds() const override
    {
        const Vec2 min = (View().min - pivot) * file.scale;
        const Vec2 max = (View().max - pivot) * file.scale;
        // Turning y over swaps the ends: with scale 1 and the pivot at 4, a view from 2 to 10
        // gives -2 and 6, and so bounds from -6 to 2.
        return {{min.x, -max.y}, {max.x, -min.y}};
    }

    bool IsSoft() const override { return std::ranges::all_of(pieces, &ArtFile::Piece::soft); }

    void Paint(cairo_t* target, Vec2 size) const override
    {
        Svg(file.Compose(pieces, View()), name).Paint(target, size);
    }

private:
    const Rect& View() const
    {
        // Sprites may be used from several threads; the first to ask measures, and the others wait
        // for it.
        std::call_once(measured, [this] { view = Measure(); });
        return view;
    }

    Rect Measure() const
    {
        std::optional<Rect> boxes;
        for (const ArtFile::Piece* piece : pieces) {
            if (const auto& box = piece->box)
                boxes = boxes ? Rect{glm::min(boxes->min, box->min), glm::max(boxes->max, box->max)} : *box;
        }
        // Boxes take precedence: as soon as one piece has a box, pieces without one do not widen
        // the view. Ink is measured only when none has any.
        if (boxes)
            return *boxes;
        const Rect ink = Svg(file.Compose(pieces, std::nullopt), name).InkBounds();
        // The division puts the margin into file units: at scale 0.5 it is 3 units, which Bounds
        // turns back into 1.5 pixels.
        return {ink.min - kMargin / file.scale, ink.max + kMargin / file.scale};
    }

    const ArtFile& file;
    Pieces pieces;
    Vec2 pivot;
    mutable std::once_flag measured;
    mutable Rect view;
};

/// The pieces that "a+b" names, back to front; none when one of them is missing.
Pieces Choose(const ArtFile& file, std::string_view ids)
{
    Pieces chosen;
    // With <=, an empty id at the end is looked up too: "a+" asks for "a" and then for "", instead
    // of passing for "a".
    for (size_t at = 0; at <= ids.size();) {
        const size_t end = std::min(ids.find('+', at), ids.size());
        if (!chosen.emplace_back(file.FindPiece(ids.substr(at, end - at))))
            return {};
        at = end + 1;
    }
    // Sorts by address, so the order in the name has no effect on what covers what.
    std::ranges::sort(chosen);
    return chosen;
}

/// Empty when there is no such art; throws when its file is broken.
SpriteRef FindArt(std::string_view name)
{
    static std::map<std::string, SpriteRef, std::less<>> loaded;
    if (const auto entry = loaded.find(name); entry != loaded.end())
        return entry->second;

    const size_t hash = name.find('#');
    // Without a '#', hash is npos and substr gives the whole name. A miss is not remembered, so
    // the next call looks again.
    if (!ArtFile::Exists(name.substr(0, hash)))
        return {};
    const ArtFile& file = ArtFile::Load(name.substr(0, hash));
    Pieces pieces;
    if (hash == std::string_view::npos) {
        for (const ArtFile::Piece& piece : file.pieces)
            pieces.push_back(&piece);
    } else {
        pieces = Choose(file, name.substr(hash + 1));
    }
    if (pieces.empty())
        return {};
    // A whole file is placed by its origin even if it has just one piece.
    const bool single = hash != std::string_view::npos && pieces.size() == 1;
    return loaded.emplace(name, std::make_shared<ArtSprite>(name, file, std::move(pieces), single)).first->second;
}

std::string NoSuchArt(std::string_view name)
{
    return fmt::format("there is no art \"{}\"", name);
}

} // namespace

SpriteRef SpriteRef::Load(std::string_view name)
{
    SpriteRef found = FindArt(name);
    if (!found)
        throw DataError(NoSuchArt(name));
    return found;
}

bool SpriteRef::Exists(std::string_view name)
{
    return static_cast<bool>(FindArt(name));
}

std::vector<SpriteRef> SpriteRef::LoadPieces(std::string_view file)
{
    std::vector<SpriteRef> sprites;
    for (const ArtFile::Piece& piece : ArtFile::Load(file).pieces)
        sprites.push_back(Load(fmt::format("{}#{}", file, piece.id)));
    return sprites;
}

std::string_view SpriteRef::Name() const
{
    return sprite ? sprite->name : std::string_view();
}

std::string_view SpriteRef::PieceName() const
{
    const size_t hash = Name().find('#');
    return hash == std::string_view::npos ? std::string_view() : Name().substr(hash + 1);
}

Rect SpriteRef::Bounds() const
{
    return sprite ? sprite->Bounds() : Rect();
}

void ReadValue(const Json& json, SpriteRef& value)
{
    const std::string& name = json.AsString();
    value = name.empty() ? SpriteRef() : FindArt(name);
    if (!value && !name.empty())
        json.Fail(NoSuchArt(name));
}

} // namespace qv
