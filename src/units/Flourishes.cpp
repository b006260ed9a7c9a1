#include "engine/scene/Schema.h"

namespace qv {
namespace {

/// Lets a unit's clips play effects that are inactive children of it, with the event `["hit", "Flourish", "Dust"]`.
class Flourishes final : public Component {
public:
    static void Describe(Schema<Flourishes>& schema) { schema.Operation("Flourish", &Flourishes::Flourish); }

    /// Without this the effect would play again at the start of the unit's next life.
    void OnDisable() override
    {
        for (const Ref<SceneObject>& effect : played) {
            if (effect)
                effect->SetActive(false);
        }
    }

private:
    void Flourish(const std::string& child)
    {
        const Ref<SceneObject> effect = Object().Find(child);
        effect->SetActive(false);
        effect->SetActive(true);
        if (std::ranges::find(played, effect) == played.end())
            played.push_back(effect);
    }

    std::vector<Ref<SceneObject>> played;
};

} // namespace

REGISTER_COMPONENT(Flourishes);

} // namespace qv
