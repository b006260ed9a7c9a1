#pragma once

#include <string>
#include <vector>

namespace qv {

/// What is wrong with what is on screen now, a line for each: a picture that is missing, or a text that shows its key
/// or raw markup, lacks a glyph, overflows its box or has shrunk past reading.
std::vector<std::string> FindScreenFlaws();

} // namespace qv
