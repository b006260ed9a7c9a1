/*
 * Gives each JSON description used as a template one permanent record, and hands out TemplateRefs
 * that point to it. Paths and inline descriptions both end in TemplateRef::Of, which keeps one
 * record per document, so comparing two refs is comparing two pointers. The Instantiate functions
 * only choose the options with which ObjectBuilder makes the copy.
 */
#include "engine/scene/Template.h"

#include "engine/io/Content.h"
#include "engine/scene/ObjectBuilder.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace qv {

struct TemplateRef::Data {
    const Json* document;
    std::string name;

    /// Every template named so far; a deque, so that they stay where they are.
    static std::deque<Data>& All()
    {
        static std::deque<Data> all;
        return all;
    }
};

TemplateRef TemplateRef::Of(const Json& document, std::string_view path)
{
    // Keyed by address, so a document has to stay loaded at the same place for as long as
    // templates are used.
    static std::unordered_map<const Json*, const Data*> byDocument;
    // A document not seen before gets a null entry here, which the next test takes as the sign to
    // make its record. For a known one the path is ignored.
    const Data*& data = byDocument[&document];
    if (!data) {
        // Held in a local of its own because `path` is only a view and may point into it until the
        // name has been taken.
        const std::string place = path.empty() ? document.Place() : std::string();
        if (path.empty())
            path = place;
        const Json* name = document.Find("name");
        // "enemies/slime" gives "slime". Without a separator, npos + 1 wraps to 0 and the whole
        // path is the name.
        const std::string_view lastWord = path.substr(path.find_last_of("/#.") + 1);
        data = &Data::All().emplace_back(Data{&document, name ? name->AsString() : std::string(lastWord)});
    }
    return TemplateRef(data);
}

TemplateRef TemplateRef::Load(std::string_view path)
{
    return Of(Content::Load(path), path);
}

const std::string& TemplateRef::Name() const
{
    if (!data)
        throw std::logic_error("an empty template was used");
    return data->name;
}

const Json& TemplateRef::Document() const
{
    if (!data)
        throw std::logic_error("an empty template was used");
    return *data->document;
}

std::vector<TemplateRef> TemplateRef::All()
{
    std::vector<TemplateRef> all;
    for (const Data& data : Data::All())
        all.push_back(TemplateRef(&data));
    return all;
}

void ReadValue(const Json& json, TemplateRef& value)
{
    if (!json.IsString())
        value = TemplateRef::Of(json, {});
    else if (json.AsString().empty())
        value = {};
    else
        value = TemplateRef::Of(Content::Follow(json), json.AsString());
}

Ref<SceneObject> Instantiate(TemplateRef source, Ref<SceneObject> parent)
{
    return ObjectBuilder::BuildTemplate(source, {.parent = parent});
}

Ref<SceneObject> Instantiate(TemplateRef source, Vec3 position, Ref<SceneObject> parent)
{
    return ObjectBuilder::BuildTemplate(source, {.parent = parent, .position = position});
}

Ref<SceneObject> InstantiateInactive(TemplateRef source, Ref<SceneObject> parent)
{
    return ObjectBuilder::BuildTemplate(source, {.parent = parent, .forceInactive = true});
}

} // namespace qv
