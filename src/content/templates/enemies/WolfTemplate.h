#pragma once

#include "content/models/enemies/WolfModel.h"
#include "content/templates/enemies/HumanoidKind.h"
#include "platform/scene/Template.h"

namespace Halvesk {

/// One row of data/enemies/beasts.json: what the rules share with a humanoid, and its own look and speed.
struct BeastKind {
    HumanoidKind rules;
    WolfLook look;
    float speed = 8; ///< Units a second at its normal pace.
};

std::vector<BeastKind> LoadBeastKinds();

/// A wolf that gallops its road and dies of any arrow.
Template WolfTemplate(const BeastKind& kind);

} // namespace Halvesk
