/*
 * Drives an Animator step by step and checks which events it calls and which state it ends in. Its
 * clips call Note on a Probe, which records the object's name and the word, such as "u.blow".
 * Trace returns the record and empties it, so a bare call to it just discards what came before. A
 * step is 1/60 second, which together with the clips' lengths gives the expected counts.
 */
#include "SceneFixture.h"

#include "engine/anim/Animator.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Animation : public SceneFixture {
protected:
    Animation()
    {
        // The first step brings the animator into its starting state; what this records is
        // discarded, so the tests begin with an empty trace.
        Steps(1);
        Trace();
    }

    // The base layer rests in "stand". "run" holds while its flag is set, "hit" and "cheer" can be
    // entered from "stand" alone, and "dead" names no origin. The events of "hit" are listed out
    // of order, and "blow" refers to a mark at 0.25 s. The second layer answers the same trigger
    // as "hit".
    Ref<Animator> animator = Make(R"({"name": "u", "Probe": {}, "children": {"Arm": {}}, "Animator": {
        "states": {
            "stand": {"clip": {"length": 1, "loop": true}},
            "run": {"clip": {"length": 0.1, "loop": true}, "while": "run", "from": "stand", "next": "stand",
                    "events": [[0.05, "Note", "step"]]},
            "hit": {"on": "hit", "from": "stand", "next": "stand",
                    "clip": {"length": 0.5, "marks": {"blow": 0.25}, "objects": {"Arm.rot": [[0, 0], [0.5, 90]]}},
                    "events": [["end", "Note", "end"], [0, "Note", "begin"], ["blow", "Note", "blow"]]},
            "cheer": {"clip": "", "on": "cheer", "from": "stand", "next": "stand", "events": [[0, "Note", "cheer"]]},
            "dead": {"clip": "", "on": "dead", "final": true}},
        "layer1": {"states": {"idle": {"clip": ""}, "roar": {"clip": "", "on": "hit", "events": [[0, "Note", "roar"]]}}}
    }})")
                                 ->GetComponent<Animator>();
};

TEST_F(Animation, NoEventIsSkippedAtAnySpeed)
{
    // One step now covers 100 / 60 = 1.67 s, more than the whole clip of 0.5 s. The events still
    // come in order of time, and the arm gets the clip's last value.
    animator->speed = 100;
    animator->SetTrigger("hit");
    Steps(1);
    EXPECT_THAT(Trace(), ElementsAre("u.begin", "u.blow", "u.end"));
    EXPECT_EQ(animator->Object().Find("Arm")->LocalRotation(), 90);

    // One step covers 18 / 60 = 0.3 s, three rounds of the 0.1 s loop, so the event at 0.05 s is
    // due three times.
    animator->speed = 18;
    animator->SetBool("run", true);
    Steps(1);
    EXPECT_THAT(Trace(), ElementsAre("u.step", "u.step", "u.step"));
}

TEST_F(Animation, ATriggerWaitsUntilItCanBeUsedAndIsUsedOnce)
{
    // "run" is forced without its flag, so the base layer must first return to "stand" before it
    // can use the trigger. The other layer uses it at once. Although the trigger is set twice,
    // there is one hit.
    animator->Play("run");
    animator->SetTrigger("hit");
    Steps(1);
    EXPECT_EQ(animator->CurrentState(1), "roar");
    animator->SetTrigger("hit");
    Steps(14);
    EXPECT_THAT(Trace(), ElementsAre("u.begin")) << "a layer without weight calls nothing";
    Steps(60);
    EXPECT_THAT(Trace(), ElementsAre("u.blow", "u.end"));
    EXPECT_EQ(animator->CurrentState(), "stand");
}

TEST_F(Animation, ATriggerThatNoStateCanUseYetIsKept)
{
    animator->SetBool("run", true);
    Steps(1);
    animator->SetTrigger("cheer");
    Steps(10);
    EXPECT_EQ(animator->CurrentState(), "run");
    // GetBool also tells whether a trigger is still waiting; it turns false once a state has used
    // it.
    EXPECT_TRUE(animator->GetBool("cheer"));
    animator->SetBool("run", false);
    // Discards the steps noted by "run".
    Trace();
    Steps(3);
    EXPECT_THAT(Trace(), ElementsAre("u.cheer"));
    EXPECT_FALSE(animator->GetBool("cheer"));
    EXPECT_EQ(animator->CurrentState(), "stand");
}

TEST_F(Animation, AtSpeedZeroTheClipStandsStillButTransitionsAreTaken)
{
    animator->speed = 0;
    animator->SetTrigger("hit");
    Steps(60);
    EXPECT_EQ(animator->CurrentState(), "hit");
    // The event at time 0 belongs to entering the state, so it is called although the clip does
    // not move.
    EXPECT_THAT(Trace(), ElementsAre("u.begin"));
    EXPECT_EQ(animator->Object().Find("Arm")->LocalRotation(), 0);
    animator->speed = 1;
    Steps(30);
    EXPECT_THAT(Trace(), ElementsAre("u.blow", "u.end"));
}

TEST_F(Animation, AFinalStateWinsAndHoldsUntilDeactivationResetsEverything)
{
    animator->speed = 0;
    animator->SetTrigger("hit");
    // All three are set before the same step, and "dead" wins over the earlier trigger and the
    // flag.
    animator->SetTrigger("dead");
    animator->SetBool("run", true);
    Steps(5);
    EXPECT_EQ(animator->CurrentState(), "dead");

    // Deactivation forgets the state, the triggers and the flags; a flag still set would lead from
    // "stand" to "run".
    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    Trace();
    Steps(5);
    EXPECT_EQ(animator->CurrentState(), "stand");
    EXPECT_THAT(Trace(), IsEmpty());
}

TEST_F(Animation, AClipThatHasEndedWakesForATriggerOrAPlay)
{
    const auto resting = Make(R"({"name": "r", "Probe": {}, "children": {"Arm": {}}, "Animator": {"states": {
        "pose": {"clip": {"length": 0.1, "objects": {"Arm.rot": [[0, 0], [0.1, 45]]}}},
        "wave": {"on": "wave", "from": "pose", "events": [[0, "Note", "wave"]],
                 "clip": {"length": 0.1, "objects": {"Arm.rot": [[0, 10], [0.1, 20]]}}}}}})");
    const auto arm = resting->Find("Arm");
    // The clip lasts 6 steps and does not loop, so the animator has long been idle when the
    // trigger comes. The arm keeps the last value.
    Steps(30);
    EXPECT_EQ(arm->LocalRotation(), 45);
    Trace();
    resting->GetComponent<Animator>()->SetTrigger("wave");
    Steps(30);
    EXPECT_THAT(Trace(), ElementsAre("r.wave"));
    EXPECT_EQ(arm->LocalRotation(), 20);
    resting->GetComponent<Animator>()->Play("pose");
    // No step has passed: Play applies the clip's first values itself.
    EXPECT_EQ(arm->LocalRotation(), 0);
    Steps(30);
    EXPECT_EQ(arm->LocalRotation(), 45);
}

TEST_F(Animation, AnEventMayParkItsObject)
{
    // The object is switched off from within an event, in a step that covers the whole clip. The
    // rest of that step is dropped, so "end" is not called.
    animator->GetComponent<Probe>()->reactions["blow"] = [this] { animator->Object().SetActive(false); };
    animator->speed = 100;
    animator->SetTrigger("hit");
    Steps(2);
    EXPECT_THAT(Trace(), ElementsAre("u.begin", "u.blow", "u.disable"));
}

} // namespace
} // namespace qv
