#pragma once

/// The keys of the event bus. Where a key carries data, its type is named.
namespace qv::EventID {

enum class GameState {
    START,
    /// int: 1 won, 0 lost.
    END,
    LAST_WAVE,
};

enum class Currency { gold, diamond, star };

enum class CampA {
    OPEN_UI,
    CLOSE_UI,
    /// CastleUpgrade.
    UPGRADE_SUCCESS,
    HP_CHANGED,
    CURRENT_HP_CHANGED,
};

enum class Bag {
    /// The picked button's object.
    PICK,
    UNPICK,
    /// Pick, or nothing to withdraw it.
    ACTION,
};

enum class Player {
    ACTIVE,
    DEAD,
    /// Pick, or nothing to withdraw it.
    SKILL,
    /// The picked button's object.
    SKILL_PICKED,
    /// One button's object, or nothing for all of them.
    SKILL_BLOCK,
    SKILL_UNBLOCK,
    SHOW,
    HIDE,
    /// HitPoints.
    HP_CHANGED,
    RE_SKIN,
};

/// Like their namesakes in Player, for the castle skills.
enum class Support { SKILL, SKILL_PICKED, SKILL_BLOCK, SKILL_UNBLOCK };

enum class SceneWidget {
    /// Vec3: where the next stage's marker goes.
    OnFlag,
    /// int: the stage index.
    OnClickFlag,
};

enum class Notification { Hero, Soldier, Skill, Achievement };

} // namespace qv::EventID
