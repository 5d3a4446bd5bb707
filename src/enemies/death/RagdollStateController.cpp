/*
 * Records the starting state of a ragdoll's bones and writes it back when the component is
 * disabled, so that a reused ragdoll starts from the same pose. The record is taken at the first
 * enabling, before the push, and later ones reuse it.
 */
#include "enemies/death/RagdollStateController.h"

#include "platform/physics/RigidBody.h"

namespace Halvesk {

void RagdollStateController::Enabled() {
    // With no body on the body-part layer the list stays empty, and the search runs again at each
    // enabling.
    if (bones.empty()) {
        Initialize();
    }
    inertiaRigidbody->AddForce(Object().Forward() * inertiaForce, ForceMode::Impulse);
}

void RagdollStateController::Initialize() {
    for (const Ref<RigidBody>& body : Object().GetAllInChildren<RigidBody>()) {
        if (body->Object().Layer() == static_cast<int>(LayerType::bodyPart)) {
            bones.push_back(GetDefaultValues(*body));
        }
    }
}

RagdollStateController::Bone RagdollStateController::GetDefaultValues(RigidBody& body) {
    const SceneObject& bone = body.Object();
    return {.body = body,
            .defaultBody = {.isKinematic = body.IsKinematic(),
                            .useGravity = body.useGravity,
                            .velocity = body.velocity,
                            .angularVelocity = body.angularVelocity,
                            .layer = bone.Layer(),
                            .freezeRotation = body.freezeRotation,
                            .drag = body.drag,
                            .angularDrag = body.angularDrag},
            .defaultTransform = {bone.LocalPosition(), bone.LocalRotation()}};
}

void RagdollStateController::SetDefaultValues() {
    for (const auto& [body, settings, transform] : bones) {
        body->SetKinematic(settings.isKinematic);
        body->useGravity = settings.useGravity;
        body->velocity = settings.velocity;
        body->angularVelocity = settings.angularVelocity;
        body->freezeRotation = settings.freezeRotation;
        body->drag = settings.drag;
        body->angularDrag = settings.angularDrag;
        // The pose is local, so the bones go back into place relative to their parents wherever
        // the ragdoll now stands.
        body->Object().SetLocalPose({transform.position, transform.rotation});
    }
}

} // namespace Halvesk
