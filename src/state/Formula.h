#pragma once

/// How figures grow with a level. Results are rounded half to even, and saturate at the limits of int.
namespace qv::Formula {

// Summoned and castle-trained soldiers, by their level from 1.
int CalcHpSoldier(int baseHp, int lvl);
int CalcAtkSoldier(int baseDmg, int lvl);
int CalcMinAtkSoldier(int baseDmg, int lvl);
int CalcMaxAtkSoldier(int baseDmg, int lvl);
int CalcArmorSoldier(int baseArmor, int lvl);

// Heroes and their summons, by the hero's level from 1.
int CalcHpHero(int baseHp, float ratio, int lvl);
int CalcAtkHero(int baseDmg, float ratio, int lvl);
int CalcAtkMinHero(int baseDmg, float ratio, int lvl);
int CalcAtkMaxHero(int baseDmg, float ratio, int lvl);
int CalcArmorHero(int baseArmor, int lvl);

// Monsters and bosses, by the stage index.
int CalcHpMonster(int baseHp, int lvl);
int CalcAtkMonster(int baseAtk, int lvl);
int CalcAtkMinMonster(int baseAtk, int lvl);
/// Grows more slowly than the minimum, and lies below it on later stages.
int CalcAtkMaxMonster(int baseAtk, int lvl);
int CalcArmorMonster(int baseArmor, int lvl);

// Free-squad soldiers, by the stage index.
int CalcHpUnit(int baseHp, int lvl);
int CalcAtkUnit(int baseAtk, int lvl);
int CalcAtkMinUnit(int baseAtk, int lvl);
int CalcAtkMaxUnit(int baseAtk, int lvl);
int CalcArmorUnit(int baseArmor, int lvl);

/// The player's castle, by its level from 0.
int CalcHpTowerA(int lvl);
/// The enemy's castle, by the stage index.
int CalcHpTowerB(int lvlStage);
/// The gold cap, by the level of the player's castle.
int CalcMaxGoldInGame(int castleLevel);

int CalcStatSkill(int baseStat, int lvl);
/// The potions that a castle skill needs for its next level.
int CalcPotionSkill(int lvl);

} // namespace qv::Formula
