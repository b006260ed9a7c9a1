/*
 * Checks overlap, nearest and ray queries, triggers and walking agents in small worlds. Box()
 * makes colliders one unit wide at given places, and their names, joined in the order of the hits,
 * show what was found and in which order. Queries are asked right after a change, without a step,
 * while triggers report and agents walk as the world is stepped. The crowd test compares the
 * nearest search with a plain reading of the same boxes.
 */
#include "SceneFixture.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/physics/Physics.h"

#include <random>

#include <fmt/format.h>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Space : public SceneFixture {
protected:
    static Ref<Collider> Box(std::string name, float x, float y = 0)
    {
        const auto object = Make(R"({"layer": "Monster_Layer", "Collider": {"size": [1, 1]}})");
        object->name = std::move(name);
        object->SetPosition({x, y, 0});
        return object->GetComponent<Collider>();
    }

    static std::string Names(const Hits& hits)
    {
        std::string names;
        for (const Collider* hit : hits)
            names += hit->Object().name;
        return names;
    }

    const Layer monsters{"Monster_Layer"};
};

TEST_F(Space, QueriesKeepTheirOrderAndSeeChangesAtOnce)
{
    const auto a = Box("a", 4);
    const auto b = Box("b", 2);
    const auto c = Box("c", -2);
    // The box at 4 reaches from 3.5 to 4.5, so it is found at its very edge. The order is the one
    // in which the boxes were made, not that of distance.
    EXPECT_EQ(Names(Physics::OverlapCircle({}, 3.5f, monsters)), "abc");
    EXPECT_EQ(Physics::NearestInCircle({}, 9, monsters), b.Get()) << "the earlier of two equally near";
    // The corner of "b" at (1.5, 0.5) is 0.6 away on both axes, which makes about 0.85, more than
    // the radius of 0.8.
    EXPECT_EQ(Names(Physics::OverlapCircle({0.9f, 1.1f}, 0.8f)), "")
        << "a circle misses a corner that a box would touch";
    // Rays sort by distance instead: "b" is entered at 1.5 and "a" at 3.5, which is also why a
    // length of 1.4 finds nothing.
    EXPECT_EQ(Names(Physics::RaycastAll({}, {1, 0}, 9)), "ba");
    EXPECT_EQ(Physics::Raycast({}, {1, 0}, 1.4f), nullptr);
    EXPECT_EQ(Physics::Raycast({2, 0}, {}, 0), b.Get());

    a->SetEnabled(false);
    b->Object().SetLayer("Soldier_Layer");
    c->SetPosition({7, 0, 0});
    EXPECT_EQ(Names(Physics::OverlapBox({}, {20, 1}, monsters)), "c");
    EXPECT_EQ(Physics::OverlapPoint({7, 0}), c.Get());
}

TEST_F(Space, BoxesThatLeaveKeepTheOrderOfTheRestAndThoseAfterThemStillMove)
{
    std::vector<Ref<Collider>> row;
    for (char name = 'a'; name <= 'p'; ++name)
        row.push_back(Box(std::string(1, name), static_cast<float>(name - 'a')));
    const auto everyName = [this] { return Names(Physics::OverlapBox({}, {99, 1}, monsters)); };

    // Leaving one by one: gaps, enough of them for the array to be closed up, twice, and one more after that.
    for (const char gone : std::string("cfhkmo")) {
        row[gone - 'a']->SetEnabled(false);
    }
    EXPECT_EQ(everyName(), "abdegijlnp");
    // Each box still moves its own entry, wherever the closing up has put it.
    for (const char moved : std::string("bjp"))
        row[moved - 'a']->Object().SetPosition({50, 0, 0});
    EXPECT_EQ(Names(Physics::OverlapBox({50, 0}, {1, 1}, monsters)), "bjp");
    EXPECT_EQ(Physics::NearestInCircle({49, 0}, 3, monsters), row['b' - 'a'].Get()) << "the earliest of three";
    EXPECT_EQ(Names(Physics::RaycastAll({-1, 0}, {1, 0}, 20)), "adegiln");
    row['c' - 'a']->SetEnabled(true);
    EXPECT_EQ(everyName(), "abdegijlnpc") << "one that comes back comes last";
}

TEST_F(Space, TheNearestIsTheEarlierOfTwoWhoseDistancesRoundAlike)
{
    // The squares of their distances differ in the last place, and the later one's is the smaller.
    const auto first = Box("first", 1.01f, 0.18f);
    const auto second = Box("second", 1.02f, 0.11f);
    // Makes sure of the premise: both distances round to the same float, about 1.0259. Comparing
    // the squares would pick the second box.
    ASSERT_EQ(Distance({}, first->Position()), Distance({}, second->Position()));
    EXPECT_EQ(Physics::NearestInCircle({}, 9, monsters), first.Get());
    Box("nearer", 1.0f);
    EXPECT_EQ(Physics::NearestInCircle({}, 9, monsters)->Object().name, "nearer");
}

TEST_F(Space, TheNearestInACrowdIsTheOneThatReadingEveryBoxInOrderFinds)
{
    // Every box in order, by distance and then by place; the search reads outward from the centre.
    const auto everyBoxInOrder = [](Vec2 center, float radius, LayerMask layers) {
        Collider* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::infinity();
        for (Collider* collider : Physics::OverlapCircle(center, radius, layers)) {
            if (const float distance = Distance(center, collider->Position()); distance < nearestDistance)
                std::tie(nearest, nearestDistance) = std::tie(collider, distance);
        }
        return nearest;
    };
    // On a coarse grid, so that many are equally near; some wide, some with their boxes well off their positions.
    std::mt19937 random(11);
    // Multiples of a quarter from 0 up to (steps - 1) / 4: coarse(4) gives 0, 0.25, 0.5 or 0.75.
    // Floats hold these exactly, so mirrored offsets give exactly equal distances.
    const auto coarse = [&random](int steps) { return static_cast<float>(static_cast<int>(random() % steps)) / 4; };
    std::vector<Ref<SceneObject>> crowd;
    for (int i = 0; i < 300; ++i) {
        // Doubled braces are literal ones to fmt. Widths run from 0.25 to 1, and every seventh box
        // is shifted sideways by -3 to 2.75, so a box can touch the circle while its position, by
        // which it is ranked, lies well away from it.
        const auto object = Make(fmt::format(
            R"({{"layer": "{}", "Collider": {{"size": [{}, 0.5], "offset": [{}, 0]}}}})",
            i % 3 == 0 ? "Soldier_Layer" : "Monster_Layer", 0.25f + coarse(4), i % 7 == 0 ? coarse(24) - 3 : 0));
        object->SetPosition({coarse(120) - 15, coarse(16) - 2, 0});
        crowd.push_back(object);
    }
    const LayerMask both = LayerMask(monsters) | LayerMask(Layer("Soldier_Layer"));
    int found = 0;
    for (int round = 0; round < 40; ++round) {
        for (int query = 0; query < 25; ++query) {
            const Vec2 center{coarse(140) - 17, coarse(20) - 3};
            const float radius = coarse(16);
            for (const LayerMask layers : {LayerMask(monsters), both}) {
                const Collider* nearest = Physics::NearestInCircle(center, radius, layers);
                ASSERT_EQ(nearest, everyBoxInOrder(center, radius, layers))
                    << "round " << round << ", around " << center.x << ", " << center.y << " within " << radius;
                found += nearest ? 1 : 0;
            }
        }
        // Some move; now and then some leave and come back at the end of their layer, or change layer.
        for (int i = 0; i < 20; ++i) {
            SceneObject& object = *crowd[random() % crowd.size()];
            // Rounds 1, 5, 9 and so on send boxes to the end of their layer, and 3, 7, 11 and so
            // on to the other layer. The even rounds move them by up to 1 on each axis.
            if (round % 4 == 1) {
                object.GetComponent<Collider>()->SetEnabled(false);
                object.GetComponent<Collider>()->SetEnabled(true);
            } else if (round % 4 == 3) {
                object.SetLayer(object.GetLayer() == monsters ? "Soldier_Layer" : "Monster_Layer");
            } else {
                object.SetPosition(object.Position() + Vec3(coarse(9) - 1, coarse(9) - 1, 0));
            }
        }
    }
    // 40 rounds of 25 queries over two layer masks are 2000 searches. Without this check the
    // comparison could pass by finding nothing on both sides.
    EXPECT_GT(found, 1000) << "most searches find one";
    EXPECT_EQ(Physics::NearestInCircle({NAN, 0}, 9, both), nullptr);
}

TEST_F(Space, RaysFromSeveralOriginsHitWhatOneOfThemAloneWouldHit)
{
    const std::array<Vec2, 2> origins{Vec2(0, 0), Vec2(0, 2)};
    const auto box = Box("between", 3, 1);
    struct Case {
        Vec3 at;
        float distance;
        bool hit;
    };
    // The first box covers y 0.5 to 1.5, between the rays at 0 and 2, so a search by the area
    // around both would wrongly hit it. The others are entered by the upper ray at 2.5, out of
    // reach at 2.4, behind both origins, and around the lower origin.
    for (const Case& test : {Case{{3, 1, 0}, 9, false}, Case{{3, 2, 0}, 9, true}, Case{{3, 2, 0}, 2.4f, false},
                             Case{{-3, 0, 0}, 9, false}, Case{{0.2f, 0.1f, 0}, 0, true}}) {
        box->Object().SetPosition(test.at);
        EXPECT_EQ(Physics::RaycastAny(origins, {1, 0}, test.distance, monsters), test.hit)
            << "a box at " << test.at.x << ", " << test.at.y;
        const bool eitherHits = std::ranges::any_of(origins, [&](Vec2 origin) {
            return Physics::Raycast(origin, {1, 0}, test.distance, monsters);
        });
        EXPECT_EQ(eitherHits, test.hit);
    }
    EXPECT_FALSE(Physics::RaycastAny(origins, {1, 0}, 9, LayerMask(Layer("Soldier_Layer"))));
}

TEST_F(Space, ARayFindsABoxThatReachesInFromFarLeftAndNoneThatHasGone)
{
    const auto wide = Make(R"({"layer": "Monster_Layer", "position": [1, 0], "Collider": {"size": [10, 1]}})");
    const auto a = Box("a", 2);
    const auto b = Box("b", 3);
    const std::array<Vec2, 1> origin{Vec2(5, 0)};
    const auto hits = [&] { return Physics::RaycastAny(origin, {1, 0}, 1, monsters); };
    // The wide box reaches from -4 to 6 and covers the whole ray from 5 to 6; the right edges of
    // "a" and "b", 2.5 and 3.5, fall short.
    EXPECT_TRUE(hits()) << "its left edge is the first, its right edge reaches the ray";
    wide->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(hits());
    b->Object().SetPosition({5.8f, 0, 0});
    EXPECT_TRUE(hits()) << "a box is found where it has moved to";
    a->SetEnabled(false);
    EXPECT_TRUE(hits()) << "and after one filed before it has gone";
    b->Object().SetLayer("Soldier_Layer");
    EXPECT_FALSE(hits());
}

TEST_F(Space, ABoxFarBelowAMovingObjectIsFiledAfterEachMove)
{
    const auto root = world.CreateObject("root");
    const auto middle = world.CreateObject("middle", root);
    const auto box = Box("box", 0);
    box->Object().SetParent(middle);
    root->SetPosition({5, 0, 0});
    EXPECT_EQ(Physics::OverlapPoint({5, 0}), box.Get());
    root->SetPosition({9, 0, 0});
    EXPECT_EQ(Physics::OverlapPoint({5, 0}), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({9, 0}), box.Get());

    // Watched from a new parent, after its old one has moved without being asked where it is.
    const auto other = world.CreateObject("other");
    root->SetPosition({0, 0, 0});
    // With false the box keeps its local position, which is 0, instead of its place in the world,
    // so it ends up where the new parent goes.
    box->Object().SetParent(other, false);
    other->SetPosition({-4, 0, 0});
    EXPECT_EQ(Physics::OverlapPoint({-4, 0}), box.Get());
}

TEST_F(Space, ATriggerReportsEachEntryOnceAndInAPhaseOfItsOwn)
{
    const auto a = Box("a", 0);
    const auto b = Box("b", 0);
    const auto fire =
        Make(R"({"name": "fire", "Probe": {}, "Collider": {"size": [1, 1], "isTrigger": true, "enabled": false}})");
    const auto box = fire->GetComponent<Collider>();
    Steps(1);
    Trace();
    box->SetEnabled(true);
    EXPECT_THAT(Trace(), IsEmpty());
    Steps(3);
    EXPECT_THAT(Trace(), ElementsAre("fire.touches a", "fire.touches b"));
    b->Object().SetLayer("Soldier_Layer");
    Steps(1);
    EXPECT_THAT(Trace(), IsEmpty()) << "a change of layer is no new entry";

    a->SetPosition({5, 0, 0});
    // A step in between, so that the trigger finds "a" outside before it comes back; only then is
    // it a new entry.
    Steps(1);
    a->SetPosition({});
    Steps(1);
    EXPECT_THAT(Trace(), ElementsAre("fire.touches a"));

    // Switching off forgets who is inside, so both boxes are due to be reported again. The
    // reaction to the first switches the trigger off, which must hold back the second.
    box->SetEnabled(false);
    box->SetEnabled(true);
    fire->GetComponent<Probe>()->reactions["touches a"] = [&box] { box->SetEnabled(false); };
    Steps(1);
    EXPECT_THAT(Trace(), ElementsAre("fire.touches a"));

    box->SetEnabled(true);
    fire->GetComponent<Probe>()->reactions["touches a"] = [&b] { b->SetEnabled(false); };
    Steps(1);
    EXPECT_THAT(Trace(), ElementsAre("fire.touches a")) << "what is switched off in a handler touches nothing more";
}

TEST_F(Space, AnAgentWalksBackInAndAroundAnObstacleAndReportsIt)
{
    Make(R"({"NavArea": {"points": [[-5, -1], [5, -1], [5, 1], [-5, 1]]},
             "children": {"rock": {"position": [0, 0.7], "NavObstacle": {"radius": 0.5}}}})");
    const auto walker = Make(R"({"name": "w", "position": [-3, 2], "Probe": {}, "NavAgent": {"maxSpeed": 2}})");
    const auto agent = walker->GetComponent<NavAgent>();
    Probe& probe = *walker->GetComponent<Probe>();
    agent->navigationStarted.Add(probe, [&probe] { probe.Note("started"); });
    agent->destinationReached.Add(probe, [&probe] { probe.Note("reached"); });
    agent->destinationInvalid.Add(probe, [&probe] { probe.Note("invalid"); });
    Steps(1);
    Trace();

    // The point is the middle of the rock, so the call is refused and "invalid" is reported.
    EXPECT_FALSE(agent->SetDestination({0, 0.7f}));
    const Vec2 goal{3, 0.9f};
    for (int step = 0; step < 300; ++step) {
        const Vec2 before = walker->Position();
        // Given anew in each step, even after arrival; the trace at the end shows that repeating a
        // goal neither starts nor reaches it again.
        agent->SetDestination(goal);
        Steps(1);
        // The limit is twice the maxSpeed of 2 with a little room for rounding, so a jump back
        // into the area, which ends at y 1 while the walker begins at 2, would fail here.
        ASSERT_LE(Distance(before, walker->Position()), 4.001f * Time::kStep);
        // The first 40 steps are left for the way back in; after that each position must be valid,
        // on the way around the rock too.
        ASSERT_TRUE(step < 40 || NavArea::PointIsValid(walker->Position()));
    }
    EXPECT_EQ(walker->Position(), WithDepth(goal));
    EXPECT_THAT(Trace(), ElementsAre("w.invalid", "w.started", "w.reached"));
}

TEST_F(Space, TwoAgentsOfALayerOnOneSpotStepApartTheEarlierToTheRight)
{
    const auto walker = [](const std::string& layer) {
        const auto object = Make(R"({"layer": ")" + layer +
                                 R"(", "NavAgent": {"maxSpeed": 1, "bodyRadius": 0.3, "lookAheadDistance": 1}})");
        object->GetComponent<NavAgent>()->SetDestination({5, 0});
        return object;
    };
    // The order of creation decides who gives way to which side. All three begin on one spot and
    // walk towards +x, so their right is below 0.
    const auto first = walker("Monster_Layer");
    const auto between = walker("Soldier_Layer");
    const auto second = walker("Monster_Layer");
    Steps(10);
    EXPECT_LT(first->Position().y, 0);
    EXPECT_GT(second->Position().y, 0);
    EXPECT_EQ(between->Position().y, 0) << "an agent of another layer is in no one's way";
}

TEST_F(Space, AnAgentStepsAsideFromANeighbourAheadOfItWhicheverWayItWalks)
{
    const auto agent = [](Vec2 at, std::optional<Vec2> destination) {
        const auto object = Make(R"({"layer": "Monster_Layer",
                                     "NavAgent": {"maxSpeed": 1, "bodyRadius": 0.3, "lookAheadDistance": 1}})");
        object->SetPosition({at, 0});
        if (destination)
            object->GetComponent<NavAgent>()->SetDestination(*destination);
        return object;
    };
    // Far out of everyone's way, but many, so that the search for neighbours has narrow columns to read.
    for (int i = 0; i < 300; ++i)
        agent({static_cast<float>(i) / 15 - 10, 40}, std::nullopt);
    struct Case {
        Vec2 heading;
        /// Where the one that stands is, ahead of the walker and to its left.
        float ahead;
        float aside;
        /// Whether the walker ends up on its right.
        bool stepsAside;
    };
    // The last two expect no side step: 1.65 ahead is more than lookAheadDistance 1 plus two
    // bodyRadius of 0.3, and 0.65 aside is more than the two radii. The case with -0.5 has its
    // neighbour on the right.
    for (const Case& test :
         {Case{{1, 0}, 0.9f, 0.1f, true}, Case{{-1, 0}, 0.9f, 0.1f, true}, Case{{0, 1}, 0.9f, 0.1f, true},
          Case{{0, -1}, 1.5f, 0.5f, true}, Case{{0.6f, 0.8f}, 1.2f, -0.5f, true}, Case{{1, 0}, 1.65f, 0.1f, false},
          Case{{0, 1}, 0.9f, 0.65f, false}}) {
        // The heading turned a quarter to the left: (1, 0) gives (0, 1), and (0, -1) gives (1, 0).
        const Vec2 left{-test.heading.y, test.heading.x};
        const auto walker = agent({}, test.heading * 5.0f);
        const auto stander = agent(test.heading * test.ahead + left * test.aside, std::nullopt);
        Steps(2);
        const float aside = glm::dot(Vec2(walker->Position()), left);
        // Multiplied by the sign of the neighbour's side, so that below zero means away from the
        // neighbour, whichever side it is on.
        EXPECT_EQ(aside * std::copysign(1.0f, test.aside) < 0, test.stepsAside)
            << "walking to " << test.heading.x << ", " << test.heading.y << " by one " << test.ahead << " ahead and "
            << test.aside << " aside";
        // Both must be gone before the next case, or they would be neighbours in it.
        walker->Destroy();
        stander->Destroy();
        Steps(1);
    }
}

} // namespace
} // namespace qv
