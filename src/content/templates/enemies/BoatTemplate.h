#pragma once

#include "content/models/enemies/BoatModel.h"
#include "content/templates/enemies/HumanoidKind.h"
#include "enemies/spawning/WavesDataContainer.h"
#include "platform/scene/Template.h"

#include <memory>

namespace Halvesk {

/// How a boat follows its water route: on the bend of each route point's own curve, or on curved route parts.
enum class BoatSteering { Curve, RouteParts };

/// One row of data/enemies/boats.json, with its crew's waves.
struct BoatKind {
    HumanoidKind rules; ///< The type, gold and base health that it shares with the others.
    BoatLook look;
    BoatSteering steering = BoatSteering::Curve;
    float speed = 3;
    float unitHealth = 50;
    float fireDamage = 1;
    float iceDamage = 1;
    float normalDamage = 1;
    EnemyPoolType captain{};
    std::shared_ptr<WavesDataContainer> crew;
};

std::vector<BoatKind> LoadBoatKinds();

/// A landing boat that sails to a harbour of its kind, lands its crew and captain, and sails on, or burns and sinks.
Template BoatTemplate(const BoatKind& kind);

} // namespace Halvesk
