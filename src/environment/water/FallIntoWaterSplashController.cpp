/*
 * Makes the splashes of falling bodies and of walking feet. A death switches the body's trigger
 * on, the first suitable entry into water makes one splash and switches it off, and a reset
 * readies the body for its next use. For feet, a timed look at the waters present switches the
 * foot triggers on or off, these keep a flag for each foot, and the cues of the walk read that
 * flag.
 */
#include "environment/water/FallIntoWaterSplashController.h"

#include "archery/hits/HealthStateController.h"
#include "environment/water/WaterInfo.h"
#include "foundation/layers/TagType.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/system/Log.h"
#include "platform/system/Time.h"

namespace Halvesk {
namespace {

bool IsWater(const Collider& other) {
    return HasTag(other.Object(), TagType::Water);
}

} // namespace

bool FallIntoWaterSplashController::HasEnoughVelocity() const {
    if (!isDependentOnRigidbodyVelocity) {
        return true;
    }
    // A fall has a negative y, so the sign is turned: with a minimum of 3, a y velocity of -5
    // passes and -2 does not. Without a rigid body the answer is no.
    return rigidbody && -rigidbody->velocity.y > minRigidbodyVelocity;
}

void FallIntoWaterSplashController::Enabled() {
    if (healthStateController) {
        healthStateController->OnDied.Add(this, &FallIntoWaterSplashController::EnableCollider);
    }
}

void FallIntoWaterSplashController::Disabled() {
    if (healthStateController) {
        healthStateController->OnDied.Remove(this, &FallIntoWaterSplashController::EnableCollider);
    }
}

void FallIntoWaterSplashController::EnableCollider(Ref<HealthStateController> /*health*/) {
    SetColliderOn(true);
}

void FallIntoWaterSplashController::ResetElement() {
    // Both have to go back: a flag left set would block the splash of the next death, and a
    // trigger left on could let a living creature splash.
    isSplashAlreadyCreated = false;
    SetColliderOn(false);
}

void FallIntoWaterSplashController::SetColliderOn(bool isOn) {
    if (collider) {
        collider->SetEnabled(isOn);
    }
}

void FallIntoWaterSplashController::TriggerEntered(Collider& other) {
    // An entry that fails here leaves the trigger on and the flag clear, so a later one can still
    // splash.
    if (isSplashAlreadyCreated || !HasEnoughVelocity() || !IsWater(other)) {
        return;
    }
    const Ref<WaterInfo> water = other.Object().Get<WaterInfo>();
    const Ref<PrefabPoolController> pool = PrefabPoolController::Instance();
    if (!water || !pool) {
        return;
    }
    // Big is the default, so a size that is neither Small nor Big is logged and still makes a
    // splash.
    const Template* splash = &bigSplashPrefab;
    if (water->WaterSize == WaterSize::Small) {
        splash = &smallSplashPrefab;
    } else if (water->WaterSize != WaterSize::Big) {
        Log::Error("Not handled water size {0}, using default one", static_cast<int>(water->WaterSize));
    }
    pool->InstantiateFromPool(*splash, Object().Position(), Quaternion{});
    SetColliderOn(false);
    isSplashAlreadyCreated = true;
}

void IsInWaterDetector::TriggerEntered(Collider& other) {
    if (IsWater(other)) {
        isInWater = true;
    }
}

void IsInWaterDetector::TriggerExited(Collider& other) {
    if (IsWater(other)) {
        isInWater = false;
    }
}

bool WaterFeelerSwitch::IsNearWater(const Vector3& position) {
    // Each box is widened by Reach at its sides and by Height above and below. With an edge at x
    // 10 and a surface at y 2, a creature at x 13 and y 3 is near, but at x 15 it is not.
    for (const WaterInfo* water : WaterInfo::Present()) {
        const Bounds volume = water->Volume();
        if (position.x > volume.min.x - Reach && position.x < volume.max.x + Reach &&
            position.z > volume.min.z - Reach && position.z < volume.max.z + Reach &&
            position.y < volume.max.y + Height && position.y > volume.min.y - Height) {
            return true;
        }
    }
    return false;
}

void WaterFeelerSwitch::Enabled() {
    // Where it comes out of its pool.
    Look();
}

void WaterFeelerSwitch::Update() {
    untilLook -= Time::Delta();
    if (untilLook <= 0) {
        Look();
    }
}

void WaterFeelerSwitch::Look() {
    untilLook = LookInterval;
    const bool shouldBeOn = IsNearWater(Object().Position());
    // Triggers are touched only on a change. Since areOn begins as true, the feelers' triggers are
    // taken to be on at first, and a first look far from water switches them off.
    if (shouldBeOn == areOn) {
        return;
    }
    areOn = shouldBeOn;
    for (const Ref<IsInWaterDetector>& feeler : feelers) {
        if (!feeler) {
            continue;
        }
        if (const Ref<Collider> trigger = feeler->Object().Get<Collider>()) {
            trigger->SetEnabled(areOn);
        }
        // With its trigger off, a foot cannot be relied on to report leaving the water; a flag
        // left set would make it splash on dry ground.
        if (!areOn) {
            feeler->ResetElement();
        }
    }
}

void OnAnimationWaterSplashController::SplashAt(const Ref<IsInWaterDetector>& foot) const {
    const Ref<PrefabPoolController> pool = PrefabPoolController::Instance();
    if (foot && foot->IsInWater() && pool) {
        pool->InstantiateFromPool(splashPrefab, foot->Object().Position(), foot->Object().Rotation());
    }
}

} // namespace Halvesk
