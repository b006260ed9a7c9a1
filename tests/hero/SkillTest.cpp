// Each of the 28 skills, in the campaign and on both sides of the arena.

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "hero/HeroField.h"
#include "hero/Sentry.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"
#include "units/BulletBase.h"
#include "units/SoldierController.h"

#include <sstream>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Reads one number from args separated by bars, counting from 0: field 1 of "1.5|20|3" is 20. The
// field must exist and begin with a number, since stof throws on text that it cannot convert.
float Arg(const SkillItemBase& skill, int field)
{
    std::istringstream args(skill.args);
    std::string text;
    for (int i = 0; i <= field; ++i)
        std::getline(args, text, '|');
    return std::stof(text);
}

/// A foe within every hero's reach, one 1.8 ahead, one out of all reach, and an ally behind the hero.
struct Scene : HeroField {
    Scene(int heroId, Battle battle) : HeroField(heroId, battle) {}

    bool Summoned(int count, EnumID::SoldierID id) const
    {
        // The count must match exactly, and only summons of the given kind that carry the hero's
        // own tag are counted.
        return count == std::ranges::count_if(hero->summoners, [&](const Ref<SceneObject>& summon) {
                   return summon->GetComponent<SoldierController>()->selfID == id && summon->tag == hero->selfTag;
               });
    }
    static size_t Sentries() { return World::Current().FindAll<Sentry>().size(); }
    /// A statistic raised by the share in per cent that a field of the skill's args gives.
    int Raised(int base, int skill, int percentField) const
    {
        // Skills count from 1. A base of 200 and a field of 15 give 200 + 30 = 230.
        return base + RoundToInt(static_cast<float>(base) * Arg(*hero->skillable.at(skill - 1), percentField) / 100);
    }

    // These run after the base constructor, so the hero already exists. The statistics below are
    // noted before any skill is cast and serve as the baseline for every later comparison.
    Ref<Fighter> close = Foe(0.35f);
    Ref<Fighter> far = Foe(1.8f);
    Ref<Fighter> remote = Foe(-5.5f);
    Ref<Fighter> ally = Ally(-0.6f);
    int atk = hero->atk;
    int armor = hero->armor;
    float atkRange = hero->atkRange;
};

/// How much a foe loses depends on chance or on a summon.
constexpr float kAny = -1;

// One row of the table: the skill to cast, the damage expected of it and, where damage alone does
// not tell, a sign to look for.
struct SkillCase {
    int hero;
    int skill;
    /// The field of its args that gives its damage in multiples of the hero's attack, and how many times the two
    /// nearer foes take that.
    int damageArg = 0;
    float closeHits = 0;
    float farHits = 0;
    /// Must hold at some moment after the cast.
    bool (*sign)(const Scene&) = nullptr;
};

bool Stuns(const Scene& s)
{
    return s.close->effects.IsRunning(Status::Stun);
}

// In the row {90004, 1, 0, 2, 2, Stuns} each near foe takes field 0 twice. A factor of 0.02 turns
// per cent into multiples and counts two rays: a field of 150 gives 3 times the attack.
const std::vector<SkillCase> kCases{
    {90001, 1, 0, 1, 1, Stuns},
    {90001, 2, 0, 0, 0, [](const Scene& s) { return s.hero->isReflect; }},
    {90001, 3, 0, 1, 0, [](const Scene& s) { return s.hero->currentHp > s.hero->hp / 2; }},
    {90001, 4, 0, 0, 0, [](const Scene& s) { return s.hero->armor == 2 * s.armor; }},
    {90002, 1, 1, 1, 1},
    {90002, 2, 0, 0, 0,
     [](const Scene& s) { return s.hero->animator->speed == 2 && s.hero->atkSpeed == s.kNever / 2; }},
    {90002, 3, 0, 1, 0},
    {90002, 4, 0, kAny, 0, [](const Scene& s) { return s.Sentries() == 2 && s.Lost(s.close) > 0; }},
    {90003, 1, 0, 1, 0, Stuns},
    {90003, 2, 0, 1, 1, [](const Scene& s) { return GameStatic::isPVPMode || s.far->effects.IsRunning(Status::Slow); }},
    {90003, 3, 0, 1, 0},
    {90003, 4, 0, 0, 0,
     [](const Scene& s) { return s.hero->atk == s.Raised(s.atk, 4, 0) && s.hero->armor == s.Raised(s.armor, 4, 2); }},
    {90004, 1, 0, 2, 2, Stuns},
    {90004, 2, 0, kAny, kAny, [](const Scene& s) { return s.Summoned(2, EnumID::SoldierID::ID_61020); }},
    {90004, 3, 0, 0, 0,
     [](const Scene& s) {
         // The foe is checked as well, so an aura that reached both sides would not pass.
         return s.hero->isLifeSteal && s.ally->effects.IsRunning(Status::LifeSteal) &&
                !s.close->effects.IsRunning(Status::LifeSteal);
     }},
    {90004, 4, 0, 0, 0,
     [](const Scene& s) { return s.hero->atk == s.Raised(s.atk, 4, 0) && s.hero->currentHp > s.hero->hp - 1; }},
    {90005, 1, 1, 1, 0},
    {90005, 2, 0, 1, 0, Stuns},
    // Two rays of a figure in per cent.
    {90005, 3, 0, 0.02f, 0.02f},
    {90005, 4, 0, kAny, kAny, [](const Scene& s) { return s.Summoned(3, EnumID::SoldierID::ID_61016); }},
    {90006, 1, 0, kAny, 0, [](const Scene& s) { return s.close->effects.IsRunning(Status::Poison); }},
    {90006, 2, 1, kAny, 0, [](const Scene& s) { return s.Lost(s.close) >= 75; }},
    {90006, 3, 0, 1, 0, [](const Scene& s) { return !s.hero->IsLive(); }},
    {90006, 4, 0, 3, 0, [](const Scene& s) { return s.Sentries() == 1; }},
    {90007, 1, 0, 1, 0, Stuns},
    {90007, 2, 0, 2, 2},
    {90007, 3, 0, 0, 0,
     [](const Scene& s) {
         return s.hero->armor == 2 * s.armor && s.ally->effects.IsRunning(Status::BuffDragon) &&
                !s.close->effects.IsRunning(Status::BuffDragon);
     }},
    {90007, 4, 0, 0, 0, [](const Scene& s) { return s.hero->atkRange == 4 * s.atkRange; }},
};

class HeroSkill : public testing::TestWithParam<std::tuple<SkillCase, Battle>> {};

TEST_P(HeroSkill, DoesWhatItsDescriptionSaysAndLeavesNothingBehind)
{
    const SkillCase& row = std::get<0>(GetParam());
    Scene s(row.hero, std::get<1>(GetParam()));
    // Half of the hit points leave room for the healing that some signs look for.
    s.hero->currentHp = s.hero->hp / 2;
    s.hero->timeWaitAutoHP = 0;
    s.Steps(10);

    s.Request(row.skill);
    bool signSeen = !row.sign;
    // The sign is looked for after each step, because a stun or the hero's absence may be over
    // long before the last one.
    for (int step = 0; step < 270; ++step) {
        s.Steps();
        signSeen = signSeen || row.sign(s);
    }
    // In the arena a countdown that ran out would start another cast and spoil the checks that
    // follow.
    s.hero->coutdownSkill.fill(s.kNever);
    EXPECT_TRUE(signSeen);
    // Uses the attack noted before the cast, so a raise still in effect does not change the
    // expected damage.
    const float damage = Arg(*s.hero->skillable.at(row.skill - 1), row.damageArg) * static_cast<float>(s.atk);
    for (const auto& [foe, hits] : {std::pair(s.close, row.closeHits), std::pair(s.far, row.farHits)}) {
        if (hits != kAny) {
            // An attack of 100, a field of 1.5 and two hits give 300, give or take 6. With no hits
            // the tolerance is 0 too, so the foe must be unhurt.
            EXPECT_NEAR(s.Lost(foe), damage * hits, damage * hits * 0.02f);
        }
    }
    EXPECT_EQ(s.Lost(s.remote), 0);

    // Long enough for the effects to run out; after it each value must be back at its baseline.
    s.Seconds(31);
    EXPECT_EQ(s.Lost(s.ally), 0);
    EXPECT_EQ(s.hero->atk, s.atk);
    EXPECT_EQ(s.hero->armor, s.armor);
    EXPECT_EQ(s.hero->atkRange, s.atkRange);
    EXPECT_EQ(s.hero->atkSpeed, s.kNever);
    EXPECT_EQ(s.hero->animator->speed, 1);
    EXPECT_EQ(s.hero->navAgent->maxSpeed, s.hero->moveSpeed);
    EXPECT_FALSE(s.hero->isUseSkill || s.hero->isReflect || s.hero->isLifeSteal);
    EXPECT_FALSE(s.hero->Object().Find("Body")->GetComponent<IPosable>()->replaced);
    // Of the reusable objects only units may remain; the path of anything else is printed.
    for (const auto& left : World::Current().FindAll<IReusable>())
        EXPECT_TRUE(left.As<Unit>()) << left.As<Component>()->Object().Path();

    const float lost = s.Lost(s.close) + s.Lost(s.far);
    // Basic attacks are enabled only now, so a further loss shows that the skill has not left the
    // hero unable to fight.
    s.hero->atkSpeed = 0.1f;
    EXPECT_TRUE(s.Until([&] { return s.Lost(s.close) + s.Lost(s.far) > lost; }, 3)) << "it no longer attacks";
}

std::string NameOf(const testing::TestParamInfo<HeroSkill::ParamType>& info)
{
    // Must keep the order of Battle, whose value is the index. The result, such as
    // 90001_1_Campaign, uses only letters, digits and underscores, as GoogleTest requires of
    // names.
    constexpr std::array kBattles{"Campaign", "ArenaOwn", "ArenaOpponent"};
    const auto& [row, battle] = info.param;
    return std::to_string(row.hero) + "_" + std::to_string(row.skill) + "_" + kBattles.at(static_cast<size_t>(battle));
}

// 28 rows in three battles make 84 tests.
INSTANTIATE_TEST_SUITE_P(All, HeroSkill,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(Battle::Campaign, Battle::ArenaOwn, Battle::ArenaOpponent)),
                         NameOf);

} // namespace
} // namespace qv
