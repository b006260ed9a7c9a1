/*
 * Drives the skill buttons of the hero and the castle with one shared base, which is told its
 * events and its mission rule by the constructor. A press toggles the pick and raises the skill
 * event with a Pick, whose callback starts the cooldown. Cooldown, holds by units and a bar set
 * through Reset each disable the button on their own, and Refresh combines them.
 */
#include "battle/hud/SkillButtons.h"

#include "battle/hud/Cooldown.h"
#include "battle/hud/TutorialOffer.h"
#include "core/Utils.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "missions/BaseMissionType.h"
#include "missions/MissionKind.h"
#include "units/Unit.h"

namespace qv {
namespace {

constexpr int kFirstSkillStep = 21;
constexpr float kTutorialDelay = 4;
constexpr float kSkillHighlight = 80;

bool ObjectivesAllowSkill(int skill)
{
    if (GameManager::Instance->GetMissionStatus(MissionKind::kOnlyListedSkills))
        return true;
    // An objective with an empty list restricts nothing, and the others must all list the skill:
    // lists of 1, 2 and 2, 3 leave only skill 2.
    return std::ranges::all_of(GameManager::Instance->CurrentObjectives(), [skill](const BaseMissionType* objective) {
        return objective->arrSkill.empty() || std::ranges::count(objective->arrSkill, skill) > 0;
    });
}

} // namespace

void SkillButton::Describe(Schema<SkillButton>& schema)
{
    schema.Required("button", &SkillButton::button)
        .Required("frame", &SkillButton::frame)
        .Required("mask", &SkillButton::mask)
        .Required("normalFrame", &SkillButton::normalFrame)
        .Required("pressFrame", &SkillButton::pressFrame)
        .Operation("OnClickSkill", &SkillButton::OnClickSkill);
}

void SkillButton::OnCreate()
{
    frame->alternatives = {pressFrame};
}

void SkillButton::OnEnable()
{
    EventManager::RegisterListener(family.picked, *this, [this](const EventParam& param) {
        // Picking another button of the family drops this one. The press then takes the branch
        // that does not read the skill number, so -1 will do.
        if (isPicked && !IsOwn(param))
            OnClickSkill(-1);
    });
    EventManager::RegisterListener(family.block, *this, [this](const EventParam& param) { OnBlock(param, true); });
    EventManager::RegisterListener(family.unblock, *this, [this](const EventParam& param) { OnBlock(param, false); });
}

void SkillButton::OnDisable()
{
    EventManager::RemoveListeners(*this);
}

bool SkillButton::IsOwn(const EventParam& param) const
{
    // Get gives null when the event carries something else, such as a SkillHold, and the event
    // then counts as not this button's own.
    const auto* named = param.Get<Ref<SceneObject>>();
    return named && named->Get() == &Object();
}

void SkillButton::OnBlock(const EventParam& param, bool begins)
{
    // The event has three kinds of sender: this button for its cooldown, a unit for a hold, and
    // another button, whose cooldown is ignored.
    if (IsOwn(param)) {
        coolingDown = begins;
    } else if (const auto* hold = param.Get<SkillHold>(); hold && family.heldByUnits) {
        if (begins) {
            // Holds are kept one by one: two equal holds need two releases, as each release erases
            // a single match. A release without a match erases nothing.
            holds.push_back(*hold);
            // A press that waits for the hero is withdrawn: a silenced or locked hero casts nothing.
            if (isPicked && !coolingDown)
                OnClickSkill(-1);
        } else if (const auto found = std::ranges::find(holds, *hold); found != holds.end())
            holds.erase(found);
    } else {
        return;
    }
    Refresh();
}

void SkillButton::Refresh()
{
    button->interactable = !coolingDown && holds.empty() && !barred;
}

void SkillButton::OnClickSkill(int typeSkill)
{
    // While the family's rule is broken or in force against it, the press leaves the pick as it
    // was and at most shows the objective's text.
    if (!GameManager::Instance->GetMissionStatus(family.missionKind)) {
        if (const BaseMissionType* ban = GameManager::Instance->CurrentObjective(family.missionKind))
            Utils::ShowToast(ban->longDescription);
        return;
    }
    isPicked = !isPicked;
    frame->sprite = isPicked ? pressFrame : normalFrame;
    if (!isPicked) {
        EventManager::TriggerEvent(family.skill);
        return;
    }
    // Goes before the skill event: a button that drops its pick on this raises an empty skill
    // event, which must not follow the new Pick.
    EventManager::TriggerEvent(family.picked, Ref(&Object()));
    EventManager::TriggerEvent(family.skill, Pick{typeSkill, [this](int cooldown) { StartCooldown(cooldown); }});
}

void SkillButton::StartCooldown(int seconds)
{
    frame->sprite = normalFrame;
    // Comes back to this button through OnBlock, which sets coolingDown. isPicked stays true until
    // the mask is gone, which is why OnBlock also tests coolingDown before it withdraws a press.
    EventManager::TriggerEvent(family.block, Ref(&Object()));
    ctCooldown = StartRoutine(Cooldown(mask, seconds, [this] {
        EventManager::TriggerEvent(family.unblock, Ref(&Object()));
        isPicked = false;
    }));
}

// Puts the button in a fresh state without the cooldown's finish, so it must itself clear all that
// the finish would have cleared. The mask is left full when the button is barred.
void SkillButton::Reset(bool usable)
{
    isPicked = false;
    frame->sprite = normalFrame;
    mask->fillAmount = usable ? 0 : 1;
    coolingDown = false;
    // A hold whose unit is gone or dead would keep the button off if no release came for it. Holds
    // by living units stay in force.
    std::erase_if(holds, [](const SkillHold& hold) { return !hold.unit || hold.unit->GetComponent<Unit>()->isDead; });
    barred = !usable;
    Refresh();
}

void BtnSkill::Describe(Schema<BtnSkill>& schema)
{
    schema.Base<SkillButton>().Required("type", &BtnSkill::type);
}

BtnSkill::BtnSkill()
    : SkillButton({EventID::Player::SKILL, EventID::Player::SKILL_PICKED, EventID::Player::SKILL_BLOCK,
                   EventID::Player::SKILL_UNBLOCK, MissionKind::kNoHeroSkills, true})
{
}

void BtnSkill::OnEnable()
{
    SkillButton::OnEnable();
    EventManager::RegisterListener<&BtnSkill::OnHeroActive>(EventID::Player::ACTIVE, *this);
    EventManager::RegisterListener<&BtnSkill::OnHeroDead>(EventID::Player::DEAD, *this);
    if (type == 1) {
        Invoke(kTutorialDelay,
               [this] { OfferTutorial(kFirstSkillStep, Object(), kSkillHighlight, [this] { OnClickSkill1(); }); });
    }
}

void BtnSkill::OnHeroActive()
{
    Reset(ObjectivesAllowSkill(type));
}

void BtnSkill::OnHeroDead()
{
    // The routine is stopped before Reset, or it would go on draining the mask that Reset fills
    // and raise the unblock event at its end.
    ctCooldown.Stop();
    Reset(false);
}

// The final false makes OnBlock pass over holds by units, so a silenced hero does not disable the
// castle's skills.
BtnSkillMap::BtnSkillMap()
    : SkillButton({EventID::Support::SKILL, EventID::Support::SKILL_PICKED, EventID::Support::SKILL_BLOCK,
                   EventID::Support::SKILL_UNBLOCK, MissionKind::kNoCastleSkills, false})
{
}

REGISTER_COMPONENT(BtnSkill);
REGISTER_COMPONENT(BtnSkillMap);

} // namespace qv
