/*
 * Drives a close-range hero whose skills deal area damage and who can take a stronger form for a
 * while. The leap moves the hero by a routine and casts its blast only on landing, while the whirl
 * strikes again and again from a routine of its own. The form is published as one number, `skin`,
 * which Skill4 sets and its timer clears. A figure finds that number through a linking component
 * on a parent object and changes its art when the number differs from what it shows.
 */
#include "core/CoroutineUtils.h"
#include "core/MotionUtils.h"
#include "engine/render/Figure.h"
#include "hero/PlayerAttackBase.h"
#include "hero/StatusMarks.h"

namespace qv {
namespace {

// Shared by the mark, the attack raise and the undo timer, which have to run equally long for the
// form to end as a whole.
constexpr int kFormSeconds = 10;

/// The blast at the end of the leap: it hurts all, and stuns the troops among them.
class Skill1__90003 final : public SkillObject {
public:
    static void Describe(Schema<Skill1__90003>& schema)
    {
        schema.Base<SkillObject>().Operation("AttackTrigger", &Skill1__90003::AttackTrigger);
    }

private:
    void AttackTrigger() const
    {
        for (const Collider* found : FoesWithin(0.6f)) {
            const SceneObject& foe = found->Object();
            // Troops get a stun of 3 and other units one of 0, so those take the damage alone.
            // Whatever is not a unit is passed over.
            if (IsPrey(foe, Prey::Units))
                blow.Stunning(IsPrey(foe, Prey::Troops) ? 3 : 0).LandOn(foe);
        }
    }
};

class Skill2__90003 final : public PoolObject {};
class Skill3__90003 final : public TimedMark<4> {};
class Skill4__90003 final : public TimedMark<kFormSeconds> {};

/// The Storm Breaker: a leap, a shockwave, a whirl, and a stronger form.
class Attack90003 final : public PlayerAttackBase {
public:
    static void Describe(Schema<Attack90003>& schema)
    {
        schema.Required("skill1Prefab", &Attack90003::skill1Prefab)
            .Required("skill2Prefab", &Attack90003::skill2Prefab)
            .Required("whirlEffect", &Attack90003::whirlEffect)
            .Required("formEffect", &Attack90003::formEffect);
    }

    void OnStart() override
    {
        for (const TemplateRef skill : {skill1Prefab, skill2Prefab, whirlEffect, formEffect})
            CreatePool(skill, 2);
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
        // The leap reads the target's position, so without a target it ends here, before the
        // sound.
        if (!player->target)
            return;
        SoundManager::Play(Constant::SFX_SKILL1_90003);
        // Runs at the end of the leap, so the blast uses the attack value of that moment: 100
        // gives 120. The depth is corrected first, since the blast is cast at the position that
        // results.
        const auto land = [this] {
            SetPosition(WithDepth(Position()));
            Cast(skill1Prefab, Position(), Credited(Atk() * 1.2f));
        };
        // The goal is read once, at the start: a target that walks off meanwhile is not followed.
        StartRoutine(MotionUtils::Curve(
            Position(), player->target->Position(), [this](Vec3 point) { SetPosition(point); }, land, 2.5f, 9.81f));
    }

    /// Only the lowest ray that finds anything acts.
    void Skill2() override
    {
        SoundManager::Play(Constant::SFX_SKILL2_90003);
        Show(skill2Prefab, Position() + Vec3(player->Forward(), 0, 0));
        for (int ray = 0; ray < kRays; ++ray) {
            const Hits foes = FoesOnRay(ray, 4);
            for (const Collider* foe : foes) {
                // Troops are pushed and slowed before the damage lands, so the effect reaches them
                // before the blow can fell them. Other foes take the damage only.
                if (IsPrey(foe->Object(), Prey::Troops))
                    foe->GetComponent<IEffect>()->PushAndSlow();
                Credited(Atk() * 1.5f).LandOn(foe->Object());
            }
            // If ray 0 is empty and ray 1 finds two foes, both are hit and the later rays are not
            // cast. This also keeps a foe that spans several rays from being hit more than once.
            if (!foes.empty())
                return;
        }
    }

    void Skill3() override
    {
        SoundManager::Play(Constant::SFX_SKILL3_90003);
        Wear(whirlEffect);
        // Centre and attack are read inside the callback, so the whirl moves along with the hero
        // and follows changes of his attack. A strike deals a quarter with the fraction dropped:
        // an attack of 90 gives 22, and one below 4 gives 0.
        StartRoutine(CoroutineUtils::Blink(3.5f, 0.2f, [this](bool) {
            const Vec2 center = Vec2(player->centerPivot->Position()) + Vec2(0, 0.2f);
            Credited(std::trunc(Atk() / 4)).LandOn(Physics::OverlapBox(center, {2.5f, 3.2f}, player->targetLayerMask));
        }));
    }

    void Skill4() override
    {
        SoundManager::Play(Constant::SFX_SKILL4_90003);
        Wear(formEffect);
        skin = 1;
        RaiseAttackFor(kFormSeconds, 0.3f);
        // In whole seconds, so only a slow attack gets slower.
        const auto delay = static_cast<float>(RoundToInt(player->atkSpeed * 0.3f));
        // An atkSpeed of 1 gives 0.3, which rounds to 0 and leaves the gap as it is; 2 gives 0.6,
        // which rounds to 1. Armor and gap share one handle, so a single Undo takes back both.
        const auto form =
            player->effects.Change({Raise(Stat::Armor, player->armor, 0.5f), {.stat = Stat::AttackGap, .add = delay}});
        After(kFormSeconds, [this, form] {
            skin = 0;
            player->effects.Undo(form);
        });
    }

    /// 1 in the stronger form, else 0.
    int skin = 0;

private:
    TemplateRef skill1Prefab, skill2Prefab, whirlEffect, formEffect;
};

/// On the hero's object: tells the figures below it which form they are to show.
class Supper__90003 final : public Component {
public:
    static void Describe(Schema<Supper__90003>& schema) { schema.Required("attack90003", &Supper__90003::attack90003); }

    // Public because ReSkinSprite reads `skin` through it.
    Ref<Attack90003> attack90003;
};

/// Swaps a figure of the Storm Breaker while he is in his stronger form, in which he hovers.
class ReSkinSprite final : public Component {
public:
    static void Describe(Schema<ReSkinSprite>& schema)
    {
        schema.Required("spriteRenderer", &ReSkinSprite::spriteRenderer)
            .Required("spriteNormal", &ReSkinSprite::spriteNormal)
            .Required("spriteSupper", &ReSkinSprite::spriteSupper);
    }

    // Looked up once and kept. For a figure with no such component above it this stays empty, and
    // OnLateUpdate then leaves the art alone.
    void OnStart() override { supper = Object().GetComponentInParent<Supper__90003>(); }

private:
    void OnLateUpdate() override
    {
        constexpr float kHover = 0.15f;
        // The form is polled, and the art is touched only when it has changed. Both numbers start
        // at 0, so nothing is swapped until the first change.
        if (!supper || supper->attack90003->skin == shownSkin)
            return;
        shownSkin = supper->attack90003->skin;
        spriteRenderer->SetArt(shownSkin == 0 ? spriteNormal : spriteSupper);
        // Writes the whole local position, so x and z become 0 as well; only the height tells the
        // two forms apart.
        spriteRenderer->Object().SetLocalPosition({0, shownSkin == 0 ? 0 : kHover, 0});
    }

    Ref<Figure> spriteRenderer;
    std::string spriteNormal;
    std::string spriteSupper;
    Ref<Supper__90003> supper;
    int shownSkin = 0;
};

} // namespace

REGISTER_COMPONENT(Attack90003);
REGISTER_COMPONENT(Skill1__90003);
REGISTER_COMPONENT(Skill2__90003);
REGISTER_COMPONENT(Skill3__90003);
REGISTER_COMPONENT(Skill4__90003);
REGISTER_COMPONENT(Supper__90003);
REGISTER_COMPONENT(ReSkinSprite);

} // namespace qv
