#pragma once

#include <cstdint>
#include <string_view>

namespace qv {

class Json;

/// A named group of objects that queries can select. Names are numbered as they first appear; looking one up costs a
/// search, so keep a Layer or LayerMask that is used in every step.
class Layer {
public:
    static constexpr size_t kCount = 8;

    /// The layer "Default".
    Layer() = default;
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}

    size_t Index() const { return index; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t index = 0;
};

class LayerMask {
public:
    /// No layer.
    LayerMask() = default;
    LayerMask(Layer layer) : bits(1U << layer.Index()) {}

    static LayerMask All() { return LayerMask(~0U); }

    bool Has(size_t index) const { return (bits >> index & 1U) != 0; }
    friend LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a.bits | b.bits); }
    bool operator==(const LayerMask&) const = default;

private:
    explicit LayerMask(uint32_t value) : bits(value) {}

    uint32_t bits = 0;
};

inline LayerMask operator|(Layer a, Layer b)
{
    return LayerMask(a) | LayerMask(b);
}

/// Content may only name the layers listed in "data/layers"; a mask is a name or a list of names.
void ReadValue(const Json& json, Layer& layer);
void ReadValue(const Json& json, LayerMask& mask);

} // namespace qv
