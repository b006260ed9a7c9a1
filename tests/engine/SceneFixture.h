#pragma once

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace qv {

/// Writes down what happens to it, as "name.hook", and does what a test tells it to.
class Probe final : public Component {
public:
    static void Describe(Schema<Probe>& schema)
    {
        schema.Field("other", &Probe::other).Field("number", &Probe::number).Operation("Note", &Probe::Note);
    }

    void Note(const std::string& what)
    {
        trace.push_back(Object().name + "." + what);
        if (const auto reaction = reactions.find(what); reaction != reactions.end())
            reaction->second();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { ++updates; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSceneLoaded(std::string_view) override { Note("loaded"); }
    void OnTriggerEnter(Collider& collider) override;

    static inline std::vector<std::string> trace;
    std::map<std::string, Action> reactions;
    Ref<Probe> other;
    int number = 0;
    int updates = 0;
};

/// A bare world over the content of the game and of the tests.
class SceneFixture : public testing::Test {
protected:
    SceneFixture();

    static Ref<SceneObject> Make(std::string_view json) { return Instantiate(Read<TemplateRef>(Content::Adopt(json))); }
    static Ref<Probe> MakeProbe() { return Make(R"({"name": "p", "Probe": {}})")->GetComponent<Probe>(); }
    /// What has happened since the last call.
    static std::vector<std::string> Trace() { return std::exchange(Probe::trace, {}); }

    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step();
    }

    World world;
};

} // namespace qv
