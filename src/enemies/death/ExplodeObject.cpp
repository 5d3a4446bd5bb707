/*
 * Replaces a whole object with flying fragments, or just emits particles when IsLightweight holds.
 * The first time it is enabled it records its place and each fragment's outward direction; Explode
 * then uses both, and later enabling only puts the object back. The recorded forces match the list
 * of renderers by index, so that list must not change afterwards.
 */
#include "enemies/death/ExplodeObject.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"

#include <utility>

namespace Halvesk {

void ExplodeObject::Explode(const Vector3& additionalForceVector) {
    if (IsLightweight()) {
        quest1Particles->Emit(Q1ParticlesAmount);
        for (const Ref<ParticleSystem>& particles : additionalParticles) {
            particles->Emit(Q1AdditionalParticlesAmount);
        }
        // On this path the whole mesh stays visible and no fragments are activated.
        return;
    }

    if (const Ref<MeshRenderer> whole = gameObjectToDestroy->Get<MeshRenderer>()) {
        whole->SetEnabled(false);
    }
    RestorePosition();
    objectToActivate->SetActive(true);
    StartRoutine(HideFragmentsLater());
    LaunchFragments(additionalForceVector);
}

void ExplodeObject::Awake() {
    if (IsMobileQuality() && quest1Particles) {
        const auto systems = quest1Particles->Object().GetAllInChildren<ParticleSystem>();
        additionalParticles.insert(additionalParticles.end(), systems.begin(), systems.end());
    }
}

void ExplodeObject::Enabled() {
    // `exchange` returns the old flag, so measuring happens once and the forces are not appended a
    // second time.
    if (std::exchange(hasSetInitialPosition, true)) {
        RestorePosition();
    } else {
        initialPosition = Object().LocalPosition();
        MeasureFragments();
    }
}

void ExplodeObject::MeasureFragments() {
    Vector3 centroid{};
    for (const Ref<MeshRenderer>& fragment : listOfAllRenderers) {
        // Dividing each centre by the count as it is added gives the average, and an empty list
        // divides nothing.
        centroid += fragment->WorldBounds().Center() / static_cast<float>(listOfAllRenderers.size());
    }
    for (const Ref<MeshRenderer>& fragment : listOfAllRenderers) {
        const Vector3 outwards = Normalized(fragment->WorldBounds().Center() - centroid);
        // Stored in local space with length `force`, and turned back to world space at launch, so
        // the burst follows any rotation since.
        listOfFragmentForces.push_back(Object().InverseTransformDirection(outwards) * force);
    }
}

void ExplodeObject::RestorePosition() {
    if (initialPosition != Vector3{}) {
        Object().SetLocalPosition(initialPosition);
    }
}

bool ExplodeObject::IsLightweight() const {
    // All four conditions must hold; without the particles set, even a weak headset gets the
    // fragments.
    return quest1Particles && IsMobileQuality() && GameInfoCore::HeadsetQualityType == HeadsetQualityType::LowQuality &&
           RoomPropertiesController::GetGameType() == GameType::Payload;
}

void ExplodeObject::LaunchFragments(const Vector3& additionalForceVector) {
    for (std::size_t i = 0; i < listOfAllRenderers.size(); ++i) {
        // A piece without a body stays where it is.
        const Ref<RigidBody> found = listOfAllRenderers[i]->Get<RigidBody>();
        if (!found) {
            continue;
        }
        RigidBody& body = *found;
        // A mass of 2 with a coefficient of 4 allows a spin of -0.5 to 0.5 about each axis, so
        // heavier pieces may spin faster.
        const float spin = body.mass / angularVelocityCoeff;
        // The velocity is replaced, not added to. At a force of 3 the outward part has length 3,
        // while the additional vector is multiplied by 9.
        body.velocity = Object().TransformDirection(listOfFragmentForces[i]) + additionalForceVector * (force * force);
        body.angularVelocity = {Random.Range(-spin, spin), Random.Range(-spin, spin), Random.Range(-spin, spin)};
        body.useGravity = true;
    }
}

Routine ExplodeObject::HideFragmentsLater() {
    co_await Seconds(secondsToDestroyYourselfAfterExplosion);
    objectToActivate->SetActive(false);
}

} // namespace Halvesk
