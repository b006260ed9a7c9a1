#pragma once

#include "arena/protocol/ArenaRecords.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Template.h"

#include <map>

namespace qv {

class AllyFighter;
class Image;
class PlayerPlate;
class Text;

/// The referee of an arena battle. It lines up the two teams of the ArenaSession, keeps the clock and each team's
/// health, decides the match and reports it to the server. Units add their hit points when they start, and report
/// damage, heals and deaths.
class PVPController final : public Component {
public:
    static void Describe(Schema<PVPController>& schema);

    /// Units fight only while this is set.
    static inline bool isStart = false;

    /// A side that has no unit then ends the match at once.
    void StartGame();
    /// Adds a starting unit's hit points to its team's maximum and current health.
    void AddTeamHealth(bool isEnemy, float hp);
    /// A negative damage heals.
    void MakeDamageEnemy(float damage);
    void MakeDamagePlayer(float damage);
    void MakeDamage(bool isEnemy, float damage) { isEnemy ? MakeDamageEnemy(damage) : MakeDamagePlayer(damage); }
    /// Whether a team has a unit of its own that lives. A charmed unit stands on the other team's list, and is still
    /// its own team's.
    static bool IsTeamAlive(bool isEnemy);
    /// Ends the match when a team has no living unit or no health left. A team without a living unit loses; when
    /// neither has one, or health has run out, the shares of health left decide, as at the clock's end.
    void CheckEndPVP();
    /// The same at the end of the present step, once all its blows are in: the last units of both teams that fall in
    /// one step leave the match to the shares of health, whichever of them is handled first.
    void CheckEndAfterStep();
    /// The player wins only with a strictly larger share of its team's health left.
    void EndMatch();
    /// Only the first end counts.
    void EndMatch(bool isWin);

    /// The scene's director must have been created.
    void OnCreate() override;
    void OnDestroy() override { isStart = false; }

    /// The seconds left on the clock.
    float timeBatle = 90;
    float healthEnemy = 0;
    float healthPlayer = 0;
    float healthCurrentEnemy = 0;
    float healthCurrentPlayer = 0;
    bool isEnd = false;

private:
    using Places = std::vector<Ref<SceneObject>>;
    /// By unit id.
    using Templates = std::map<std::string, TemplateRef>;

    void OnUpdate() override;
    void SettingUIPVP();
    void DamageTeam(float& current, float maximum, Image& bar, float damage);
    Routine PostResult(bool isWin);
    Routine CheckEndAtEndOfStep();

    // The line-up; see PVPControllerTeams.cpp.

    void PrepareForBattle();
    void LineUp(const TeamFormation& team, bool isEnemy);
    /// Empty for an id that has no template.
    Ref<AllyFighter> Enter(const Templates& templates, int id, std::optional<int> level, bool isEnemy);

    Templates playerPVP, soldierPVP;
    Places posHero, posMelee, posRange;
    Places posHeroEnemy, posMeleeEnemy, posRangeEnemy;
    /// The marker under every unit, and its two pictures.
    TemplateRef PVPTeamLabel;
    SpriteRef _teamBlue, _teamRed;

    Ref<Image> _playerHealthBar, _enemyHealthBar;
    Ref<PlayerPlate> _playerPlate, _enemyPlate;
    Ref<Text> _timeBatleTxt;
    Ref<SceneObject> _dialogWin, dialogLose;
    TemplateRef _loading;
    RoutineHandle endCheck;

    /// The teams as they fight, for the two players' histories.
    PVPFormationHistory _playerFormation, _opponentFormation;
};

} // namespace qv
