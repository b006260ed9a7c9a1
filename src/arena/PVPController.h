#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Image;

/// The referee of an arena battle: it keeps each team's health and decides the match. Units add their hit points when
/// they start, and report damage, heals and deaths.
class PVPController final : public Component {
public:
    static void Describe(Schema<PVPController>& schema);

    /// Units fight only while this is set.
    static inline bool isStart = false;

    void StartGame();
    /// Adds a starting unit's hit points to its team's maximum and current health.
    void AddTeamHealth(bool isEnemy, float hp);
    /// A negative damage heals.
    void MakeDamageEnemy(float damage);
    void MakeDamagePlayer(float damage);
    void MakeDamage(bool isEnemy, float damage) { isEnemy ? MakeDamageEnemy(damage) : MakeDamagePlayer(damage); }
    /// Ends the match when a side has no living unit.
    void CheckEndPVP();
    /// The player wins only with a strictly larger share of its team's health left.
    void EndMatch();
    /// Only the first end counts.
    void EndMatch(bool isWin);

    void OnDestroy() override { isStart = false; }

    float healthEnemy = 0;
    float healthPlayer = 0;
    float healthCurrentEnemy = 0;
    float healthCurrentPlayer = 0;
    bool isEnd = false;

private:
    void DamageTeam(float& current, float maximum, Image& bar, float damage);

    Ref<Image> _enemyHealthBar;
    Ref<Image> _playerHealthBar;
    Ref<SceneObject> _dialogWin;
    Ref<SceneObject> dialogLose;
};

} // namespace qv
