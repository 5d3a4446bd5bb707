/*
 * Keeps the joint in the physics simulation for as long as it is enabled.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsWorld.h"

namespace Halvesk {

void Joint::Enabled() {
    PhysicsWorld::Current().simulation.Add(*this);
}

void Joint::Disabled() {
    PhysicsWorld::Current().simulation.Remove(*this);
}

} // namespace Halvesk
