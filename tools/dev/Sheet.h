#pragma once

#include <string>

namespace qv {

struct SheetOptions {
    /// A folder or a file of art; "file@clip,clip" for film strips of a figure; or the path of a template.
    std::string name;
    std::string outputFile;
    /// How long a template is filmed.
    float seconds = 1;
};

/// Draws a labelled contact sheet with the game's own renderer. Throws when the name means nothing.
void DrawSheet(const SheetOptions& options);

} // namespace qv
