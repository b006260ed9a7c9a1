/*
 * Drives scene objects through their hooks, templates and signals and compares what comes out with
 * an expected result. The tests of hooks step the world and read the trace shared by the probes,
 * which each read also empties, so the order of steps and reads matters. Tickers record the update
 * order in a static string of their own. The long random tests use fixed seeds and check against a
 * plain list kept beside the real thing.
 */
#include "SceneFixture.h"

#include "engine/base/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Signal.h"
#include "support/CapturedLog.h"

#include <memory_resource>
#include <random>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Scene = SceneFixture;

TEST_F(Scene, HooksRunInTheOrderOfTheFileAndStartComesLater)
{
    const auto root = Make(R"({"name": "a", "Probe": {"other": "c"}, "children": {
        "b": {"Probe": {}}, "c": {"active": false, "Probe": {"number": 7}}}})");
    // Each object gets both hooks before the next one gets any, the parent first; "c" is inactive
    // and gets none.
    EXPECT_THAT(Trace(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));
    EXPECT_EQ(root->GetComponent<Probe>()->other->number, 7) << "an object that was never active has its fields";

    Steps(2);
    EXPECT_THAT(Trace(), ElementsAre("a.start", "b.start"));
    EXPECT_EQ(root->GetComponent<Probe>()->updates, 2);

    root->SetActive(false);
    root->SetActive(true);
    Steps(1);
    EXPECT_THAT(Trace(), ElementsAre("a.disable", "b.disable", "a.enable", "b.enable"));

    root->Destroy();
    // Both disables come before the first destroy. "c" was never active, so it has nothing to undo
    // and writes nothing.
    EXPECT_THAT(Trace(), ElementsAre("a.disable", "b.disable", "a.destroy", "b.destroy"));
}

TEST_F(Scene, AHookMayUndoTheActivationThatCalledIt)
{
    const auto root = Make(R"({"name": "a", "active": false, "Probe": {}, "children": {"b": {"Probe": {}}}})");
    root->GetComponent<Probe>()->reactions["enable"] = [&root] { root->SetActive(false); };
    root->SetActive(true);
    Steps(1);
    // "b" is missing altogether: the activation goes no further down once "a" is off again, and
    // the step finds nothing to start.
    EXPECT_THAT(Trace(), ElementsAre("a.create", "a.enable", "a.disable"));
}

TEST_F(Scene, ReferencesEmptyOnDestructionAndStayEmptyWhenTheSlotIsReused)
{
    const Ref<Probe> probe = MakeProbe();
    probe->Object().SetActive(false);
    EXPECT_TRUE(probe);
    probe->Object().Destroy();
    EXPECT_FALSE(probe);
    Steps(1);
    // The new probe may be given the place of the destroyed one, and the old reference must not
    // come to mean it.
    MakeProbe();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note("late"), std::logic_error);
}

TEST_F(Scene, WhatAHookThrowsIsAFaultAndTheStepGoesOn)
{
    const CapturedLog log;
    MakeProbe()->reactions["start"] = [] { Ref<Probe>()->Note("never"); };
    const Ref<Probe> second = MakeProbe();
    const int faults = Log::FaultCount();
    Steps(1);
    EXPECT_EQ(Log::FaultCount(), faults + 1);
    EXPECT_EQ(second->updates, 1);
}

/// Writes its object's name down at each update, then does what a test tells it to.
class Ticker final : public Component {
public:
    // Nothing clears this list, so it also holds references that have become empty.
    void OnStart() override { started.emplace_back(this); }
    void OnUpdate() override
    {
        ticks += Object().name;
        if (then)
            then();
    }

    static inline std::string ticks;
    static inline std::vector<Ref<Ticker>> started;
    Action then;
};

TEST_F(Scene, ComponentsThatComeBackKeepTheirPlaceInTheUpdateOrder)
{
    std::map<std::string, Ref<Ticker>> tickers;
    for (const char* name : {"a", "b", "c"})
        tickers[name] = world.CreateObject(name)->AddComponent<Ticker>();
    Steps(1);
    tickers["b"]->Object().SetActive(false);
    tickers["c"]->SetEnabled(false);
    Ticker::ticks.clear();
    Steps(2);
    EXPECT_EQ(Ticker::ticks, "aa");

    // One that comes back during the walk runs in it if it is still to come, and one that goes is skipped.
    tickers["a"]->then = [&tickers] {
        tickers["b"]->Object().SetActive(true);
        tickers["c"]->SetEnabled(true);
        tickers["a"]->then = {};
    };
    // Runs when "b" ticks, just before the turn of "c", which is therefore passed over although
    // "a" had brought it back: "ab".
    tickers["b"]->then = [&tickers] { tickers["c"]->SetEnabled(false); };
    Ticker::ticks.clear();
    Steps(1);
    EXPECT_EQ(Ticker::ticks, "ab");
    tickers["b"]->then = {};
    tickers["c"]->SetEnabled(true);
    Steps(1);
    // The string was not cleared, so it is "ab" from the last step and "abc" from this one, in the
    // order of the first starts.
    EXPECT_EQ(Ticker::ticks, "ababc");
}

TEST_F(Scene, AThrongThatComesAndGoesKeepsTheOrderOfItsStarts)
{
    // Tickers that wait, are destroyed and are replaced, beside components that leave every phase at once.
    std::vector<Ref<Ticker>> tickers;
    std::mt19937 random(5);
    const auto spawn = [&] {
        // Gives the printable characters from '!' to 'z' in turn; the 91st ticker is '!' again, as
        // 90 % 90 is 0.
        const char name = static_cast<char>('!' + tickers.size() % 90);
        const Ref<SceneObject> object = world.CreateObject(std::string(1, name));
        object->AddComponent<Component>();
        tickers.push_back(object->AddComponent<Ticker>());
    };
    for (int i = 0; i < 300; ++i)
        spawn();
    for (int round = 0; round < 60; ++round) {
        for (int change = 0; change < 40; ++change) {
            // A copy, since spawn() adds to the vector and may move its elements. Destroyed
            // tickers stay in the vector, so the pick may be empty.
            const Ref<Ticker> ticker = tickers[std::uniform_int_distribution<size_t>(0, tickers.size() - 1)(random)];
            if (!ticker)
                continue;
            switch (random() % 4) {
            case 0:
                ticker->Object().Destroy();
                spawn();
                break;
            case 1:
                ticker->Object().SetActive(!ticker->Object().IsActiveSelf());
                break;
            default:
                ticker->SetEnabled(!ticker->IsEnabled());
            }
        }
        // Lets tickers that are newly live run OnStart and enter the list of starts, so that the
        // next step, the one compared, has a settled order.
        Steps(1);
        std::string expected;
        // A ticker's place comes from its start, not from its creation: one switched off before
        // its first step may land behind others made after it.
        for (const Ref<Ticker>& ticker : Ticker::started) {
            if (ticker && ticker->IsLive())
                expected += ticker->Object().name;
        }
        Ticker::ticks.clear();
        Steps(1);
        ASSERT_EQ(Ticker::ticks, expected) << "round " << round;
    }
}

TEST_F(Scene, AChildFollowsEachMoveOfThoseAboveIt)
{
    const auto root = world.CreateObject("root");
    const auto middle = world.CreateObject("middle", root);
    const auto leaf = world.CreateObject("leaf", middle);
    leaf->SetLocalPosition({1, 0, 1});
    root->SetLocalScale({2, 2});
    root->SetLocalPosition({10, 0, 0});
    middle->SetLocalRotation(90);
    // Turned by 90 degrees, the leaf's (1, 0) becomes (0, 1); scaled by 2 it is (0, 2), and the
    // root adds 10 to x. Depth is not scaled: 1 stays 1.
    EXPECT_EQ(leaf->Position(), Vec3(10, 2, 1)) << "after several moves, read once";
    root->SetLocalPosition({20, 0, 5});
    EXPECT_EQ(leaf->Position(), Vec3(20, 2, 6));

    const auto other = world.CreateObject("other");
    other->SetLocalPosition({0, 100, 0});
    leaf->SetParent(other);
    EXPECT_EQ(leaf->Position(), Vec3(20, 2, 6)) << "it keeps its place when it changes parents";
    other->SetLocalPosition({0, 50, 0});
    // Keeping (20, 2) under a parent at y 100 made the local y -98, and -98 + 50 is -48.
    EXPECT_EQ(leaf->Position(), Vec3(20, -48, 6));
    EXPECT_EQ(leaf->WorldRect().min, Vec2(20, -48));
}

TEST_F(Scene, ALoadWaitsForTheEndOfTheStepAndSparesWhatIsKept)
{
    const Ref<Probe> kept = MakeProbe();
    kept->Object().KeepAcrossScenes();
    Make(R"({"name": "old", "Probe": {}})");
    Steps(1);
    Time::SetScale(0);
    world.LoadScene("_probes");
    Trace();
    Steps(1);
    // The old scene is gone before the new one is created, and the new objects are enabled before
    // any probe hears of the load. "p" was kept, so it hears of it too, and first, without a
    // disable or a second start.
    EXPECT_THAT(Trace(), ElementsAre("old.disable", "old.destroy", "a.create", "a.enable", "b.create", "b.enable",
                                     "p.loaded", "a.loaded", "b.loaded", "a.start", "b.start"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Scene, AnchoredChildrenFollowTheirParentsSize)
{
    const auto panel = Make(R"({"size": [200, 100], "scale": 0.5, "position": [10, 0], "children": {
        "corner": {"anchor": "top-right", "pivot": "top-right", "position": [-10, -10], "size": [20, 20]},
        "fill": {"stretch": "both", "size": [-20, -20]}}})");
    panel->SetSize({400, 100});
    EXPECT_EQ(panel->Find("corner")->AnchoredPosition(), Vec2(-10, -10));
    // The panel is 400 by 100 at half scale around (10, 0), so its top right corner is at (110,
    // 25); the offset of (-10, -10), halved too, leads to (105, 20).
    EXPECT_EQ(panel->Find("corner")->WorldRect().max, Vec2(105, 20));
    // On a stretched side the child's size is added to the parent's: 400 - 20 is 380 and 100 - 20
    // is 80, in unscaled units.
    EXPECT_EQ(panel->Find("fill")->Size(), Vec2(380, 80));
}

TEST_F(Scene, BrokenContentIsRefusedWithItsPlaceAndLeavesNothingBehind)
{
    // Each pair is a broken template and a part of the message it must cause. Where a field or
    // component is at fault, the path to it is named, with list entries counted from 0; the last
    // template cannot be parsed, so it is placed by line instead.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": {"x": {"Prob": {}}}})", "children.x.Prob: unknown component"},
        {R"({"Probe": {"numbr": 1}})", "Probe.numbr: unknown field"},
        {R"({"Probe": {"number": "1"}})", "Probe.number: expected a whole number"},
        {R"({"Probe": {"other": "nobody"}})", "Probe.other: no object \"nobody\""},
        {R"({"Collider": {}})", "Collider: \"size\" is missing"},
        {R"({"layer": "Sky"})", "layer: unknown layer"},
        {R"({"Probe": {}, "Button": {"onClick": "Nope"}})",
         "Button.onClick: nothing around \"inline content\" has the operation Nope"},
        {R"({"Button": {"onClick": ["Probe.Note", 1]}, "children": {"p": {"Probe": {}}}})", "Button.onClick[1]"},
        {R"({"Text": {"key": "no.such"}})", "Text.key: there is no text with the key \"no.such\""},
        {R"({"postion": [0, 0]})", "postion: unknown field"},
        {R"({"extends": "no/such"})", "extends: there is no \"no/such\""},
        {R"({"extends": "../content/data/layers"})", "there is no"},
        {R"({"extends": "engine/_bases#unit"})", "the parameter \"id\" is missing"},
        {R"({"extends": "engine/_bases#loop"})", "_bases.json: loop.extends: this extends itself"},
        {R"({"tag": "$nothing"})", "tag: nothing gives a value"},
        {R"({"tag": "a", "tag": "b"})", "\"tag\" is given twice"},
        {"{\n\"tag\": }", "line 2"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&broken] { Make(broken.first); }, ThrowsMessage<DataError>(HasSubstr(broken.second)));
    EXPECT_THAT(world.Roots(), IsEmpty());
}

TEST_F(Scene, ContentExpands)
{
    // Pairs of what is written and what it expands to. In the second, "index" counts from 0 and
    // "number" from 1, so x is 0 * 88 - 47 = -47 for Day1 and 1 * 88 - 47 = 41 for Day2, which
    // also takes in the entry written under its own name. In the third, each listed object
    // supplies its n: 1 makes [10], 2 makes [20, 21]. In the last, a false "if" removes its entry
    // and "yes" keeps it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"extends": "engine/_bases#runner", "id": 7, "move": {"turn": null}})",
         R"({"art":"units/7","move":{"speed":5},"Attack7":{},"label":8})"},
        {R"({"Day${number}": {"repeat": 2, "x": "${index * 88 - 47}"}, "Day2": {"last": true}})",
         R"({"Day1":{"x":-47},"Day2":{"x":41,"last":true}})"},
        {R"([{"repeat": [{"n": 1}, {"n": 2}], "each": [{"repeat": "$n", "each": "${n * 10 + index}"}]}])",
         "[[10],[20,21]]"},
        {R"({"a": {"if": false}, "b": {"if": "yes"}, "price": "$5"})", R"({"b":{},"price":"$5"})"},
    };
    for (const auto& [written, expanded] : cases)
        EXPECT_EQ(Content::Adopt(written).Dump(), expanded);
}

/// Too large to be kept inside a std::function, so it lives on the heap; counts its copies.
struct CountedListener {
    std::string name;
    std::vector<std::string>* heard;
    int* copies;
    std::function<void()> reaction;

    CountedListener(std::string name, std::vector<std::string>& heard, int& copies, std::function<void()> reaction = {})
        : name(std::move(name)), heard(&heard), copies(&copies), reaction(std::move(reaction))
    {
    }
    CountedListener(const CountedListener& other)
        : name(other.name), heard(other.heard), copies(other.copies), reaction(other.reaction)
    {
        ++*copies;
    }
    // A written copy constructor keeps the compiler from adding a move constructor. Without this
    // line each move would fall back to a copy and be counted.
    CountedListener(CountedListener&&) = default;

    void operator()() const
    {
        if (reaction)
            reaction();
        // Read after the reaction, which may have moved the list of listeners.
        heard->push_back(name);
    }
};

TEST_F(Scene, ASignalRunsItsListenersWithoutCopyingThemAndWhileTheyAddOthers)
{
    Signal<> signal;
    std::vector<std::string> heard;
    int copies = 0;
    const Ref<Probe> first = MakeProbe();
    const Ref<Probe> second = MakeProbe();
    std::vector<Ref<Probe>> latecomers;
    int depth = 0;
    signal.Add(*first, CountedListener("first", heard, copies, [&] {
        // Only the first run adds listeners and fires again; without this the inner call would
        // fire once more, and so on without end.
        if (depth++ > 0)
            return;
        for (int i = 0; i < 40; ++i) {
            latecomers.push_back(MakeProbe());
            signal.Add(*latecomers.back(), CountedListener("late", heard, copies));
        }
        signal();
    }));
    signal.Add(*second, CountedListener("second", heard, copies));

    signal();
    // The inner call makes 1 + 1 + 40 = 42 entries, all written before the outer "first" adds its
    // name at 42 and "second" follows at 43.
    ASSERT_EQ(heard.size(), 44u);
    EXPECT_EQ(heard[0], "first") << "the inner call runs the listener that is running further out";
    EXPECT_EQ(heard[1], "second");
    EXPECT_EQ(std::ranges::count(heard, "late"), 40) << "added before the inner call began";
    EXPECT_EQ(heard[42], "first");
    EXPECT_EQ(heard[43], "second") << "the outer call leaves the latecomers for the next time";

    heard.clear();
    signal();
    EXPECT_EQ(heard.size(), 42u) << "every listener is still there, the running one included";
    EXPECT_EQ(copies, 0);
}

TEST_F(Scene, ASignalKeepsItsOrderThroughManyOwnersComingAndGoing)
{
    // A plain list of owners, each at most once, is what the signal must behave as.
    Signal<> signal;
    std::vector<Ref<Probe>> owners;
    std::vector<Ref<Probe>> expected;
    std::vector<Probe*> heard;
    const auto add = [&](const Ref<Probe>& owner) {
        // An owner has one listener at most: adding again replaces the old one and goes to the
        // end.
        std::erase(expected, owner);
        expected.push_back(owner);
        signal.Add(*owner, [&heard, probe = owner.Get()] { heard.push_back(probe); });
    };
    const auto fire = [&] {
        heard.clear();
        signal();
        return heard;
    };
    const auto expectedOrder = [&expected] {
        std::vector<Probe*> order;
        for (const Ref<Probe>& each : expected)
            order.push_back(each.Get());
        return order;
    };
    std::mt19937 random(11);
    // Both ends are included, hence the - 1. A count of 0 would wrap around; the push_back before
    // the first pick rules that out.
    const auto pick = [&random](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    for (int round = 0; round < 3000; ++round) {
        if (owners.size() < 40)
            owners.push_back(MakeProbe());
        Ref<Probe>& owner = owners[pick(owners.size())];
        switch (pick(6)) {
        case 0:
        case 1:
            add(owner);
            break;
        case 2:
            std::erase(expected, owner);
            signal.Remove(*owner);
            break;
        case 3:
            // Gone owners are dropped; once memory is freed a new owner may take the same address.
            std::erase(expected, owner);
            owner->Object().Destroy();
            Steps(1);
            owner = MakeProbe();
            break;
        case 4: {
            // A listener that adds another and removes itself while the signal fires.
            const Ref<Probe> self = owner;
            const Ref<Probe> newcomer = MakeProbe();
            // May move the array and leave `owner` dangling; from here on only the copies `self`
            // and `newcomer` are used.
            owners.push_back(newcomer);
            // The listener still uses what it captured after it has removed itself, so the signal
            // must keep it whole until it returns. The newcomer is added while firing and is not
            // heard before the next call.
            signal.Add(*self, [&, newcomer, self] {
                heard.push_back(self.Get());
                signal.Remove(*self);
                signal.Add(*newcomer, [&heard, other = newcomer.Get()] { heard.push_back(other); });
            });
            std::erase(expected, self);
            expected.push_back(self);
            ASSERT_EQ(fire(), expectedOrder()) << "round " << round;
            // Only now does the model change as the listener did: self is gone and the newcomer is
            // last.
            std::erase(expected, self);
            std::erase(expected, newcomer);
            expected.push_back(newcomer);
            break;
        }
        default: {
            ASSERT_EQ(fire(), expectedOrder()) << "round " << round;
        }
        }
    }
}

TEST_F(Scene, ASignalGivesItsRoomBackOnlyWhenReleasedAndNotFiring)
{
    class CountingRoom final : public std::pmr::memory_resource {
    public:
        size_t held = 0;

    private:
        void* do_allocate(size_t bytes, size_t alignment) override
        {
            held += bytes;
            return std::pmr::new_delete_resource()->allocate(bytes, alignment);
        }
        void do_deallocate(void* block, size_t bytes, size_t alignment) override
        {
            held -= bytes;
            std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
        }
        bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
    };
    CountingRoom room;
    {
        // Lives in a scope of its own, so that its destructor has run when the last check asks for
        // 0 bytes.
        Signal<> signal(&room);
        std::vector<Ref<Probe>> owners;
        int heard = 0;
        const auto fill = [&] {
            for (int i = 0; i < 100; ++i)
                signal.Add(*owners.emplace_back(MakeProbe()), [&heard] { ++heard; });
        };
        fill();
        const size_t full = room.held;
        signal.Clear();
        EXPECT_EQ(room.held, full) << "a cleared signal keeps its room and its index";

        signal.Add(*owners.emplace_back(MakeProbe()), [&] {
            ++heard;
            signal.Release();
        });
        fill();
        signal();
        EXPECT_EQ(heard, 1) << "those after a release that runs are skipped";
        EXPECT_GT(room.held, 0U) << "the running listener keeps the room it lies in";
        heard = 0;
        // The release during the call did empty the list, though it could not give back all the
        // room.
        signal();
        EXPECT_EQ(heard, 0);

        signal.Release();
        EXPECT_EQ(room.held, 0U);
        // A released signal can be filled again; exactly 100 calls show that nothing of the
        // earlier fills has survived.
        fill();
        signal();
        EXPECT_EQ(heard, 100);
    }
    EXPECT_EQ(room.held, 0U);
}

TEST_F(Scene, AFolderOfTemplatesMayBeOneFile)
{
    EXPECT_TRUE(Content::Exists("engine/bases/probeScene"));
    EXPECT_EQ(Content::Load("engine/bases/probeScene").Dump(), Content::Load("engine/_bases#probeScene").Dump());
    // A name that the file does not hold, and then a folder that no such file stands for.
    EXPECT_FALSE(Content::Exists("engine/bases/walker"));
    EXPECT_FALSE(Content::Exists("engine/others/probeScene"));
}

} // namespace
} // namespace qv
