/*
 * Gathers the strings by which code refers to animator parameters, tags and layers, payload
 * entries and sound groups, along with the free-squad interval and the gold sign. Nothing here
 * runs or holds changing state: each string is a compile-time pointer to a literal, and being
 * inline it can be included in several translation units without clashing definitions. The
 * compiler checks a constant's name but not the text behind it, so a changed literal still builds
 * and merely stops matching at run time. Using == on two of these pointers compares addresses, not
 * text.
 */
#pragma once

/// Names that code and content must spell alike.
namespace qv::Constant {

// Animator parameters
inline constexpr const char* STAND_ANIMATOR_TRIGGER = "stand";
// A bool keeps its value until it is set again, whereas the parameters around it are triggers,
// which are fired and then spent. Running therefore has to be switched off as well as on.
inline constexpr const char* RUN_ANIMATOR_BOOL = "run";
inline constexpr const char* ATK1_ANIMATOR_TRIGGER = "atk1";
inline constexpr const char* ATK2_ANIMATOR_TRIGGER = "atk2";
inline constexpr const char* ATK3_ANIMATOR_TRIGGER = "atk3";
inline constexpr const char* SKILL1_ANIMATOR_TRIGGER = "skill1";
inline constexpr const char* SKILL2_ANIMATOR_TRIGGER = "skill2";
inline constexpr const char* SKILL3_ANIMATOR_TRIGGER = "skill3";
inline constexpr const char* SKILL4_ANIMATOR_TRIGGER = "skill4";
// A parameter of its own beside "skill4", whose text it begins with, so the two are told apart
// only by comparing the whole string.
inline constexpr const char* SKILL4_WOLF_ANIMATOR_TRIGGER = "skill4_wolf";
inline constexpr const char* DEAD_ANIMATOR_TRIGGER = "dead";

// Layers and tags
inline constexpr const char* DEFAULT_LAYER = "Default";
inline constexpr const char* PLAYER_TAG = "Player";
// The layer's text carries the suffix "_Layer" and the tag's does not, for player, monster and
// soldier alike, so a tag constant cannot stand in for a layer.
inline constexpr const char* PLAYER_LAYER = "Player_Layer";
inline constexpr const char* MONSTER_TAG = "Monster";
inline constexpr const char* MONSTER_LAYER = "Monster_Layer";
inline constexpr const char* SOLDIER_TAG = "Soldier";
inline constexpr const char* SOLDIER_LAYER = "Soldier_Layer";
inline constexpr const char* CAMPA_TAG = "CampA";
inline constexpr const char* CAMPB_TAG = "CampB";
inline constexpr const char* OBSTACLE_TAG = "Obstacle";

// Keys of event payloads
inline constexpr const char* PARAM_KEY_INTEGER = "int";
// The keys name the kind of a value and not its meaning, so sender and receiver must agree on what
// an "action" or an "int" stands for in each event.
inline constexpr const char* PARAM_KEY_ACTION = "action";
inline constexpr const char* PARAM_KEY_ENUM = "enum";
inline constexpr const char* PARAM_KEY_STRING = "string";
inline constexpr const char* PARAM_KEY_FLOAT = "float";
inline constexpr const char* PARAM_KEY_BOOLEAN = "bool";
inline constexpr const char* PARAM_KEY_OBJECT = "object";
inline constexpr const char* PARAM_KEY_POSITION = "position";

/// Seconds from one free squad to the next.
inline constexpr int timeTurnBase = 20;

/// Stands before a price in gold.
inline constexpr const char* DOLLA_CHAR = "$";

// Sound groups
inline constexpr const char* SFX_LOADING = "LoadingSFX";
inline constexpr const char* SFX_CLICK_BUTTON = "ButtonClickSFX";
inline constexpr const char* SFX_CLICK_BUTTON_2 = "ButtonClickSFX2";
inline constexpr const char* SFX_CLICK_BUTTON_3 = "ButtonClickSFX3";
inline constexpr const char* SFX_BUY = "BuySFX";
inline constexpr const char* SFX_ERROR = "ErrorSFX";
inline constexpr const char* SFX_CoinDrop = "CoinDropSFX";
inline constexpr const char* SFX_DiamondDrop = "DiamondDropSFX";
inline constexpr const char* SFX_BattleStart = "BattleStartSFX";
inline constexpr const char* SFX_ENEMY_TURN_NEW = "EnemyTurnNewSFX";
inline constexpr const char* SFX_BOSS_TURN = "BossTurnSFX";
inline constexpr const char* SFX_TOWER_UPGRADE = "TowerUpgradeSFX";
inline constexpr const char* SFX_VICTORY = "VictorySFX";
inline constexpr const char* SFX_DEFEAT = "DefeatSFX";
inline constexpr const char* SFX_CASTLEFAILED = "CastleFailedSFX";
inline constexpr const char* SFX_MELEE_ATTACK = "MeleeAttackSFX";
inline constexpr const char* SFX_DEAD = "DeadSFX";
inline constexpr const char* SFX_ATTACK_TOWER = "AttackTowerSFX";
inline constexpr const char* SFX_ARROW_ATTACK = "ArrowAttackSFX";
inline constexpr const char* SFX_SKILL_SUPPORT_FIRE_FLY = "SkillSupportFireFlySFX";
inline constexpr const char* SFX_SKILL_SUPPORT_FIRE_BUM = "SkillSupportFireBumSFX";

// The heroes' sound groups. Hero 90005 has one sound for her last three skills.
inline constexpr const char* SFX_SKILL1_90001 = "90001Skill1SFX";
// The text is the hero's id, the skill's number and a suffix: hero 90001 with skill 2 gives
// "90001Skill2SFX".
inline constexpr const char* SFX_SKILL2_90001 = "90001Skill2SFX";
inline constexpr const char* SFX_SKILL3_90001 = "90001Skill3SFX";
inline constexpr const char* SFX_SKILL4_90001 = "90001Skill4SFX";
inline constexpr const char* SFX_DEAD_90001 = "90001DeadSFX";
// Voice groups end without the "SFX" that closes the skill and death groups.
inline constexpr const char* SFX_Voice_90001 = "90001Voice";

inline constexpr const char* SFX_SKILL1_90002 = "90002Skill1SFX";
inline constexpr const char* SFX_SKILL2_90002 = "90002Skill2SFX";
inline constexpr const char* SFX_SKILL3_90002 = "90002Skill3SFX";
inline constexpr const char* SFX_SKILL4_90002 = "90002Skill4SFX";
inline constexpr const char* SFX_DEAD_90002 = "90002DeadSFX";
inline constexpr const char* SFX_Voice_90002 = "90002Voice";

inline constexpr const char* SFX_SKILL1_90003 = "90003Skill1SFX";
inline constexpr const char* SFX_SKILL2_90003 = "90003Skill2SFX";
inline constexpr const char* SFX_SKILL3_90003 = "90003Skill3SFX";
inline constexpr const char* SFX_SKILL4_90003 = "90003Skill4SFX";
inline constexpr const char* SFX_DEAD_90003 = "90003DeadSFX";
inline constexpr const char* SFX_Voice_90003 = "90003Voice";

inline constexpr const char* SFX_SKILL1_90004 = "90004Skill1SFX";
inline constexpr const char* SFX_SKILL2_90004 = "90004Skill2SFX";
inline constexpr const char* SFX_SKILL3_90004 = "90004Skill3SFX";
inline constexpr const char* SFX_SKILL4_90004 = "90004Skill4SFX";
inline constexpr const char* SFX_DEAD_90004 = "90004DeadSFX";
inline constexpr const char* SFX_Voice_90004 = "90004Voice";

inline constexpr const char* SFX_SKILL1_90005 = "90005Skill1SFX";
inline constexpr const char* SFX_SKILL2_90005 = "90005Skill2SFX";
// A name built from id and skill number would be "90005Skill3SFX", which is not this text. Going
// through the constant keeps skills 3 and 4 on the sound of skill 2.
inline constexpr const char* SFX_SKILL3_90005 = "90005Skill2SFX";
inline constexpr const char* SFX_SKILL4_90005 = "90005Skill2SFX";
inline constexpr const char* SFX_DEAD_90005 = "90005DeadSFX";
inline constexpr const char* SFX_Voice_90005 = "90005Voice";

inline constexpr const char* SFX_SKILL1_90006 = "90006Skill1SFX";
inline constexpr const char* SFX_SKILL2_90006 = "90006Skill2SFX";
inline constexpr const char* SFX_SKILL3_90006 = "90006Skill3SFX";
inline constexpr const char* SFX_SKILL4_90006 = "90006Skill4SFX";
inline constexpr const char* SFX_DEAD_90006 = "90006DeadSFX";
inline constexpr const char* SFX_Voice_90006 = "90006Voice";
inline constexpr const char* SFX_ATTACK_90006 = "90006AttackSFX";
// Starts with the whole text of the plain attack group, so a search by prefix would find both.
inline constexpr const char* SFX_ATTACK_90006Child = "90006AttackSFXChild";
inline constexpr const char* SFX_BOOM_90006 = "90006BoomSFX";

inline constexpr const char* SFX_SKILL1_90007 = "90007Skill1SFX";
inline constexpr const char* SFX_SKILL2_90007 = "90007Skill2SFX";
inline constexpr const char* SFX_SKILL3_90007 = "90007Skill3SFX";
inline constexpr const char* SFX_SKILL4_90007 = "90007Skill4SFX";
inline constexpr const char* SFX_DEAD_90007 = "90007DeadSFX";
inline constexpr const char* SFX_Voice_90007 = "90007Voice";
// For this hero only the dragon's attack has a constant; there is no plain attack group as there
// is for 90006.
inline constexpr const char* SFX_ATTACK_90007Dragon = "90007AttackSFXDragon";

} // namespace qv::Constant
