/*
 * Answers collisions with colliders tagged as blood and ignores others. The first switches off the
 * light's object and plays the glass sound; that one and later ones also ring the metal.
 */
#include "environment/props/DestructibleLanternController.h"

#include "foundation/layers/TagType.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/rendering/Light.h"

namespace Halvesk {

void DestructibleLanternController::CollisionEntered(const Collision& collision) {
    if (!collision.collider || !HasTag(collision.collider->Object(), TagType::Blood)) {
        return;
    }
    if (!broken) {
        broken = true;
        // With the light goes whatever else its object shows: the flame.
        if (lightToBreak) {
            lightToBreak->Object().SetActive(false);
        }
        if (brokenGlassSound) {
            brokenGlassSound->Play();
        }
    }
    if (metalHitSound) {
        // A fresh pitch for each knock, set before playing so that this ring already uses it.
        metalHitSound->pitch = random.Range(MinMetalPitch, MaxMetalPitch);
        metalHitSound->Play();
    }
}

} // namespace Halvesk
