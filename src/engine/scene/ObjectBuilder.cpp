#include "engine/scene/ObjectBuilder.h"

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

#include <cctype>

#include <fmt/format.h>

namespace qv {
namespace {

const ObjectBuilder* reading = nullptr;

/// A point of a rectangle, by name or as two fractions.
Vec2 ReadCorner(const Json& json)
{
    if (!json.IsString())
        return Read<Vec2>(json);
    const size_t index = ReadChoice(
        json, {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    const size_t row = index / 3;
    return Vec2(index % 3, row) * 0.5f;
}

void ReadPlace(const Json& description, SceneObject& object)
{
    Anchoring anchoring;
    if (const Json* anchor = description.Find("anchor"))
        anchoring.min = anchoring.max = ReadCorner(*anchor);
    if (const Json* pivot = description.Find("pivot"))
        anchoring.pivot = ReadCorner(*pivot);
    if (const Json* stretch = description.Find("stretch")) {
        const size_t axes = ReadChoice(*stretch, {"none", "x", "y", "both"});
        for (const int axis : {0, 1}) {
            if ((axes >> axis & 1U) != 0) {
                anchoring.min[axis] = 0;
                anchoring.max[axis] = 1;
            }
        }
    }
    if (const Json* size = description.Find("size"))
        object.SetSize(Read<Vec2>(*size));
    object.SetAnchoring(anchoring);
    if (const Json* position = description.Find("position"))
        object.SetLocalPosition(object.LocalPosition() + Read<Vec3>(*position));
    if (const Json* rotation = description.Find("rotation"))
        object.SetLocalRotation(rotation->AsFloat());
    if (const Json* scale = description.Find("scale"))
        object.SetLocalScale(Read<Vec2>(*scale));
}

bool IsComponentKey(const std::string& key)
{
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

size_t ComponentsOf(const Json& description)
{
    return std::ranges::count_if(description.AsObject(),
                                 [](const Json::Member& field) { return IsComponentKey(field.first); });
}

/// All the components of an object and of those below it.
size_t ComponentsBelow(const Json& description)
{
    size_t count = ComponentsOf(description);
    if (const Json* children = description.Find("children")) {
        for (const auto& [name, child] : children->AsObject())
            count += ComponentsBelow(child);
    }
    return count;
}

void RequireObjectField(const std::string& key, const Json& value)
{
    static constexpr std::array<std::string_view, 13> kKnown{"name",  "tag",      "layer",   "active",  "opacity",
                                                             "size",  "anchor",   "pivot",   "stretch", "position",
                                                             "scale", "rotation", "children"};
    if (std::ranges::find(kKnown, key) == kKnown.end())
        value.Fail(fmt::format("unknown field or parameter; an object has components and {}", fmt::join(kKnown, ", ")));
}

} // namespace

std::vector<ObjectBuilder::Lists>& ObjectBuilder::SpareLists()
{
    thread_local std::vector<Lists> spare;
    return spare;
}

ObjectBuilder::ObjectBuilder()
{
    std::vector<Lists>& spare = SpareLists();
    if (spare.empty())
        return;
    roots = std::move(spare.back().roots);
    pending = std::move(spare.back().pending);
    spare.pop_back();
}

ObjectBuilder::~ObjectBuilder()
{
    roots.clear();
    pending.clear();
    SpareLists().push_back({std::move(roots), std::move(pending)});
}

template <class CreateRoots>
void ObjectBuilder::Build(const CreateRoots& createRoots)
{
    const ObjectBuilder* outer = std::exchange(reading, this);
    try {
        createRoots();
        for (const auto& [component, fields] : pending) {
            self = &component->Object();
            component->Type().Read(component, *fields);
        }
        for (const auto& [component, fields] : pending) {
            self = &component->Object();
            try {
                component->OnLoad();
            } catch (const std::exception& error) {
                fields->Fail(error.what());
            }
        }
    } catch (...) {
        reading = outer;
        for (SceneObject* root : roots)
            root->Destroy();
        throw;
    }
    reading = outer;
}

Ref<SceneObject> ObjectBuilder::BuildTemplate(TemplateRef source, const Options& options)
{
    ObjectBuilder builder;
    builder.pending.reserve(ComponentsBelow(source.Document()));
    builder.Build([&] { builder.Create(source.Name(), source.Document(), options.parent.Get(), true); });
    const Ref<SceneObject> object = builder.roots.front();
    if (options.position)
        object->SetPosition(*options.position);
    if (options.forceInactive)
        World::SetActiveSelf(*object, false);
    World::Awaken(*object);
    return object;
}

std::vector<Ref<SceneObject>> ObjectBuilder::BuildScene(const Json& document, bool awaken)
{
    ObjectBuilder builder;
    builder.Build([&] {
        document.AllowOnly({"children"});
        for (const auto& [name, description] : document.At("children").AsObject())
            builder.Create(name, description, nullptr, true);
    });
    std::vector<Ref<SceneObject>> made(builder.roots.begin(), builder.roots.end());
    if (awaken) {
        // All of the scene counts as active before the first hook runs, so that any of them can find the others.
        std::vector<Component*> components;
        for (SceneObject* root : builder.roots)
            root->MarkActivity(components);
        for (Component* component : components)
            component->Synchronize();
    }
    return made;
}

SceneObject& ObjectBuilder::Create(const std::string& name, const Json& description, SceneObject* parent, bool isRoot)
{
    SceneObject& object = World::Current().CreateDormant(name, parent);
    if (isRoot)
        roots.push_back(&object);
    ReadPlace(description, object);
    object.components.reserve(ComponentsOf(description));
    const Json* children = description.Find("children");
    if (children)
        object.children.reserve(children->AsObject().size());
    for (const auto& [key, value] : description.AsObject()) {
        if (IsComponentKey(key)) {
            const TypeInfo* type = TypeInfo::Find(key);
            if (!type)
                value.Fail("unknown component");
            pending.push_back({&object.AddComponent(*type), &value});
        } else if (key == "tag") {
            object.tag = value.AsString();
        } else if (key == "layer") {
            object.SetLayer(Read<Layer>(value));
        } else if (key == "active") {
            World::SetActiveSelf(object, value.AsBool());
        } else if (key == "opacity") {
            object.opacity = value.AsFloat();
        } else {
            RequireObjectField(key, value);
        }
    }
    if (children) {
        for (const auto& [childName, child] : children->AsObject())
            Create(childName, child, &object, false);
    }
    return object;
}

const ObjectBuilder& ObjectBuilder::Reading(const Json& field)
{
    if (!reading)
        field.Fail("an object can be named only inside a template or scene");
    return *reading;
}

SceneObject* ObjectBuilder::ParentOf(const SceneObject& object) const
{
    return std::ranges::find(roots, &object) == roots.end() ? object.Parent().Get() : nullptr;
}

void ReadValue(const Json& json, Ref<SceneObject>& value)
{
    const ObjectBuilder& builder = ObjectBuilder::Reading(json);
    const std::string_view path = json.AsString();
    value = {};
    if (path.empty())
        return;
    if (path == "." || path == "..")
        value = path == "." ? &builder.Self() : builder.ParentOf(builder.Self());
    for (const SceneObject* scope = &builder.Self(); scope && !value; scope = builder.ParentOf(*scope))
        value = scope->Find(path);
    const size_t slash = path.find('/');
    for (SceneObject* root : builder.Roots()) {
        if (!value && root->name == path.substr(0, slash))
            value = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    }
    for (const SceneObject* root : builder.Roots()) {
        if (!value)
            value = root->Find(path);
    }
    if (!value)
        json.Fail(fmt::format("no object \"{}\" can be reached from \"{}\"", path, builder.Self().Path()));
}

} // namespace qv
