/*
 * Checks the game's content by running each registered rule and making a copy of each named
 * template. Exceptions are turned into problems, logged once for each distinct message, so one
 * mistake does not stop the rest. The world is emptied between attempts, and the run throws at the
 * end if there was any problem.
 */
#include "dev/ContentCheck.h"

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <map>

namespace qv {
namespace {

// Built at first use, so that rules can register while other statics are still being initialised.
// The keys are views, so the names must outlive the map.
std::map<std::string_view, ContentCheck::Rule>& Rules()
{
    static std::map<std::string_view, ContentCheck::Rule> rules;
    return rules;
}

void EmptyTheWorld()
{
    World& world = World::Current();
    while (!world.Roots().empty())
        world.Roots().back()->Destroy();
    world.Step();
}

} // namespace

// Of two rules with one name the first stays. The result is true even then.
bool ContentCheck::Register(std::string_view name, Rule rule)
{
    if (!Rules().emplace(name, rule).second)
        Log::Fault("two content rules are named {}", name);
    return true;
}

void ContentCheck::RunAll()
{
    const TemporaryFolder folder;
    const Game game({.dataFolder = folder.Path()});
    ContentCheck check;
    for (const auto& rule : Rules()) {
        check.Attempt(rule.first, [&] { rule.second(check); });
        EmptyTheWorld();
    }

    // Templates that are made here may name further ones.
    size_t made = 0;
    // If 10 names grow to 12 during a pass, the next pass goes on from index 10.
    for (auto named = TemplateRef::All(); made < named.size(); named = TemplateRef::All()) {
        for (; made < named.size(); ++made) {
            check.Attempt(named[made].Name(), [&] { InstantiateInactive(named[made]); });
            EmptyTheWorld();
        }
    }

    if (!check.problems.empty())
        throw std::runtime_error(fmt::format("problems in the content: {}", check.problems.size()));
    Log::Info("the content is sound: {} rules, {} templates", Rules().size(), made);
}

void ContentCheck::Attempt(std::string_view subject, const Action& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        // A mistake in a shared piece shows in all that use it; the first of them will do.
        if (problems.insert(error.what()).second)
            Log::Error("{} (in {})", error.what(), subject);
    }
}

// The copy is declared outside the attempt, so that it is destroyed even when the action throws.
void ContentCheck::Inspect(std::string_view path, const std::function<void(SceneObject&)>& action)
{
    Ref<SceneObject> copy;
    Attempt(path, [&] {
        copy = InstantiateInactive(TemplateRef::Load(path));
        action(*copy);
    });
    if (copy)
        copy->Destroy();
}

void ContentCheck::Note(const std::string& problem)
{
    if (problems.insert(problem).second)
        Log::Error("{}", problem);
}

} // namespace qv
