/*
 * Gives access to the Bullet backend through the engine's general physics interface.
 */
#pragma once

#include "platform/physics/PhysicsBackend.h"

#include <memory>

namespace Halvesk {

std::unique_ptr<PhysicsBackend> MakeBulletPhysics();

} // namespace Halvesk
