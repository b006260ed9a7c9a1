#include "engine/render/Preload.h"

#include "engine/io/Content.h"
#include "engine/render/Screen.h"
#include "engine/render/Skeleton.h"

#include <set>

namespace qv {
namespace {

/// What the current scene has asked for.
struct Wishes {
    int sceneSerial = 0;
    std::vector<const Json*> documents;
    std::vector<PreloadedSprite> sprites;
    // How far the renderer has got.
    std::set<const Json*> searched;
    size_t documentsSearched = 0;
    size_t spritesTaken = 0;
    /// Whether a renderer takes what is asked for, and has not yet made all it has taken.
    bool drawn = false;
    bool rasterising = false;
};

Wishes& CurrentWishes()
{
    static Wishes wishes;
    if (wishes.sceneSerial != Screen::SceneSerial())
        wishes = {.sceneSerial = Screen::SceneSerial()};
    return wishes;
}

/// Finds art and further documents by their names alone, in whichever component's field they stand.
void Search(Wishes& wishes, const Json& value, std::string_view key, PreloadedSprite shown)
{
    if (value.IsArray()) {
        for (const Json& item : value.AsArray())
            Search(wishes, item, key, shown);
    } else if (value.IsObject()) {
        if (const Json* scale = value.Find("scale"); scale && scale->IsNumber() && scale->AsFloat() != 0)
            shown.scale *= std::abs(scale->AsFloat());
        if (const Json* canvas = value.Find("Canvas"); canvas && canvas->IsObject() && !canvas->Find("world"))
            shown.onScreenCanvas = true;
        if (const Json* grey = value.Find("grey"); grey && grey->IsBool())
            shown.grey = grey->AsBool();
        for (const auto& [name, member] : value.AsObject())
            Search(wishes, member, name, shown);
    } else if (value.IsString() && value.AsString().find('/') != std::string::npos) {
        const std::string& name = value.AsString();
        if (SpriteRef::Exists(name)) {
            const bool isFigure = key != "sprite" && name.find('#') == std::string::npos;
            // A figure made later reads its rig then, which would be loading in the middle of a fight.
            if (isFigure)
                Skeleton::Load(name);
            for (const SpriteRef& sprite : isFigure ? SpriteRef::LoadPieces(name) : std::vector{SpriteRef::Load(name)})
                wishes.sprites.push_back({sprite, shown.scale, shown.onScreenCanvas, shown.grey});
        }
        if (Content::Exists(name))
            wishes.documents.push_back(&Content::Load(name));
    }
}

} // namespace

void Preload(TemplateRef source)
{
    if (source)
        CurrentWishes().documents.push_back(&source.Document());
}

void Preload(const SpriteRef& sprite)
{
    if (sprite)
        CurrentWishes().sprites.push_back({sprite});
}

std::vector<PreloadedSprite> TakePreloads(bool again)
{
    Wishes& wishes = CurrentWishes();
    wishes.drawn = true;
    while (wishes.documentsSearched < wishes.documents.size()) {
        const Json* document = wishes.documents[wishes.documentsSearched++];
        if (wishes.searched.insert(document).second)
            Search(wishes, *document, {}, {});
    }
    const size_t taken = std::exchange(wishes.spritesTaken, wishes.sprites.size());
    return {wishes.sprites.begin() + static_cast<ptrdiff_t>(again ? 0 : taken), wishes.sprites.end()};
}

bool ArePicturesPending()
{
    const Wishes& wishes = CurrentWishes();
    const bool untaken =
        wishes.documentsSearched < wishes.documents.size() || wishes.spritesTaken < wishes.sprites.size();
    return wishes.drawn && (wishes.rasterising || untaken);
}

void SetPicturesPending(bool pending)
{
    CurrentWishes().rasterising = pending;
}

} // namespace qv
