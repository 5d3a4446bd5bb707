/*
 * The flame sits on the arrow's head from the moment it attaches, with timers to mute the ignition
 * sound and to put the fire out. A strike on an enemy moves it over and starts Burn, which sets
 * the flags for growing and shrinking while Update does the scaling frame by frame. Shrinking to
 * nothing ends the spell, and Reset restores the scale, volume and flags for the next use.
 */
#include "archery/spells/fire/FireArrow.h"

#include "archery/hits/BodyMarkers.h"
#include "archery/hits/EnemyGetHitController.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {
namespace {

constexpr float ArrowHeadOffset = 1.4f;
constexpr float secondsBetweenTicks = 1;

} // namespace

// Growing and muting change both values, so the originals are kept here for Reset.
void FireArrow::Awake() {
    initialScale = Object().LocalScale();
    ignitionVolume = putOnFireSound->volume;
}

void FireArrow::Update() {
    // Flames rise, whichever way the arrow lies.
    spellParticleSystem->Object().SetRotation({});
    if (isGrowingFire) {
        Object().SetLocalScale(Object().LocalScale() + Vector3{putOnFireGrownScale * Time::Delta()});
    }
    if (isShrinkingFire) {
        Shrink();
    }
    if (isMutingPutOnFireSound) {
        putOnFireSound->volume = std::max(putOnFireSound->volume - putOnFireSoundMuteSpeed * Time::Delta(), 0.0f);
    }
}

void FireArrow::Attach() {
    // The offset is in the arrow's own space, 1.4 along the axis that it flies on.
    Object().SetPose(arrowObject->WorldPose() * Pose{Axis::Right * ArrowHeadOffset});
    ClingTo(*arrowObject, *arrowObject);
    putOnFireSound->Play();
    spellParticleSystem->Play();
    fireArrowOnFireSound->Play();
    StartRoutine(MuteIgnitionInTime());
    StartRoutine(ExtinguishInTime());
}

void FireArrow::Strike(const Collision& collision) {
    if (const Ref<EnemyGetHitController> enemy = collision.object->GetInParents<EnemyGetHitController>()) {
        StartRoutine(Burn(enemy));
    } else {
        ClingTo(*arrowObject, *arrowObject);
    }
    DestroyAfterLifetime();
}

void FireArrow::Reset() {
    fireArrowOnFireSound->Stop();
    isGrowingFire = false;
    isShrinkingFire = false;
    isMutingPutOnFireSound = false;
    Object().SetParent(nullptr);
    Object().SetLocalScale(initialScale);
    // If Reset comes before Awake there is no stored volume yet, and the present one stays.
    putOnFireSound->volume = ignitionVolume.value_or(putOnFireSound->volume);
}

// The place is what the flame moves with, and the carrier is the pooled object that takes it as a
// child. On the arrow they are the same; on an enemy the place is its attach point, which may be a
// separate object.
void FireArrow::ClingTo(SceneObject& place, SceneObject& carrier) {
    Object().SetParent(&place);
    carrier.Get<PhotonPrefabPoolElement>()->AddChild(Get<PhotonPrefabPoolElement>());
}

void FireArrow::Shrink() {
    const Vector3 scale = Object().LocalScale() - Vector3{putOnFireShrinkedScale * Time::Delta()};
    // A step that would reach zero or pass below it ends the flame instead of giving it a negative
    // scale. At 0.02 with a step of 0.03, the fire goes out.
    if (scale.x > 0) {
        Object().SetLocalScale(scale);
        return;
    }
    putOnFireSound->Stop();
    Extinguish();
    DestroyIfMine();
}

void FireArrow::Extinguish() {
    spellParticleSystem->Stop();
    fireArrowOnFireSound->Stop();
}

Routine FireArrow::ExtinguishInTime() {
    co_await Seconds(timeOfArrowBurningInSeconds);
    Extinguish();
}

Routine FireArrow::MuteIgnitionInTime() {
    co_await Seconds(timeOfPutOnFireSound);
    isMutingPutOnFireSound = true;
}

Routine FireArrow::Burn(Ref<EnemyGetHitController> enemy) {
    Object().SetParent(nullptr);
    // An enemy without an attach point still burns, but the flame stays where it left the arrow.
    if (const Ref<FireArrowAttachPoint> point = enemy->Object().GetInChildren<FireArrowAttachPoint>()) {
        ClingTo(point->Object(), enemy->Object());
    }
    isGrowingFire = true;
    fireArrowHitSound->Play();

    SimpleHitInfo hit = AreaHit(periodicDamage);
    // With the default of 4 periods the hits come at 1, 2, 3 and 4 seconds, 25 each and 100 in
    // all. The flame grows until the first and shrinks after the last.
    for (int currentDamagePeriods = 0; currentDamagePeriods < damagePeriods; ++currentDamagePeriods) {
        co_await Seconds(secondsBetweenTicks);
        isGrowingFire = false;
        // Growing and shrinking do not depend on ownership, but only the owner deals the damage.
        if (IsMine()) {
            enemy->GetHit(hit);
        }
    }
    isShrinkingFire = true;
}

} // namespace Halvesk
