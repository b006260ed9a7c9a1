#pragma once

#include "arena/protocol/ArenaRecords.h"
#include "engine/scene/Template.h"

namespace qv {

class Image;
class Text;

/// A unit's portrait on a card, with its level if the card has a place for that.
class SoldierTeam final : public Component {
public:
    static void Describe(Schema<SoldierTeam>& schema);

    /// An id that is no arena unit leaves the template's portrait. The level shown is the one that the unit fights at.
    void SetupTeam(int id, std::optional<int> level);

private:
    Ref<Image> _avatar;
    Ref<Text> _level;
    /// A text with "{0}" for the level; without one the number stands alone.
    std::string levelKey;
};

/// A team as two rows of tiles: its heroes and its soldiers. Each Show replaces what was there.
class TeamTiles final : public Component {
public:
    static void Describe(Schema<TeamTiles>& schema);

    /// Portraits alone.
    void Show(const TeamFormation& team);
    /// With the levels in `units`; the tile of a member who has no record there stays blank.
    void Show(const TeamFormation& team, const UserSavePVPData& units);
    void Show(const PVPFormationHistory& team);

private:
    void Clear();
    Ref<SoldierTeam> AddTile(bool isHero);

    TemplateRef _heroInfo;
    TemplateRef _soldierInfo;
    Ref<SceneObject> _heroListPos;
    Ref<SceneObject> _soldierListPos;
};

} // namespace qv
