#pragma once

#include <string>
#include <vector>

namespace qv {

/// What is wrong with what is on screen now, a line for each: a picture that is missing, or a text that shows its key
/// or raw markup, lacks a glyph, overflows its box or has shrunk past reading, or, in Vietnamese, that shows an English
/// text of the table that is not a name.
std::vector<std::string> FindScreenFlaws();

} // namespace qv
