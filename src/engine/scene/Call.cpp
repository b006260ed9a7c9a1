/*
 * Binds an operation named in content to a component and runs it later. Reading splits the JSON
 * into name and argument, then tries the object itself, its parents and, for names with a class,
 * the trees under all roots. A Call keeps pointers to the operation and to the JSON argument, so
 * that JSON must outlive it.
 */
#include "engine/scene/Call.h"

#include "engine/scene/ObjectBuilder.h"

#include <fmt/format.h>

namespace qv {

void Call::operator()() const
{
    if (Component* target = receiver.Get())
        Guarded(*target, [this, target] { operation->call(*target, *argument); });
}

Call Call::On(const SceneObject& object, const Json& name, const Json* argument)
{
    static const Json none;
    const std::string_view text = name.AsString();
    const size_t dot = text.find('.');
    Call call;
    for (const auto& component : object.Components()) {
        const TypeInfo& type = component->Type();
        if (dot != std::string_view::npos && type.name != text.substr(0, dot))
            continue;
        // Without a dot, npos + 1 wraps to 0 and the whole text is the operation's name;
        // "Dialog_Shop.OnClickExit" leaves "OnClickExit".
        if (const TypeInfo::Operation* operation = type.FindOperation(text.substr(dot + 1))) {
            operation->checkArgument(argument ? *argument : name.Replaced({}));
            call.receiver = component.get();
            call.operation = operation;
            call.argument = argument ? argument : &none;
            break;
        }
    }
    return call;
}

void ReadValue(const Json& json, Call& call)
{
    if (json.IsArray() && json.AsArray().size() != 2)
        json.Fail("a call is \"Operation\" or [\"Operation\", argument]");
    const Json& name = json.IsArray() ? json.AsArray()[0] : json;
    const Json* argument = json.IsArray() ? &json.AsArray()[1] : nullptr;
    call = {};
    if (name.AsString().empty())
        return;

    const ObjectBuilder& builder = ObjectBuilder::Reading(json);
    for (const SceneObject* object = &builder.Self(); object && !call; object = builder.ParentOf(*object))
        call = Call::On(*object, name, argument);
    if (!call && name.AsString().find('.') != std::string::npos) {
        // Visiting does not stop at a match, so the first one found is carried through the rest.
        for (SceneObject* root : builder.Roots())
            root->Visit([&](SceneObject& object) { call = call ? call : Call::On(object, name, argument); });
    }
    if (!call)
        json.Fail(fmt::format("nothing around \"{}\" has the operation {}", builder.Self().Path(), name.AsString()));
}

} // namespace qv
