/*
 * Ties a stage map to the places the director needs: two references come from the scene's data,
 * and the first wave's spots are gathered from the map's children on loading.
 */
#include "battle/MapObjects.h"

#include "engine/scene/Schema.h"

namespace qv {

void MapObjects::Describe(Schema<MapObjects>& schema)
{
    schema.Required("navAreaObject", &MapObjects::navAreaObject).Required("bossTransform", &MapObjects::bossTransform);
}

void MapObjects::OnLoad()
{
    const Ref<SceneObject> spots = Object().Find("object");
    if (!spots)
        throw DataError("a map needs a child named \"object\" for the spots of its first wave");
    for (SceneObject* child : spots->Children()) {
        // The children's order becomes the order in which SendWave fills the spots.
        if (child->name.starts_with("monster"))
            monsterTransform.emplace_back(child);
    }
}

REGISTER_COMPONENT(MapObjects);

} // namespace qv
