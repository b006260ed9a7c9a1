#pragma once

#include "frontend/FrontendFixture.h"

namespace qv {

/// The world map with one of the collection's dialogs open.
class CollectionFixture : public FrontendFixture {
protected:
    void Open(std::string operation)
    {
        Enter("map");
        Press("SceneWidget." + operation);
    }

    void Choose(std::string operation, int index)
    {
        player.Press({.operation = std::move(operation), .argument = std::to_string(index), .under = {}});
    }

    static bool HasRedDot(const std::string& button)
    {
        return World::Current().FindNamed(button + "Button")->Find("Dot")->IsActive();
    }
};

} // namespace qv
