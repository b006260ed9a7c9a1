// The components of unit templates that tell an opponent from the player's own.

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "state/GameStatic.h"
#include "units/AllyFighter.h"

namespace qv {
namespace {

/// Makes a soldier a foe of the player's units from its creation.
class PVPUnit final : public Component {
public:
    static void Describe(Schema<PVPUnit>& schema) { schema.Field("isEnemies", &PVPUnit::isEnemies); }

    void OnCreate() override
    {
        if (isEnemies)
            GetComponent<AllyFighter>()->JoinSide(true);
    }

private:
    bool isEnemies = false;
};

/// Dresses a soldier or a hero for the arena, where both teams are made of the same figures.
class ArenaLivery final : public Component {
public:
    static void Describe(Schema<ArenaLivery>& schema)
    {
        schema.Required("healthFill", &ArenaLivery::healthFill)
            .Required("enemyFill", &ArenaLivery::enemyFill)
            .Field("campaignMark", &ArenaLivery::campaignMark);
    }

    void OnStart() override
    {
        if (GetComponent<AllyFighter>()->isEnemy)
            healthFill->sprite = enemyFill;
        if (campaignMark && GameStatic::isPVPMode)
            campaignMark->SetActive(false);
    }

private:
    Ref<Image> healthFill;
    SpriteRef enemyFill;
    /// What gives way to its team's marker.
    Ref<SceneObject> campaignMark;
};

} // namespace

REGISTER_COMPONENT(PVPUnit);
REGISTER_COMPONENT(ArenaLivery);

} // namespace qv
