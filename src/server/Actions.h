#pragma once

#include "server/Battles.h"
#include "server/Fields.h"

namespace qv::server {

/// What an action works with. It runs inside one transaction.
struct Context {
    const Fields& fields;
    Database& database;
    Ladder& ladder;
    Battles& battles;
};

/// One request that a script understands.
struct ScriptAction {
    std::string_view script;
    std::string_view method;
    std::string_view name;
    /// Gives the reply's text; throws BadRequest.
    std::string (*run)(const Context& context);
    /// Whether the arena's founders must be there first.
    bool meetsPlayers = true;
};

void CreateTables(Database& database);
bool IsScript(std::string_view path);
/// Throws BadRequest when there is none.
const ScriptAction& FindAction(std::string_view script, std::string_view method, std::string_view name);

} // namespace qv::server
