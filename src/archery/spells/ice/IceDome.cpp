/*
 * Scales the dome over a set run of frames, freezes and hides the axes that enter its trigger, and
 * turns its shards.
 */
#include "archery/spells/ice/IceDome.h"

#include "enemies/axes/AxeController.h"
#include "enemies/axes/AxeFreeze.h"
#include "platform/physics/Collider.h"

namespace Halvesk {
namespace {

/// In frames; also the share of the remaining way that a second would cover.
constexpr int shieldScaleDuration = 20;

} // namespace

Routine ScalerOverTime::ScaleSphereDown() {
    co_await Approach(minScale);
    // Approach only nears its goal, so the exact scale is set at the end.
    Object().SetLocalScale(minScale);
}

// Each frame covers a share of what is left. At 60 frames a second that is 20/60, a third, so
// growing to 15 starts with a step of 5.
Routine ScalerOverTime::Approach(float scale) {
    for (int currentDuration = shieldScaleDuration; currentDuration > 0; --currentDuration) {
        Object().SetLocalScale(Lerp(Object().LocalScale(), Vector3{scale}, Time::Delta() * shieldScaleDuration));
        co_await NextFrame();
    }
}

void IceShieldCollision::TriggerEntered(Collider& other) {
    const Ref<AxeController> axe = other.Get<AxeController>();
    if (!axe) {
        return;
    }
    if (const Ref<AxeFreeze> freeze = other.Get<AxeFreeze>()) {
        freeze->Freeze();
    }
    axe->DisableVisualsOnNetwork();
}

void IceShieldShards::LateUpdate() {
    const Quaternion facing = LookRotation(center->Forward());
    for (const Ref<SceneObject>& shard : shards) {
        shard->SetRotation(facing);
    }
}

} // namespace Halvesk
