/*
 * Checks the core helpers on a running game: event bus, object pools, timed routines, easing, web
 * time, toasts and colours. The fixture holds a game and a scene object with the event and pool
 * managers, which the static calls in the tests rely on. Timed helpers are routines, so a test
 * hands them to Run, which steps the game until they end and returns the step count. Callbacks
 * write what they get into local variables, which the test then compares.
 */
#include "core/AnchorMultiResolution.h"
#include "core/ColorUtils.h"
#include "core/CoroutineUtils.h"
#include "core/EventManager.h"
#include "core/MotionUtils.h"
#include "core/PoolManager.h"
#include "core/Utils.h"
#include "core/WebTime.h"
#include "core/easing/EaseUtils.h"
#include "core/easing/ZEasing.h"
#include "core/easing/ZTween.h"
#include "engine/net/Web.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameStatic.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;

class Foundation : public testing::Test {
protected:
    static Ref<Component> NewOwner() { return TestGame::Make<Component>(R"({"PoolObject": {}})"); }

    /// The number of steps until the routine has ended.
    int Run(Routine routine)
    {
        // The routine runs on an owner of its own, so routines of one test do not share an object.
        // One that ends as soon as it is started counts 0 steps.
        const RoutineHandle handle = NewOwner()->StartRoutine(std::move(routine));
        int steps = 0;
        for (; handle.IsRunning(); ++steps)
            game.Steps();
        return steps;
    }

    // Declared before the managers, since members are made in this order and the managers need a
    // running game.
    TestGame game;
    Ref<SceneObject> managers = TestGame::Make(R"({"EventManager": {}, "PoolManager": {}})");
};

// The first listener destroys the second's object and removes itself in the middle of a trigger.
// So 7 is heard once, -2 not at all, and the third still hears both triggers: 7, -3, -3.
TEST_F(Foundation, TheBusTellsKeysApartAndSurvivesListenersThatEditIt)
{
    std::vector<int> heard;
    const auto first = NewOwner();
    const auto second = NewOwner();
    const auto third = NewOwner();
    EventManager::RegisterListener(EventID::GameState::START, *first, [&](const EventParam& param) {
        heard.push_back(*param.Get<int>());
        second->Object().Destroy();
        EventManager::RemoveListeners(*first);
    });
    EventManager::RegisterListener(EventID::GameState::START, *second, [&](const EventParam&) { heard.push_back(-2); });
    EventManager::RegisterListener(EventID::GameState::START, *third, [&](const EventParam&) { heard.push_back(-3); });

    // Nobody listens to this key, so a 5 in the list would mean that keys of different enums were
    // mixed up.
    EventManager::TriggerEvent(EventID::Currency::gold, 5);
    EventManager::TriggerEvent(EventID::GameState::START, 7);
    EventManager::TriggerEvent(EventID::GameState::START, 8);
    EXPECT_THAT(heard, ElementsAre(7, -3, -3));
}

TEST_F(Foundation, APoolRotatesAndGrowsBehindABusyCopy)
{
    const auto source = Read<TemplateRef>(Content::Adopt(R"({"DestroySceneObject": {"delay": 2}})"));
    PoolManager::instance()->CreatePool(source, 3);
    const auto take = [source] { return PoolManager::instance()->ReuseObject(source, {}); };
    // Three copies are ready and stay busy for 2 seconds, so the fourth take has to make one.
    const std::vector<Ref<SceneObject>> taken{take(), take(), take(), take()};
    EXPECT_EQ(taken[0]->Parent()->Children().size(), 4U);

    game.Seconds(2);
    // By now all four are free. The fourth take had come upon copy 0 while it was busy, so the
    // turn stands at 1; copy 0 follows 2, and the grown copy 3 comes last.
    for (const size_t expected : {1, 2, 0, 3})
        EXPECT_EQ(take(), taken[expected]);
}

TEST_F(Foundation, APoolGrowsOnlyWhenEveryCopyIsBusy)
{
    const auto source = Read<TemplateRef>(Content::Adopt(R"({"PoolObject": {}})"));
    PoolManager::instance()->CreatePool(source, 4);
    const auto take = [source] { return PoolManager::instance()->ReuseObject(source, {}); };
    const std::vector<Ref<SceneObject>> taken{take(), take(), take(), take()};
    const Ref<SceneObject> container = PoolManager::instance()->Container(source);
    ASSERT_EQ(container, taken[0]->Parent());

    // The one in turn is busy again, so the copy free the longest comes first; then the turn goes on.
    taken[2]->GetComponent<IReusable>()->Destroy();
    // A copy counts as free whichever way it was given back, through IReusable or by plain
    // deactivation. Copy 2 was freed before copy 1, so it is handed out first.
    taken[1]->SetActive(false);
    EXPECT_EQ(take(), taken[2]);
    EXPECT_EQ(take(), taken[1]);
    EXPECT_EQ(container->Children().size(), 4U);

    // With none free the pool grows, and a destroyed copy is made anew when its turn comes.
    taken[3]->Destroy();
    const Ref<SceneObject> grown = take();
    // Four copies less the destroyed one plus a new one is 4 again; the next take adds another and
    // makes 5.
    EXPECT_EQ(container->Children().size(), 4U);
    const Ref<SceneObject> remade = take();
    EXPECT_EQ(container->Children().size(), 5U);
    // Neither may be a copy that is still in use, nor the destroyed one.
    for (const Ref<SceneObject>& made : {grown, remade})
        EXPECT_TRUE(std::ranges::find(taken, made) == taken.end());
    EXPECT_NE(grown, remade);

    // A copy left on a unit goes back under the pool.
    taken[0]->SetParent(TestGame::Make("{}"));
    taken[0]->SetActive(false);
    EXPECT_EQ(take(), taken[0]);
    EXPECT_EQ(taken[0]->Parent(), container);
}

// ReuseWithin may grow the pool from 2 copies to its limit of 3, and then returns an empty
// reference instead of a fourth. The limit belongs to the call, not to the pool, so ReuseObject
// can still add one.
TEST_F(Foundation, ABoundedPoolHandsOutNoneWhileAllItsCopiesAreBusy)
{
    const auto source = Read<TemplateRef>(Content::Adopt(R"({"PoolObject": {}})"));
    PoolManager::instance()->CreatePool(source, 2);
    const auto take = [source] { return PoolManager::instance()->ReuseWithin(source, 3, {}); };
    const std::vector<Ref<SceneObject>> taken{take(), take(), take()};
    ASSERT_TRUE(std::ranges::all_of(taken, [](const Ref<SceneObject>& copy) { return copy && copy->IsActive(); }));
    const Ref<SceneObject> container = PoolManager::instance()->Container(source);
    EXPECT_FALSE(take());
    EXPECT_EQ(container->Children().size(), 3U);

    taken[1]->SetActive(false);
    EXPECT_EQ(take(), taken[1]);
    EXPECT_FALSE(take());
    EXPECT_EQ(PoolManager::instance()->ReuseObject(source, {})->Parent(), container) << "unbounded, it still grows";
    EXPECT_EQ(container->Children().size(), 4U);
}

TEST_F(Foundation, BlinkCountsByItsOwnSum)
{
    int calls = 0;
    // Halves add up exactly in floating point: 14 calls, 0.5 apart, fill the 7 seconds.
    EXPECT_EQ(Run(CoroutineUtils::Blink(7, 0.5f, [&calls](bool) { ++calls; })), 7 * Time::kStepsPerSecond);
    EXPECT_EQ(std::exchange(calls, 0), 14);
    Run(CoroutineUtils::Blink(3, 0.3f, [&calls](bool) { ++calls; }));
    // Ten times 0.3f, added up as floats, falls just short of 3, so there is an eleventh call
    // where a division would give ten.
    EXPECT_EQ(calls, 11);
}

TEST_F(Foundation, PathsEndWhereTheyShould)
{
    std::vector<Vec2> points;
    const auto note = [&points](Vec2 point) { points.push_back(point); };

    Run(MotionUtils::Linear({1, 0, 0}, {3, 0, 0}, note, {}, 7));
    EXPECT_EQ(points.front(), Vec2(1, 0));
    // Linear reports its start but stops short of its end, so a caller that needs the exact end
    // must set it itself. Curve, below, does report its end.
    EXPECT_LT(points.back().x, 3);

    Run(ProjectileUtils::Curve({0, 0}, {2, 0.3f}, note, {}, 2.5f, 5));
    EXPECT_EQ(points.back(), Vec2(2, 0.3f));

    const auto target = TestGame::Make(R"({"position": [4, 0], "Collider": {"size": [1, 1], "offset": [0, 0.5]}})");
    // The target is gone long before the path ends. The path must still lead to where its
    // collider's centre was: (4, 0) plus the offset (0, 0.5).
    target->DestroyAfter(0.1f);
    Run(MotionUtils::LinearObject({}, target, note, {}, 2));
    EXPECT_EQ(points.back(), Vec2(4, 0.5f));
}

// Half the view's width is 5 * 1280 / 720 = 8.889. An inset of one unit moves the left edge to
// -8.889 + 1 = -7.889 and the top to 5 - 1 = 4, while from the centre it counts outwards: 0 + 1.
TEST_F(Foundation, AnInsetPullsAnEdgeInAndPushesACentreOut)
{
    // On the default screen of 1280 x 720, 72 pixels are one unit of a view that is 10 high.
    EXPECT_NEAR(AnchorOffset(ScreenAnchor::TopLeft, 5, {72, 72}).x, -7.889f, 1e-3);
    EXPECT_NEAR(AnchorOffset(ScreenAnchor::TopLeft, 5, {72, 72}).y, 4, 1e-3);
    EXPECT_NEAR(AnchorOffset(ScreenAnchor::Center, 5, {72, 0}).x, 1, 1e-3);
}

TEST_F(Foundation, TheEaseSetsKeepTheirOwnConstants)
{
    // Angles take the short way: from 350 to 10 is 20 degrees forward, half of it gives 360, which
    // is not wrapped to 0.
    EXPECT_EQ(EaseUtils::clerp(350, 10, 0.5f), 360);
    // The curve does not start at zero: 1024 * 2^-10 = 1.
    EXPECT_NEAR(EaseUtils::easeInExpo(0, 1024, 0), 1, 1e-3);
    EXPECT_NEAR(EaseUtils::easeOutBounce(0, 1, 0.5f), 0.765625f, 1e-5);
    EXPECT_NEAR(ZEasing::Elastic::InOut(0), -0.00049f, 1e-5);
    // The two sets differ in their overshoot. With 1.70158 * 1.525 = 2.5949 the value is 0.125 *
    // (3.5949 * 0.5 - 2.5949) = -0.09968; with the plain 1.70158 it is -0.04385.
    EXPECT_NEAR(ZEasing::Back::InOut(0.25f), -0.09968f, 1e-4);
    EXPECT_NEAR(Easing::backInOut(0.25f), -0.04385f, 1e-4);

    float highest = 0;
    const auto note = [&highest](float value) { highest = std::max(highest, value); };
    EXPECT_NEAR(Run(ZTween::Tween(0.0f, 2.0f, 0.5f, note, {}, ZTween::EaseType::BackOut)), 31, 1);
    // BackOut by itself swings past its end, but no value above the end value may reach the
    // callback.
    EXPECT_EQ(highest, 2);
}

TEST_F(Foundation, AWebTimeThatDoesNotParseIsAFailureAfterFiveSeconds)
{
    std::string reply = "soon";
    // The handler holds the reply by reference, so the assignment further down changes what the
    // next request gets.
    Web::SetLocalHandler([&reply](const HttpRequest&) { return HttpReply{200, reply}; });
    std::vector<bool> reports;
    const auto note = [&reports](bool read) { reports.push_back(read); };

    // Set first, so that the false below can only come from the failed request.
    GameStatic::isInternetConection = true;
    EXPECT_GE(Run(EzTime::GetServerTime(note)), 5 * Time::kStepsPerSecond);
    EXPECT_FALSE(GameStatic::isInternetConection);
    EXPECT_FALSE(GameStatic::myDateTime.IsSet());
    Run(EZ_Time::GetServerTime(Web::AddressOf("dateAddress", "/date"), note));
    EXPECT_TRUE(EZ_Time::noInternet);
    // With no server time known, a local time comes back unchanged.
    EXPECT_EQ(EZ_Time::ConvertLocalToServerTime(DateTime(2031, 1, 2, 3, 4)), DateTime(2031, 1, 2, 3, 4));

    reply = "2030-03-14T10:00:00";
    EXPECT_LT(Run(EzTime::GetServerTime(note)), Time::kStepsPerSecond);
    EXPECT_EQ(GameStatic::myDateTime, DateTime(2030, 3, 14, 10));
    EXPECT_THAT(reports, ElementsAre(false, false, true));
}

TEST_F(Foundation, AToastKeepsItsTimesAndItsBoxWholeWhileItsTextShows)
{
    Utils::ShowToast("Not enough diamond");
    const Ref<SceneObject> box = World::Current().FindNamed("Box");
    const Ref<Image> back = box->GetComponent<Image>();
    const Ref<Text> message = box->Find("Message")->GetComponent<Text>();
    // 2.2 seconds of 60 steps.
    constexpr int kLifeSteps = 132;
    int steps = 0;
    float brightest = 0;
    // The box ends the loop by being destroyed. The bound stops a toast that never goes: steps
    // would then reach 134, which is too far from 132 to pass.
    for (; box && steps <= kLifeSteps + 1; ++steps, game.Steps()) {
        brightest = std::max(brightest, message->color.a);
        if (message->color.a >= 0.05f) {
            EXPECT_EQ(back->color.a, 1) << "text at " << message->color.a << " after " << steps << " steps";
        }
    }
    // It fades in over 1 s, and out over 1 s from 1.2 s on.
    EXPECT_EQ(brightest, 1);
    EXPECT_NEAR(steps, kLifeSteps, 1);
}

TEST(ColorUtils, HexHasNoAlphaAndIgnoresHighBits)
{
    EXPECT_EQ(ColorUtils::ColorToHex({255, 128, 0, 10}), "FF8000");
    // The top byte 7F is dropped; 12, AB and 34 are 18, 171 and 52, and alpha is full.
    EXPECT_EQ(ColorUtils::HexToColor(0x7F12AB34), (ColorUtils::Color32{18, 171, 52, 255}));
}

} // namespace
} // namespace qv
