#include "engine/scene/Layer.h"

#include "engine/io/Content.h"

#include <algorithm>

namespace qv {

Layer::Layer(std::string_view name)
{
    static std::vector<std::string> names{"Default"};
    auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        if (names.size() == kCount)
            throw std::length_error("there is no room for the layer " + std::string(name));
        found = names.emplace(names.end(), name);
    }
    index = static_cast<uint8_t>(found - names.begin());
}

void ReadValue(const Json& json, Layer& layer)
{
    const auto isNamed = [&json](const Json& known) { return known.AsString() == json.AsString(); };
    if (std::ranges::none_of(Content::Load("data/layers").AsArray(), isNamed))
        json.Fail("unknown layer");
    layer = Layer(json.AsString());
}

void ReadValue(const Json& json, LayerMask& mask)
{
    mask = {};
    for (const Json& name : json.IsArray() ? json.AsArray() : Json::Array{json}) {
        Layer layer;
        ReadValue(name, layer);
        mask = mask | layer;
    }
}

} // namespace qv
