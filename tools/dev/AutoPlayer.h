#pragma once

#include "dev/Agenda.h"
#include "dev/Driver.h"

namespace qv {

class BtnSummon;
class BtnUnlockSummon;
class PlayerController;
class SkillButton;
class UICampA;

/// Plays a campaign battle as a decent player would, with nothing but what a player has: it reads the state of the
/// field and presses, taps and drags. It heeds the objectives, and spends no diamonds and no bag items.
class AutoPlayer {
public:
    static constexpr float kDefaultLimit = 900;

    struct Style {
        /// The line of soldiers that it upgrades to wherever that is allowed.
        int line = 1;
        /// Only answers the windows.
        bool idle = false;
    };

    AutoPlayer(Driver& hands, Style playStyle) : driver(hands), style(playStyle) {}

    /// Waits for the battle and plays it; false when it has no result after `limit` seconds.
    [[nodiscard]] bool Play(float limit = kDefaultLimit);

private:
    /// What can be read off the minimap.
    struct Field {
        Ref<PlayerController> hero;
        /// The enemy that is nearest to the player's castle, be it the enemy's castle.
        Vec2 firstFoe{};
        /// The same among the enemy's towers.
        std::optional<Vec2> firstTower;
        /// How far the foremost soldier has come.
        float front = 0;
        int soldiers = 0;
        int monsters = 0;
        /// The monster with the most others around it, and their number with itself.
        Vec2 crowd{};
        int crowdSize = 0;
        /// The enemy is near the player's castle.
        bool pressed = false;
        /// The fighting is on the enemy's half, with soldiers enough to keep it there.
        bool winning = false;
    };

    static Field Survey();
    void FindControls();
    /// False when there was none.
    bool AnswerWindow();
    void TakeTurn();

    /// The price of the next upgrade, if one is on offer.
    std::optional<int> UpgradeCost() const;
    /// What it can spend without missing a goal of gold.
    int SpareGold(const Field& field) const;
    void SpendGold(const Field& field);
    void Upgrade();
    /// Whether the hero should leave the fighting to others for an objective's sake, or wait for them before a tower.
    bool HeroStandsBack(const Field& field) const;
    void SteerHero(const Field& field);
    void UseHeroSkill(const Field& field);
    void UseCastleSkill(const Field& field);

    void LookAt(float x);
    /// Between two shares of the screen's width.
    void DragSky(float from, float to);
    void TapField(Vec2 point);

    Driver& driver;
    Style style;

    Ref<UICampA> castlePanel;
    std::vector<Ref<BtnUnlockSummon>> upgradeButtons;
    std::vector<Ref<BtnSummon>> summonButtons;
    std::vector<Ref<SkillButton>> heroSkills;
    std::vector<Ref<SkillButton>> castleSkills;

    Agenda agenda;
    std::optional<double> startTime;
    int goldSpent = 0;
    bool retreating = false;
    /// Game times before which it does not try again what was refused, or lets a picked skill wait.
    double nextUpgradeTry = 0;
    double skillDeadline = 0;
};

} // namespace qv
