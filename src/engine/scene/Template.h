#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Json;

/// Names the description of an object in content, from which copies are made. Content gives a path, or the
/// description itself. Cheap to copy, and equal exactly when it names the same template.
class TemplateRef {
public:
    TemplateRef() = default;
    /// Throws DataError when there is no such file.
    static TemplateRef Load(std::string_view path);

    explicit operator bool() const { return data != nullptr; }
    auto operator<=>(const TemplateRef&) const = default;

    /// The name its copies get: its "name", or else the last word of its path.
    const std::string& Name() const;
    const Json& Document() const;

    /// Every template named so far, in that order.
    static std::vector<TemplateRef> All();

private:
    friend void ReadValue(const Json& json, TemplateRef& value);
    friend struct std::hash<TemplateRef>;
    struct Data;

    explicit TemplateRef(const Data* named) : data(named) {}
    /// `path` is where content keeps it; an empty one stands for the place of a description written inline, which is
    /// only worked out for a document not seen before.
    static TemplateRef Of(const Json& document, std::string_view path);

    const Data* data = nullptr;
};

/// A new copy, with the template's own local place below `parent`. Its OnCreate and OnEnable have run on return.
Ref<SceneObject> Instantiate(TemplateRef source, Ref<SceneObject> parent = {});
/// The same at a world position; it keeps the template's rotation.
Ref<SceneObject> Instantiate(TemplateRef source, Vec3 position, Ref<SceneObject> parent = {});
/// A copy that is switched off, so that none of its hooks but OnLoad has run.
Ref<SceneObject> InstantiateInactive(TemplateRef source, Ref<SceneObject> parent = {});

/// Instantiates the template at `path` and gives its `T`.
template <class T>
Ref<T> Instantiate(std::string_view path, Ref<SceneObject> parent = {})
{
    return Instantiate(TemplateRef::Load(path), parent)->GetComponent<T>();
}

} // namespace qv

template <>
struct std::hash<qv::TemplateRef> {
    size_t operator()(qv::TemplateRef value) const { return std::hash<const void*>()(value.data); }
};
