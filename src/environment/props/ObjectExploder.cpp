/*
 * Bursts props and decides what sets them off. The arrow and collision triggers check that the
 * prop is still whole, work out a push and call its virtual Explode, which handles sound, pieces
 * and the exploded flag. The mesh-breaking kind then also enables a forcer component, whose
 * enabling breaks the mesh.
 */
#include "environment/props/ObjectExploder.h"

#include "archery/arrow/ArrowFlyController.h"
#include "enemies/death/ExplodeObject.h"
#include "foundation/layers/LayerManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshExplosion.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void ObjectExploder::Explode(const Vector3& additionalForceVector) {
    if (objectWithExplosionSound) {
        // Detached first, so that destroying the prop does not take the sound with it; the delayed
        // destroy then cleans it up.
        objectWithExplosionSound->SetParent(nullptr);
        objectWithExplosionSound->Destroy(timeToDestroyAudioObject);
        if (const Ref<AudioSource> sound = objectWithExplosionSound->Get<AudioSource>()) {
            sound->Play();
        }
    }
    if (explode) {
        // The whole is gone: nothing may strike it any more.
        if (explode->gameObjectToDestroy) {
            for (const Ref<Collider>& solid : explode->gameObjectToDestroy->GetAll<Collider>()) {
                solid->SetEnabled(false);
            }
        }
        explode->Explode(additionalForceVector);
    }
    // The base sets this flag but does not test it; the triggers and the mesh-breaking override do
    // so before they get here.
    wasExploded = true;
}

void ExplosionForcer::Enabled() {
    // A hidden or missing mesh throws no pieces.
    if (const Ref<MeshRenderer> renderer = Object().Get<MeshRenderer>(); renderer && renderer->IsEnabled()) {
        ExplodeMesh(*renderer, {.speed = 2.5f, .layer = LayerManager::GetLayerIntByEnum(LayerType::ragdoll)});
    }
}

void MeshBreakingExploder::Explode(const Vector3& additionalForceVector) {
    // Must come before the base call, which sets the very flag tested here.
    if (WasExploded()) {
        return;
    }
    ObjectExploder::Explode(additionalForceVector);
    // Nothing is left of it to hold, strike or throw.
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
        collider->SetEnabled(false);
    }
    if (const Ref<RigidBody> body = Object().Get<RigidBody>()) {
        // A kinematic body no longer answers to forces or gravity, so the emptied prop stays where
        // it burst.
        body->SetKinematic(true);
    }
    if (explosionForcer) {
        // Enabling is what triggers the break, so the forcer has to be disabled until now.
        explosionForcer->SetEnabled(true);
    }
}

void OnArrowHitExploder::TriggerEntered(Collider& other) {
    const Ref<ArrowFlyController> arrow = other.Object().Get<ArrowFlyController>();
    if (!arrow || !exploder || exploder->WasExploded()) {
        return;
    }
    const Ref<RigidBody> body = arrow->Object().Get<RigidBody>();
    // Only an arrow whose body is still driven by physics counts; one with a kinematic body sets
    // nothing off.
    if (!body || body->IsKinematic()) {
        return;
    }
    arrow->Object().SetParent(nullptr);
    if (inheritForceFromArrow) {
        // The arrow's local right axis serves as its flight direction. It has unit length, so the
        // multiplier alone sets the strength, whatever the arrow's speed. Without inheritance the
        // vector set beforehand is passed on.
        additionalforceVector =
            Normalized(arrow->Object().TransformDirection(Axis::Right)) * forceFromArrowInheritanceMultiplier;
    }
    exploder->Explode(additionalforceVector);
}

void OnCollisionExploder::Awake() {
    if (explosionSoundSource && !explosionSounds.empty()) {
        // Drawn once on waking, so the clip is already in place when the burst plays it.
        explosionSoundSource->clip =
            explosionSounds[static_cast<std::size_t>(random.Range(0, static_cast<int>(explosionSounds.size())))];
    }
}

void OnCollisionExploder::CollisionEntered(const Collision& collision) {
    if (!exploder || exploder->WasExploded() || Length(collision.impulse) <= collisionForceRequiredToExplosion) {
        return;
    }
    if (inheritForceCollision) {
        const Ref<RigidBody> own = Object().Get<RigidBody>();
        // For example, a relative velocity of 3 along x, an own velocity of 1 along x and a
        // multiplier of 2 give a push of 4 along x. A prop without a body counts as still.
        additionalforceVector =
            (collision.relativeVelocity - (own ? own->velocity : Vector3{})) * forceFromCollisionInheritanceMultiplier;
    }
    exploder->Explode(additionalforceVector);
}

} // namespace Halvesk
