/*
 * Checks how routines, delayed calls and tweens keep time, counted in steps of the scene rather
 * than in real time. The tests start Repeat and Twice on a probe that notes events, and Trace()
 * hands back the notes since its last call, so a bare Trace() drops the earlier ones. The expected
 * numbers rest on 60 steps to an unscaled second, which makes 0.05 s 3 steps.
 */
#include "SceneFixture.h"

#include "engine/base/Log.h"
#include "support/CapturedLog.h"

namespace qv {
namespace {

using testing::ElementsAre;
using Timing = SceneFixture;

// The same Wait is awaited in each round, and afterEach runs only once that wait is over. With
// times at 0 the body ends without suspending.
Routine Repeat(int times, Wait wait, Action afterEach)
{
    for (int i = 0; i < times; ++i) {
        co_await wait;
        afterEach();
    }
}

// Each round awaits a fresh inner routine, so a stop or an exception has to pass through two
// levels.
Routine Twice(Wait wait, Action afterEach)
{
    for (int i = 0; i < 2; ++i) {
        Routine inner = Repeat(1, wait, afterEach);
        co_await inner;
    }
}

TEST_F(Timing, WaitsThatFollowEachOtherDoNotDrift)
{
    const Ref<Probe> probe = MakeProbe();
    // 0.12 s is 7.2 steps: rounding each wait up to 8 would take 800 steps for the hundred, while
    // carrying the remainder over takes 720.
    for (const auto& [times, seconds, steps] :
         {std::tuple{400, 0.05f, 1200}, {900, 1.0f / 30, 1800}, {100, 0.12f, 720}}) {
        const int64_t start = Time::Steps();
        const RoutineHandle handle = probe->StartRoutine(Repeat(times, Seconds(seconds), [] {}));
        while (handle.IsRunning())
            world.Step();
        EXPECT_EQ(Time::Steps() - start, steps) << times << " x " << seconds;
    }
    Time::SetScale(3);
    const int64_t start = Time::Steps();
    const RoutineHandle handle = probe->StartRoutine(Repeat(100, Seconds(0.12f), [] {}));
    while (handle.IsRunning())
        world.Step();
    // The 12 s of game time last 4 s at this scale, hence 240 steps of 2.4 to a wait.
    EXPECT_EQ(Time::Steps() - start, 240) << "at three times the speed";
}

TEST_F(Timing, TheEndOfTheStepComesInTheSameStepAndTheNextStepDoesNot)
{
    const Ref<Probe> probe = MakeProbe();
    probe->reactions["start"] = [&probe] {
        probe->StartRoutine(Twice(NextStep(), [&probe] { probe->Note("next"); }));
        probe->StartRoutine(Twice(EndOfStep(), [&probe] { probe->Note("end"); }));
    };
    Trace();
    Steps(1);
    EXPECT_THAT(Trace(), ElementsAre("p.start", "p.end"));
    // The first of these steps brings "next" and the second "end", the next one the last "next",
    // and the third nothing, as both routines are over.
    Steps(3);
    EXPECT_THAT(Trace(), ElementsAre("p.next", "p.end", "p.next"));
}

TEST_F(Timing, APauseHoldsOnlyWhatRunsOnGameTime)
{
    const Ref<Probe> probe = MakeProbe();
    Time::SetScale(0);
    probe->StartRoutine(Repeat(1, Seconds(0.1f), [&probe] { probe->Note("scaled wait"); }));
    probe->StartRoutine(Repeat(1, UnscaledSeconds(0.1f), [&probe] { probe->Note("unscaled wait"); }));
    probe->Invoke(0.1f, [&probe] { probe->Note("call"); });
    Tweens::MoveX(*probe, probe->Object(), 3, 0.2f).Unscaled();
    Trace();
    // 30 steps are 0.5 s, enough for the unscaled wait and the tween, while no game time passes
    // for the other two. Updates still come in each step.
    Steps(30);
    EXPECT_THAT(Trace(), ElementsAre("p.start", "p.unscaled wait"));
    EXPECT_EQ(probe->Position().x, 3);
    EXPECT_EQ(probe->updates, 30);
}

TEST_F(Timing, ARoutineMayStopItselfOrDestroyItsOwner)
{
    int rounds = 0;
    const Ref<Probe> probe = MakeProbe();
    // Declared before the routine starts, because the callback captures it by reference and stops
    // the routine through it.
    RoutineHandle handle;
    handle = probe->StartRoutine(Twice(NextStep(), [&] {
        ++rounds;
        handle.Stop();
    }));
    Steps(3);
    EXPECT_EQ(rounds, 1);

    handle = probe->StartRoutine(Twice(NextStep(), [&] {
        probe->Object().Destroy();
        // The callback runs on after destroying the owner, so this makes 2; a further round would
        // make 3.
        ++rounds;
    }));
    Steps(3);
    EXPECT_EQ(rounds, 2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(MakeProbe()->StartRoutine(Repeat(0, NextStep(), {})).IsRunning()) << "it ended inside its start";
}

TEST_F(Timing, WhatAnInnerRoutineThrowsEndsTheOuterOneWithAFault)
{
    const CapturedLog log;
    // Taken beforehand, so that only this routine counts: an exception that crosses from Repeat
    // into Twice is one fault, not two.
    const int faults = Log::FaultCount();
    const RoutineHandle handle = MakeProbe()->StartRoutine(Twice(NextStep(), [] { throw std::runtime_error("boom"); }));
    Steps(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Log::FaultCount(), faults + 1);
}

TEST_F(Timing, DeactivationEndsRoutinesAndOnlyDestructionEndsCalls)
{
    const Ref<Probe> probe = MakeProbe();
    const RoutineHandle routine = probe->StartRoutine(Repeat(1, Seconds(1), [] {}));
    int calls = 0;
    probe->InvokeRepeating(0, 0.5f, [&calls] { ++calls; });
    probe->Object().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    Steps(60);
    // Calls come at 0, 0.5 and 1 s although the object is inactive.
    EXPECT_EQ(calls, 3);
    probe->Object().Destroy();
    Steps(60);
    EXPECT_EQ(calls, 3);

    const Ref<Probe> other = MakeProbe();
    other->Invoke(0.1f, [&calls] { ++calls; });
    Tweens::MoveX(*other, other->Object(), 5, 0.1f).OnComplete([&calls] { ++calls; });
    other->CancelCallsAndTweens();
    Steps(60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(other->Position().x, 0);

    // Cancelled once, it makes calls again, which a second cancelling ends as well; another's calls go on.
    const Ref<Probe> third = MakeProbe();
    third->Invoke(0.1f, [&calls] { ++calls; });
    other->Invoke(0.1f, [&calls] { ++calls; });
    Steps(60);
    EXPECT_EQ(calls, 5);
    // Adds 10 so that a call that escaped the cancelling would show as 16 instead of 6.
    other->Invoke(0.1f, [&calls] { calls += 10; });
    third->Invoke(0.1f, [&calls] { ++calls; });
    other->CancelCallsAndTweens();
    Steps(60);
    EXPECT_EQ(calls, 6);
}

TEST_F(Timing, CancellingReachesEveryCallOfItsOwnerWhicheverEndedBefore)
{
    int calls = 0;
    // Each amount is a different power of ten, except the two short calls of 1, so the sum tells
    // which calls ran: 1 + 10 + 1 = 12 after half a second, and 1000 more from the other owner
    // later.
    const auto add = [&calls](int amount) { return [&calls, amount] { calls += amount; }; };
    const Ref<Probe> owner = MakeProbe();
    const Ref<Probe> other = MakeProbe();
    owner->Invoke(0.05f, add(1));
    owner->Invoke(2, add(100));
    other->Invoke(1, add(1000));
    owner->Invoke(0.1f, add(10));
    Tweens::MoveX(*owner, owner->Object(), 5, 3);
    owner->Invoke(0.05f, add(1));
    const Ref<Probe> gone = MakeProbe();
    gone->Invoke(0.1f, add(10000));
    gone->Object().Destroy();
    // The owner's oldest, newest and newest but two have run and been recycled by now.
    Steps(30);
    EXPECT_EQ(calls, 12);
    owner->CancelCallsAndTweens();
    const float stoppedAt = owner->Position().x;
    EXPECT_GT(stoppedAt, 0);
    Steps(150);
    EXPECT_EQ(calls, 1012);
    // Cancelling leaves a tween's target where it was, neither at its end nor back at its start.
    EXPECT_EQ(owner->Position().x, stoppedAt);
}

TEST_F(Timing, ACallMadeInAStepCountsItsDelayFromTheNextOne)
{
    const Ref<Probe> probe = MakeProbe();
    probe->reactions["start"] = [&probe] { probe->Invoke(0.05f, [&probe] { probe->Note("call"); }); };
    Steps(1);
    Trace();
    // The delay is 3 steps. Counted from the step that made the call it would end here; counted
    // from the next one it ends a step later.
    Steps(2);
    EXPECT_THAT(Trace(), testing::IsEmpty());
    Steps(1);
    EXPECT_THAT(Trace(), ElementsAre("p.call"));
}

TEST_F(Timing, TweenForms)
{
    const Ref<Probe> probe = MakeProbe();
    SceneObject& object = probe->Object();
    int completions = 0;

    // From() swaps the ends, so the object jumps to 8 at once and returns to 0. SpeedBased() makes
    // the 4 a speed: 8 units at 4 a second take 120 steps.
    Tweens::MoveX(*probe, object, 8, 4).From().SpeedBased().SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_EQ(object.Position().x, 8);
    Steps(60);
    EXPECT_NEAR(object.Position().x, 4, 1e-3);
    Steps(60);
    EXPECT_EQ(object.Position().x, 0);
    EXPECT_EQ(completions, 1);

    const Tween yoyo = Tweens::Scale(*probe, object, {3, 3}, 0.5f).Loops(2, Tween::Loop::Yoyo);
    Steps(30);
    EXPECT_NEAR(object.LocalScale().x, 3, 1e-3);
    // The first loop has just reached 3. Completing jumps to the end of the second, which leads
    // back to the starting scale of 1.
    yoyo.Complete();
    EXPECT_EQ(object.LocalScale().x, 1);
}

TEST_F(Timing, ABurstOfCallsRunsInTheOrderMadeAndItsEntriesAreReused)
{
    // More calls than are made at once, some made by calls that run, and a second burst on the entries of the first.
    constexpr int kCalls = 150;
    const Ref<Probe> probe = MakeProbe();
    std::vector<int> order;
    std::vector<Tween> first;
    for (int round = 0; round < 2; ++round) {
        order.clear();
        for (int i = 0; i < kCalls; ++i) {
            const Tween call = probe->Invoke(0.1f, [&order, &probe, i] {
                order.push_back(i);
                // Calls 0, 50 and 100 each make another while the burst is running; these add 150,
                // 200 and 250 after the whole burst.
                if (i % 50 == 0)
                    probe->Invoke(0, [&order, i] { order.push_back(kCalls + i); });
            });
            // The first round keeps its handles for the check at the end; the second kills call 7,
            // which must then be absent from the order.
            if (round == 0)
                first.push_back(call);
            else if (i == 7)
                call.Kill();
        }
        Steps(10);
        std::vector<int> expected;
        for (int i = 0; i < kCalls; ++i) {
            if (round == 0 || i != 7)
                expected.push_back(i);
        }
        for (const int i : {0, 50, 100})
            expected.push_back(kCalls + i);
        EXPECT_EQ(order, expected) << "round " << round;
    }
    EXPECT_TRUE(std::ranges::none_of(first, &Tween::IsRunning)) << "a handle outlives the entry that was reused";
}

} // namespace
} // namespace qv
