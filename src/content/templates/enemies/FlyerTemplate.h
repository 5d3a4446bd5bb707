#pragma once

#include "content/models/enemies/FlyerModel.h"
#include "content/templates/enemies/HumanoidKind.h"
#include "platform/scene/Template.h"

namespace Halvesk {

/// One row of data/enemies/flyers.json: what the rules share with a humanoid, and its own look and speed.
struct FlyerKind {
    HumanoidKind rules;
    FlyerLook look;
    float speed = 7; ///< Units a second at its normal pace.
};

class Data;

/// A row named after its EnemyPoolType, of a size up to `largest`.
FlyerKind ReadFlyerKind(const std::string& name, const Data& row, float largest);
std::vector<FlyerKind> LoadFlyerKinds();

/// A flyer that follows an air route to the gate, and falls out of the sky when it dies.
Template FlyerTemplate(const FlyerKind& kind);

} // namespace Halvesk
