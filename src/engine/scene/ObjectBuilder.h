#pragma once

#include "engine/scene/Template.h"

#include <optional>

namespace qv {

/// Makes objects from their description in content: first the whole tree with its components, then their fields (so
/// that they can name each other), then OnLoad, and only then does anything wake. When the content is at fault it
/// throws DataError and leaves nothing behind.
class ObjectBuilder {
public:
    struct Options {
        Ref<SceneObject> parent;
        std::optional<Vec3> position;
        bool forceInactive = false;
    };

    static Ref<SceneObject> BuildTemplate(TemplateRef source, const Options& options);
    /// Adds the scene's objects to the world. Without `awaken` none of their hooks but OnLoad runs.
    static std::vector<Ref<SceneObject>> BuildScene(const Json& document, bool awaken);

    /// The builder that is reading a field; fails at `field` when it is read outside any object.
    static const ObjectBuilder& Reading(const Json& field);
    /// The object whose component is being read.
    SceneObject& Self() const { return *self; }
    /// The parent within this template or scene, or null.
    SceneObject* ParentOf(const SceneObject& object) const;
    const std::vector<SceneObject*>& Roots() const { return roots; }

private:
    struct Pending {
        Component* component;
        const Json* fields;
    };
    struct Lists {
        std::vector<SceneObject*> roots;
        std::vector<Pending> pending;
    };
    /// The lists of builders that are done, one for each builder that has been at work at once.
    static std::vector<Lists>& SpareLists();

    /// Takes the lists that an earlier builder left, and leaves its own for the next, so that they keep their room.
    ObjectBuilder();
    ~ObjectBuilder();
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    template <class CreateRoots>
    void Build(const CreateRoots& createRoots);
    SceneObject& Create(const std::string& name, const Json& description, SceneObject* parent, bool isRoot);

    std::vector<SceneObject*> roots;
    std::vector<Pending> pending;
    SceneObject* self = nullptr;
};

} // namespace qv
