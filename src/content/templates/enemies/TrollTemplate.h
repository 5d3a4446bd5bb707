#pragma once

#include "content/templates/enemies/HumanoidKind.h"
#include "platform/scene/Template.h"

namespace Halvesk {

/// A troll that may leave its road to smash a platform.
Template TrollTemplate(const HumanoidKind& kind);
/// The giant that stops in throw zones to hurl boulders at the platforms.
Template GiantTrollTemplate(const HumanoidKind& kind);
/// The boulder in flight, which every client makes for itself.
Template GiantTrollRockTemplate();

} // namespace Halvesk
