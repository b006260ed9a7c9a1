#include "battle/MinimapController.h"

#include "core/PoolManager.h"
#include "engine/scene/Schema.h"

namespace qv {

void MinimapController::Describe(Schema<MinimapController>& schema)
{
    schema.Required("iconA", &MinimapController::iconA)
        .Required("iconB", &MinimapController::iconB)
        .Required("iconBoss", &MinimapController::iconBoss);
}

void MinimapController::OnCreate()
{
    constexpr int kIconsPerSide = 50;
    const Ref<PoolManager> pools = PoolManager::instance();
    pools->CreatePool(iconA, kIconsPerSide, &Object());
    pools->CreatePool(iconB, kIconsPerSide, &Object());
    pools->CreatePool(iconBoss, 1, &Object());
}

void MinimapController::Add(Ref<SceneObject> owner, TemplateRef icon)
{
    listMinimapObjects.push_back({owner, PoolManager::instance()->ReuseObject(icon, Position())});
}

void MinimapController::RemoveObjectInMap(Ref<SceneObject> owner)
{
    // By the lifetime that each entry holds, not by what it points to, which would look each one up among the
    // living: in a crowd every death reads the whole list.
    const auto entry = std::ranges::find(listMinimapObjects, owner.GetLifetime(),
                                         [](const MinimapObject& shown) { return shown.owner.GetLifetime(); });
    if (entry == listMinimapObjects.end())
        return;
    entry->icon->SetActive(false);
    listMinimapObjects.erase(entry);
}

void MinimapController::OnLateUpdate()
{
    const Vec2 extent = shownArea.Size();
    if (extent.x <= 0)
        return;
    const Rect strip = Object().LocalRect();
    for (MinimapObject& entry : listMinimapObjects) {
        if (!entry.owner) {
            entry.icon->SetActive(false);
            continue;
        }
        const Vec2 fraction = (Vec2(entry.owner->Position()) - shownArea.min) / extent;
        // Most of a crowd stands still in a fight: their icons are left alone.
        if (const Vec2 place = strip.At(glm::clamp(fraction, 0.0f, 1.0f)); place != entry.shown) {
            entry.icon->SetLocalPosition({place, 0});
            entry.shown = place;
        }
    }
    std::erase_if(listMinimapObjects, [](const MinimapObject& entry) { return !entry.owner; });
}

REGISTER_COMPONENT(MinimapController);

} // namespace qv
