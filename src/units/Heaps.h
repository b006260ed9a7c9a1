#pragma once

#include "core/Reusable.h"
#include "engine/scene/Component.h"

namespace qv {

class Text;

/// Loot that bobs where a monster died until it is tapped. It pays once.
class Heap : public Component, public IReusable {
public:
    static void Describe(Schema<Heap>& schema);

    void SetGoldToText(int value);
    void OnClickPick();

    void OnLoad() override;
    void OnObjectReuse() override;
    void Destroy() override;

private:
    virtual void Pay(int amount) = 0;

    Ref<SceneObject> picture;
    Ref<SceneObject> shadow;
    Ref<Text> txtGold;
    Vec3 pictureHome{};
    int _value = 0;
    bool picked = false;
};

class HeapOfGold final : public Heap {
    void Pay(int amount) override;
};

class HeapOfDiamond final : public Heap {
    void Pay(int amount) override;
};

} // namespace qv
