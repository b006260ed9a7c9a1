/*
 * Computes the figures of units, castles and skills by compound growth. All functions but the gold
 * cap pass a base, a ratio and a number of steps to one helper, which returns base * ratio^steps *
 * factor as an int. Two step helpers decide which level yields the plain base: level 1 for
 * soldiers and heroes, 0 for stage indexes, castles and skills. No state is kept.
 */
#include "state/Formula.h"

#include "engine/base/Math.h"

namespace qv::Formula {
namespace {

// The factors for the lower and upper attack figures: a grown attack of 106 gives 95 and 117.
constexpr float kLowRoll = 0.9f;
constexpr float kHighRoll = 1.1f;

/// Every product is rounded to a float, in this order, so that all machines agree on a team's strength.
int Grow(int base, float ratio, float steps, float factor = 1)
{
    const float grown = std::pow(ratio, steps) * static_cast<float>(base);
    return RoundToInt(grown * factor);
}

float FromZero(int level)
{
    return static_cast<float>(level);
}

// Level 1 takes no steps, and ratio^0 = 1 leaves the base as it is.
float FromOne(int level)
{
    return static_cast<float>(level) - 1;
}

} // namespace

// With a base of 100 at level 3: 1.055^2 * 100 = 111.3, so 111.
int CalcHpSoldier(int baseHp, int lvl)
{
    return Grow(baseHp, 1.055f, FromOne(lvl));
}

int CalcAtkSoldier(int baseDmg, int lvl)
{
    return Grow(baseDmg, 1.06f, FromOne(lvl));
}

int CalcMinAtkSoldier(int baseDmg, int lvl)
{
    return Grow(baseDmg, 1.06f, FromOne(lvl), kLowRoll);
}

int CalcMaxAtkSoldier(int baseDmg, int lvl)
{
    return Grow(baseDmg, 1.06f, FromOne(lvl), kHighRoll);
}

int CalcArmorSoldier(int baseArmor, int lvl)
{
    return Grow(baseArmor, 1.04f, FromOne(lvl));
}

// The ratio is the hero's own. Were it 0, level 1 would still give the base, as pow(0, 0) is 1,
// but later levels would give 0.
int CalcHpHero(int baseHp, float ratio, int lvl)
{
    return Grow(baseHp, ratio, FromOne(lvl));
}

int CalcAtkHero(int baseDmg, float ratio, int lvl)
{
    return Grow(baseDmg, ratio, FromOne(lvl));
}

int CalcAtkMinHero(int baseDmg, float ratio, int lvl)
{
    return Grow(baseDmg, ratio, FromOne(lvl), kLowRoll);
}

int CalcAtkMaxHero(int baseDmg, float ratio, int lvl)
{
    return Grow(baseDmg, ratio, FromOne(lvl), kHighRoll);
}

// HeroItemBase has no ratio for armour, so all heroes share this one.
int CalcArmorHero(int baseArmor, int lvl)
{
    return Grow(baseArmor, 1.035f, FromOne(lvl));
}

int CalcHpMonster(int baseHp, int lvl)
{
    return Grow(baseHp, 1.05f, FromZero(lvl));
}

int CalcAtkMonster(int baseAtk, int lvl)
{
    return Grow(baseAtk, 1.05f, FromZero(lvl));
}

int CalcAtkMinMonster(int baseAtk, int lvl)
{
    return Grow(baseAtk, 1.05f, FromZero(lvl), kLowRoll);
}

int CalcAtkMaxMonster(int baseAtk, int lvl)
{
    return Grow(baseAtk, 1.04f, FromZero(lvl), kHighRoll);
}

int CalcArmorMonster(int baseArmor, int lvl)
{
    return Grow(baseArmor, 1.03f, FromZero(lvl));
}

int CalcHpUnit(int baseHp, int lvl)
{
    return Grow(baseHp, 1.05f, FromZero(lvl));
}

int CalcAtkUnit(int baseAtk, int lvl)
{
    return Grow(baseAtk, 1.04f, FromZero(lvl));
}

int CalcAtkMinUnit(int baseAtk, int lvl)
{
    return Grow(baseAtk, 1.04f, FromZero(lvl), kLowRoll);
}

int CalcAtkMaxUnit(int baseAtk, int lvl)
{
    return Grow(baseAtk, 1.04f, FromZero(lvl), kHighRoll);
}

int CalcArmorUnit(int baseArmor, int lvl)
{
    return Grow(baseArmor, 1.04f, FromZero(lvl));
}

int CalcHpTowerA(int lvl)
{
    return Grow(3121, 1.06f, FromZero(lvl));
}

int CalcHpTowerB(int lvlStage)
{
    return Grow(3000, 1.05f, FromZero(lvlStage));
}

// Linear, unlike the other figures: level 0 gives 3000, level 4 gives 5000.
int CalcMaxGoldInGame(int castleLevel)
{
    return castleLevel * 500 + 3000;
}

int CalcStatSkill(int baseStat, int lvl)
{
    return Grow(baseStat, 1.06f, FromZero(lvl));
}

// Level 0 needs 30 potions; level 5 needs 40, from 30 * 1.338 = 40.1.
int CalcPotionSkill(int lvl)
{
    return Grow(30, 1.06f, FromZero(lvl));
}

} // namespace qv::Formula
