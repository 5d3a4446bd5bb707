/*
 * Lets only collisions from the arrow layer through, makes the arrow a child of the dummy so that
 * it follows its movements, then passes the blow to the receiver as an impulse at the first
 * contact point.
 */
#include "environment/props/DummyArrowInteraction.h"

#include "foundation/layers/LayerManager.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {

void DummyArrowInteraction::CollisionEntered(const Collision& collision) {
    if (collision.object->Layer() != LayerManager::GetLayerIntByEnum(LayerType::arrow)) {
        return;
    }
    collision.body->interpolates = false;
    collision.object->SetParent(&Object());
    if (forceReceiver) {
        forceReceiver->AddForceAt(collision.relativeVelocity, collision.FirstPoint().point, ForceMode::Impulse);
    }
}

} // namespace Halvesk
