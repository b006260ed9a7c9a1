#pragma once

#include <functional>
#include <string_view>

#include <pugixml.hpp>

/// The two attributes that our art adds to SVG: `ink` gives a group one thick silhouette, and `cel` shades a shape.
namespace qv::InkAndCel {

/// Writes the fill that each `cel` shape inherits onto the shape. Throws DataError, which names `origin`, where that
/// is not a literal colour.
void PinFills(pugi::xml_node root, std::string_view origin);

/// Puts an unfilled copy of each `ink` group's `cel` shapes behind them. `find` gives the target of a `use`.
void ExpandInk(pugi::xml_node root, const std::function<pugi::xml_node(std::string_view id)>& find);
/// Replaces each `cel` shape with its shade, its rim of light, its own colour and its outline.
void ExpandCel(pugi::xml_node root);

} // namespace qv::InkAndCel
