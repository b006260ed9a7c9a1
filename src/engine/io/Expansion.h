#pragma once

#include "engine/io/Json.h"

namespace qv {

/// Gives the unexpanded document that a path, written in content, names.
using DocumentSource = const Json& (*)(const Json& path);

/// Works out "extends", "params", "repeat", "if" and "$name" (docs/content.md describes them), and drops members that
/// are null. Every value keeps the place where it was written.
Json Expand(Json document, DocumentSource source);

} // namespace qv
