#pragma once

#include "platform/math/Color.h"
#include "platform/rendering/Gradient.h"
#include "platform/rendering/Material.h"

#include <vector>

namespace Halvesk {

/// The look of one colour slot.
struct PlayerColorSettings {
    /// For the name label, scoreboard rows, messages and voice indicators.
    Color playerColor;
    Gradient trailColor;
    SharedMaterial handMaterial;
    /// For the gauntlets of the other kinds of controller: one material on the mobile tier, a list on PC.
    SharedMaterial handMaterialViveOrKnuckles;
    SharedMaterial arrowMaterial;
    std::vector<SharedMaterial> handMaterialsViveOrKnuckles;
};

} // namespace Halvesk
