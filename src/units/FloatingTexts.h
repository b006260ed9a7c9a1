#pragma once

#include "core/Reusable.h"
#include "engine/scene/Component.h"

namespace qv {

class Text;

/// The amount of a heal, rising from the unit.
class TextHP final : public Component, public IReusable {
public:
    static void Describe(Schema<TextHP>& schema);

    void SetTextHP(int hp);

    void OnObjectReuse() override;
    void Destroy() override;

private:
    Ref<Text> txtHP;
    Vec3 cachePos{};
};

/// A comic word that pops up over a monster that was hit, and goes with it for a moment.
class UIHitText final : public Component, public IReusable {
public:
    /// Call it once the word is in its place on the monster.
    void Init();

    void OnObjectReuse() override { root = Object().Parent(); }
    void Destroy() override;

private:
    /// Its pool's container.
    Ref<SceneObject> root;
};

} // namespace qv
