#pragma once

#include "engine/scene/Schema.h"

namespace qv {

/// An operation of a component with its argument, as a button names it in content: "OnClickExit",
/// "Dialog_Shop.OnClickBuyItem" or ["OnClickBuyItem", 1]. The receiver is the first component that has the operation
/// (and the class name, if one is given) on the object being read or the nearest parent; with a class name it may
/// also be anywhere else in the template or scene.
class Call {
public:
    /// Binds to the first component of `object` that has the operation; empty when none has. `argument` may be null.
    static Call On(const SceneObject& object, const Json& name, const Json* argument);

    explicit operator bool() const { return operation != nullptr; }
    /// Does nothing once the receiver is destroyed; what the operation throws is logged as a fault.
    void operator()() const;

    Ref<Component> Receiver() const { return receiver; }
    const std::string& OperationName() const { return operation->name; }
    /// Null when there is none.
    const Json& Argument() const { return *argument; }

private:
    Ref<Component> receiver;
    const TypeInfo::Operation* operation = nullptr;
    const Json* argument = nullptr;
};

void ReadValue(const Json& json, Call& call);

} // namespace qv
