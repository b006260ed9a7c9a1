// Every file of the content can be loaded as what it is.

#include "dev/ContentCheck.h"
#include "engine/anim/Clip.h"
#include "engine/audio/Audio.h"
#include "engine/io/Localization.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Schema.h"

namespace qv {
namespace {

using PathSet = std::set<std::string>;

Json AsWritten(const std::string& path)
{
    const std::string file = path + ".json";
    return Json::Parse(Content::ReadFile(file), file);
}

void CollectBases(const Json& json, bool insideExtends, PathSet& bases)
{
    if (json.IsString() && insideExtends) {
        bases.insert(json.AsString());
    } else if (json.IsArray()) {
        for (const Json& item : json.AsArray())
            CollectBases(item, insideExtends, bases);
    } else if (json.IsObject()) {
        for (const auto& [key, member] : json.AsObject())
            CollectBases(member, key == "extends", bases);
    }
}

/// Tells one template from a file that holds several by name.
bool IsOneTemplate(const Json& document)
{
    return std::ranges::any_of(document.AsObject(), [](const Json::Member& member) {
        return !member.second.IsObject() || member.first == "children" || member.first == "params" ||
               TypeInfo::Find(member.first);
    });
}

/// Only names them; all templates that have been named are instantiated after the last rule.
void NameTemplates(ContentCheck& check)
{
    // What others extend may be incomplete alone, and is checked as a part of them.
    PathSet bases;
    for (const std::string& path : Content::List("", ".json"))
        check.Attempt(path, [&] { CollectBases(AsWritten(path), false, bases); });
    const auto name = [&](const std::string& path) {
        if (!bases.contains(path))
            check.Attempt(path, [&] { TemplateRef::Load(path); });
    };

    for (const char* folder : {"npc", "ui", "map", "effects", "SoundGroups"}) {
        for (const std::string& path : Content::List(folder, ".json")) {
            check.Attempt(path, [&] {
                const Json document = AsWritten(path);
                if (IsOneTemplate(document))
                    return name(path);
                for (const Json::Member& member : document.AsObject()) {
                    if (!member.first.starts_with('_'))
                        name(path + "#" + member.first);
                }
            });
        }
    }
}

void LoadScenes(ContentCheck& check)
{
    for (const std::string& path : Content::List("scenes", ".json"))
        check.Attempt(path, [&] { ObjectBuilder::BuildScene(Content::Load(path), false); });
}

void LoadAssets(ContentCheck& check)
{
    const auto loadEach = [&check](std::string_view folder, std::string_view extension, const auto& load) {
        for (const std::string& path : Content::List(folder, extension))
            check.Attempt(path, [&] { load(path); });
    };
    loadEach("art", ".svg", [](std::string_view path) {
        // That file only holds the definitions that all others share.
        if (path != "art/common")
            SpriteRef::LoadPieces(path.substr(path.find('/') + 1));
    });
    loadEach("audio", ".ogg", AudioClip::Load);
    loadEach("rigs", ".json", Asset<Rig>::Load);
    loadEach("data", ".json", Content::Load);
    loadEach("stages", ".json", Content::Load);
    check.Attempt("text", Localization::Load);
}

} // namespace

REGISTER_CONTENT_RULE(NameTemplates);
REGISTER_CONTENT_RULE(LoadScenes);
REGISTER_CONTENT_RULE(LoadAssets);

} // namespace qv
