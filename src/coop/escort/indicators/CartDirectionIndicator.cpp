/*
 * Sends pooled arrows along the road's spline while the cart runs. The spawner listens for the
 * cart's start and grounding and repeats bursts in between; from then on each arrow moves itself
 * every frame, follows the ground and handles its own opacity. An arrow returns to the pool at the
 * end of the spline, or once it has faded out after touching the current stage's gate. ApplyAlpha
 * builds on the colour that SetReferences reads from the material, so SetReferences has to run
 * before Initialize.
 */
#include "coop/escort/indicators/CartDirectionIndicator.h"

#include "coop/escort/CartController.h"
#include "coop/escort/PayloadGate.h"
#include "coop/escort/PayloadStageController.h"
#include "enemies/curves/Spline.h"
#include "enemies/curves/SplineCreator.h"
#include "foundation/layers/LayerType.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/animation/NameHash.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void CartDirectionIndicatorsSpawner::Awake() {
    CartController::OnCartStart.AddWhile(cartEvents.Watch(), this, &CartDirectionIndicatorsSpawner::StartSpawning);
    CartController::OnCartGrounded.AddWhile(cartEvents.Watch(), this, &CartDirectionIndicatorsSpawner::StopSpawning);
}

void CartDirectionIndicatorsSpawner::Destroyed() {
    cartEvents.End();
}

void CartDirectionIndicatorsSpawner::StartSpawning() {
    const Ref<CartController> cart = CartController::Instance();
    if (!cart || spawningFrequencyHz <= 0) {
        return;
    }
    cartBehaviour = cart->CartBehaviour();
    // Ends a series left from an earlier start, so that two starts in a row do not double the
    // bursts.
    spawning.Stop();
    SpawnVizualizer();
    // The guard above rules out a division by zero. At 0.5 Hz the interval is 2 seconds, and since
    // the repetition waits one interval first, the burst above covers the moment of the start.
    const float interval = 1 / spawningFrequencyHz;
    spawning = CallRepeatedly(interval, interval, [this] { SpawnVizualizer(); });
}

void CartDirectionIndicatorsSpawner::StopSpawning() {
    spawning.Stop();
}

void CartDirectionIndicatorsSpawner::SpawnVizualizer() {
    // A growth of nothing would never reach the largest opacity.
    if (!cartBehaviour || alphaGrowth <= 0) {
        return;
    }
    currentAlpha = alphaGrowth;
    currentDistance = Clamp(cartBehaviour->ReachedDistance(), 0, splineCreator->Spline.Length());
    // With a growth of 0.25, a maximum of 1 and a spacing of 6, a cart at 10 gets four arrows:
    // 0.25 at 10, 0.5 at 16, 0.75 at 22 and 1 at 28. The road's end is not checked here; Update
    // returns an arrow that lies beyond it.
    while (currentAlpha <= maxAlpha) {
        SpawnIndicator();
        currentDistance += distanceBetweenIndicators;
        currentAlpha += alphaGrowth;
    }
}

void CartDirectionIndicatorsSpawner::SpawnIndicator() {
    cartDirectionIndicator = PrefabPoolController::Instance()->InstantiateFromPool(indicatorPrefab);
    cartDirectionIndicator->Get<CartDirectionIndicator>()->Initialize(currentAlpha, &splineCreator->Spline,
                                                                      currentDistance);
}

void CartDirectionIndicator::Awake() {
    materialColorID = HashOfName(colorPropertyName);
    terrainLayerMask = LayerMask::Of(LayerType::terrain);
}

void CartDirectionIndicator::SetReferences() {
    materialPropertyBlock = {};
    renderer->Properties() = materialPropertyBlock;
    defaultColor = renderer->GetMaterial()->color;
    currentColor = defaultColor;
}

// Starts invisible and already in place, so a reused arrow does not show its last opacity or
// position. The spline is kept as a plain pointer and must outlive the arrow's flight.
void CartDirectionIndicator::Initialize(float newTargetAlpha, const Spline* newSpline, float distance) {
    spline = newSpline;
    currentDistance = distance;
    targetAlpha = newTargetAlpha;
    currentAlpha = 0;
    ApplyAlpha(currentAlpha);
    position = spline->GetPointAtDistance(currentDistance);
    UpdateTransform();
    isAppearing = true;
}

void CartDirectionIndicator::Update() {
    // No spline means the arrow is not in flight: it was never initialized or has gone back to the
    // pool.
    if (!spline) {
        return;
    }
    currentDistance += speed * Time::Delta();
    if (currentDistance > spline->Length()) {
        ReturnToPool();
        return;
    }
    UpdateTransform();
    if (isVanishing) {
        UpdateVanishing();
    } else if (isAppearing) {
        UpdateAppearing();
    }
}

void CartDirectionIndicator::UpdateTransform() {
    position = spline->GetPointAtDistance(currentDistance);
    // The ray starts 5 above the spline point and is 10 long, so it finds terrain up to 5 above or
    // 5 below the road. On a miss the arrow keeps the spline's own height.
    raycastHit = Physics::Raycast(position + raycastOriginOffset, raycastDirection, rayMaxDistance, terrainLayerMask,
                                  Triggers::Ignore);
    if (raycastHit) {
        position.y = raycastHit->point.y + heightAboveTerrain;
    }
    forward = spline->GetForwardAtDistance(currentDistance);
    rotation = LookRotation(forward);
    Object().SetPose({position, rotation});
}

void CartDirectionIndicator::UpdateAppearing() {
    currentAlpha += appearingSpeed * Time::Delta();
    // Stops exactly on the target, so a long frame cannot overshoot it. A target of 0.75 at 1.5
    // per second takes half a second.
    if (currentAlpha >= targetAlpha) {
        currentAlpha = targetAlpha;
        isAppearing = false;
    }
    ApplyAlpha(currentAlpha);
}

void CartDirectionIndicator::UpdateVanishing() {
    currentAlpha -= vanishingSpeed * Time::Delta();
    if (currentAlpha <= 0) {
        ReturnToPool();
        return;
    }
    ApplyAlpha(currentAlpha);
}

void CartDirectionIndicator::TriggerEntered(Collider& other) {
    gate = other.Object().Get<PayloadGate>();
    const Ref<PayloadStageController> stages = PayloadStageController::Instance();
    const PayloadStage* stage = stages ? stages->CurrentStage() : nullptr;
    // Gates of other stages are passed without effect. Fading out starts from the opacity reached
    // so far, even if the arrow was still appearing.
    if (gate && stage && stage->Gate().Get() == gate.Get()) {
        isVanishing = true;
        isAppearing = false;
    }
}

void CartDirectionIndicator::ApplyAlpha(float alpha) {
    currentColor = defaultColor;
    currentColor.a = alpha;
    materialPropertyBlock.color = currentColor;
    renderer->Properties() = materialPropertyBlock;
}

void CartDirectionIndicator::ReturnToPool() {
    // Cleared first, so that Update leaves the arrow alone until the next Initialize.
    spline = nullptr;
    if (const Ref<PrefabPoolController> pool = PrefabPoolController::Instance()) {
        pool->DestroyPoolElement(Object());
    } else {
        Object().SetActive(false);
    }
}

void CartDirectionIndicator::ResetElement() {
    materialPropertyBlock.color = defaultColor;
    renderer->Properties() = materialPropertyBlock;
    // Initialize does not clear this flag. Left set, it would send a reused arrow straight back to
    // the pool, as its opacity starts at 0.
    isVanishing = false;
    isAppearing = false;
    currentAlpha = 0;
    currentColor = defaultColor;
}

} // namespace Halvesk
