/*
 * The kit of one hero: his attack and skill methods turn clip events into blows, pooled objects
 * and changes to the hero. PlayerController::EventSkill calls the skill methods. The objects for
 * skills 1 and 3 are given a blow when cast, but deal it only when their own AttackTrigger runs.
 * Those for skills 2 and 4 are timed marks, while the effect itself is kept on the player.
 */
#include "core/DebugLog.h"
#include "engine/base/Parse.h"
#include "engine/base/Random.h"
#include "hero/PlayerAttackBase.h"
#include "hero/StatusMarks.h"
#include "state/Definitions.h"

#include <sstream>

namespace qv {
namespace {

/// The swords of light.
class Skill1__90001 final : public SkillObject {
public:
    static void Describe(Schema<Skill1__90001>& schema)
    {
        schema.Base<SkillObject>().Operation("AttackTrigger", &Skill1__90001::AttackTrigger);
    }

private:
    // The box is centred on the object, so it reaches 1.5 to either side. Foes are looked up at
    // this moment, not at the cast.
    void AttackTrigger() const { blow.LandOn(FoesInBox({3, 1}), Prey::Fighters); }
};

/// The sunburst.
class Skill3__90001 final : public SkillObject {
public:
    static void Describe(Schema<Skill3__90001>& schema)
    {
        schema.Base<SkillObject>().Operation("AttackTrigger", &Skill3__90001::AttackTrigger);
    }

private:
    void AttackTrigger() const { blow.LandOn(FoesInBox({2, 0.8f}), Prey::Troops); }
};

class Skill2__90001 final : public TimedMark<8> {};
// Its 10 seconds match kDefenseSeconds in PlayerEffects.cpp; change both together, or the mark and
// the armour end at different times.
class Skill4__90001 final : public TimedMark<10> {};
class Controller__90001_Ghost final : public PoolObject {};

/// A time among a skill's "|"-separated values, counted from 0; 0 when it is missing or no whole number.
float SecondsInArgs(const SkillItemBase& skill, int position)
{
    std::istringstream fields(skill.args);
    std::string field;
    // Each pass overwrites `field`, so the last one read counts: "5|3|8" at position 1 gives 3.
    // With too few fields getline fails, `fields` tests false, and the result is 0 with a logged
    // error.
    for (int i = 0; i <= position; ++i)
        std::getline(fields, field, '|');
    const std::optional<int> seconds = fields ? ParseInt(field) : std::nullopt;
    if (!seconds)
        DebugLog::Error(fmt::format("\"{}\" has no time in field {} of its args", skill.m_name_en, position));
    return static_cast<float>(seconds.value_or(0));
}

/// The Dawn Knight: a stun, a riposte, a blast that heals him, and doubled armour.
class Attack90001 final : public PlayerAttackBase, public IHeroTraits {
public:
    static void Describe(Schema<Attack90001>& schema)
    {
        schema.Required("skill1Prefab", &Attack90001::skill1Prefab)
            .Required("skill2Prefab", &Attack90001::skill2Prefab)
            .Required("skill3Prefab", &Attack90001::skill3Prefab)
            .Required("skill4Prefab", &Attack90001::skill4Prefab)
            .Required("ghostPrefab", &Attack90001::ghostPrefab);
    }

    void OnStart() override
    {
        for (const TemplateRef skill : {skill1Prefab, skill2Prefab, skill3Prefab, skill4Prefab})
            CreatePool(skill, 2);
        CreatePool(ghostPrefab, 10);
        // The second value of skill 1 and the third of skill 2, since both indexes count from 0.
        timeStun = SecondsInArgs(*player->skillable[0], 1);
        timeReflect = SecondsInArgs(*player->skillable[1], 2);
    }

    void Attack1() override
    {
        if (Swing())
            Strike(Roll());
    }

    void Attack2() override
    {
        if (Swing())
            Splash(Roll(), 0.25f);
    }

    void Skill1() override
    {
        // The target may have died or been dropped between the start of the clip and its event.
        if (!player->target)
            return;
        SoundManager::Play(Constant::SFX_SKILL1_90001);
        Cast(skill1Prefab, player->target->Position(), Credited(Atk()).Stunning(timeStun));
    }

    void Skill2() override
    {
        SoundManager::Play(Constant::SFX_SKILL2_90001);
        Wear(skill2Prefab);
        // The riposte lasts as long as the skill's args say, while the mark he wears always lasts
        // 8 seconds.
        player->isReflect = true;
        After(timeReflect, [this] { player->isReflect = false; });
    }

    void Skill3() override
    {
        SoundManager::Play(Constant::SFX_SKILL3_90001);
        // One value serves as both damage and healing: a maximum attack of 100 gives a blow of 150
        // and heals 150, however many foes are hit.
        const float power = AtkMax() * 1.5f;
        Cast(skill3Prefab, Position(), Plain(power));
        Heal(RoundToInt(power));
    }

    void Skill4() override
    {
        SoundManager::Play(Constant::SFX_SKILL4_90001);
        Wear(skill4Prefab);
        player->IncreaseDefense();
    }

    // Called by PlayerController::ReflectDamage just before the damage. It only places a ghost, at
    // a random point up to 0.7 from the foe. A ghost to the right of the foe is mirrored with -1,
    // so ghosts on opposite sides face opposite ways.
    void OnReflect(const SceneObject& foe) override
    {
        const Vec2 offset = Random::InsideUnitCircle() * 0.7f;
        Place(ghostPrefab, WithDepth(Vec2(foe.Position()) + offset))->SetLocalScale({offset.x > 0 ? -1 : 1, 1});
    }

private:
    TemplateRef skill1Prefab, skill2Prefab, skill3Prefab, skill4Prefab, ghostPrefab;
    float timeStun = 0;
    float timeReflect = 0;
};

} // namespace

REGISTER_COMPONENT(Attack90001);
REGISTER_COMPONENT(Skill1__90001);
REGISTER_COMPONENT(Skill2__90001);
REGISTER_COMPONENT(Skill3__90001);
REGISTER_COMPONENT(Skill4__90001);
REGISTER_COMPONENT(Controller__90001_Ghost);

} // namespace qv
