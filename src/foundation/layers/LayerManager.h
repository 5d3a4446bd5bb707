#pragma once

#include "foundation/layers/LayerType.h"

#include <string_view>

namespace Halvesk {

/// The names and numbers of the physics layers.
class LayerManager {
public:
    static std::string_view GetLayerNameByEnum(LayerType type);
    static constexpr int GetLayerIntByEnum(LayerType type) { return static_cast<int>(type); }
};

} // namespace Halvesk
