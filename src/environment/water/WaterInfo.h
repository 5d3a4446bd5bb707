#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

enum class WaterSize { Small = 0, Big = 1 };

/// On a body of water tagged "Water": how big a splash what falls into it makes.
class WaterInfo : public Component {
public:
    // Set by the scene.
    Halvesk::WaterSize WaterSize = Halvesk::WaterSize::Big;
};

} // namespace Halvesk
