#pragma once

#include "content/templates/enemies/FlyerTemplate.h"

namespace Halvesk {

/// One row of data/enemies/dragons.json: a flyer's rules and look, and whether it is undead.
struct DragonKind {
    FlyerKind flyer;
    bool isUndead = false;
};

std::vector<DragonKind> LoadDragonKinds();

/// A dragon that flies its route past the platforms and the gate, burning both, and flies off when it dies.
Template DragonTemplate(const DragonKind& kind);

} // namespace Halvesk
