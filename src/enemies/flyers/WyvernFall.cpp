/*
 * Carries a flyer from its death to the ground and makes it ready for another life. One kind of
 * fall slides the whole flyer from forward flight into descent until its trigger meets terrain.
 * The other gives the bones to physics and drags them to a halt, or slowly turns the body if it
 * was frozen. Around these, an arrow is drawn to the nearest bone, a splash or dust marks the
 * landing, and live and dead models are swapped. Much of the state is one-shot flags, so the
 * resets must run between lives.
 */
#include "enemies/flyers/WyvernFall.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/flyers/FlyingEnemyControllers.h"
#include "enemies/movement/EnemyMovementController.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "environment/water/WaterInfo.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/system/Time.h"

#include <algorithm>
#include <limits>

namespace Halvesk {
namespace {

// Squared distances order the same way as real ones, which is enough for finding the nearest bone
// and needs no root.
float DistanceSquared(const Vector3& a, const Vector3& b) {
    const Vector3 between = b - a;
    return Dot(between, between);
}

} // namespace

void WyvernCrushController::TriggerEntered(Collider& other) {
    // WyvernFallController::StartFalling sets IsActive, so terrain touched in live flight does
    // nothing. After that crashPlayed lets one contact through per life, however many terrain
    // colliders overlap.
    if (IsActive && !crashPlayed && other.Object().Layer() == static_cast<int>(LayerType::terrain)) {
        crashPlayed = true;
        body->SetActive(false);
        OnWyvernCrush();
    }
}

void WyvernCrushController::ResetElement() {
    IsActive = false;
    crashPlayed = false;
    body->SetActive(true);
}

void WyvernFallController::Enabled() {
    FallController::Enabled();
    WhileEnabled(wyvernCrushController->OnWyvernCrush, &WyvernFallController::StopFalling);
}

void WyvernFallController::StartFalling() {
    wyvernAnimatorController->PlayDeadAnimation();
    IsFalling = true;
    wyvernCrushController->IsActive = true;
}

void WyvernFallController::StopFalling() {
    // A disabled component no longer falls, so ResetElement has to enable it again for the next
    // life.
    SetEnabled(false);
    IsFalling = false;
}

void WyvernFallController::ResetElement() {
    IsFalling = false;
    SetEnabled(true);
    currentFallingTime = 0;
    velocityOnWyvernDead = {};
}

void WyvernFallController::Update() {
    if (!IsFalling) {
        return;
    }
    const float delta = Time::Delta();
    // The clamp keeps share between 0 and 1, so the forward part fades to zero and never turns
    // backwards. timeToMaxSpeed must be above zero, as it divides below.
    currentFallingTime = std::clamp(currentFallingTime + delta, 0.0f, timeToMaxSpeed);
    const float share = currentFallingTime / timeToMaxSpeed;
    const float speed = enemyMovementController->Speed();
    // Holds the move for this frame, as delta is already in it. With share 0.25, speed 8,
    // downSpeedCoefficient 20 and delta 0.02, the flyer goes 0.12 forward and 0.1 down.
    velocityOnWyvernDead =
        wyvernParent->Forward() * ((1 - share) * speed * delta) + Axis::Down * (share * downSpeedCoefficient * delta);
    wyvernParent->SetPosition(wyvernParent->Position() + velocityOnWyvernDead);
}

void WyvernFallRagdollController::Awake() {
    RememberBoneDrags();
    EnableJoints(false);
}

// Must run before RememberBoneDrags, whose saved drags match these bodies by index. Colliders
// without the Ragdoll tag form the group that ChangeCollidersActiveStatus switches.
void WyvernFallRagdollController::CollectBodies() {
    boneRigidbodies = Object().GetAllInChildren<RigidBody>(Inactive::Include);
    animCollider.clear();
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>(Inactive::Include)) {
        if (!HasTag(collider->Object(), TagType::Ragdoll)) {
            animCollider.push_back(collider);
        }
    }
}

// Additional bodies are skipped when bones turn to physics, gain drag or are reset. EnableJoints
// and PushForward still reach them.
bool WyvernFallRagdollController::IsAdditional(const Ref<RigidBody>& body) const {
    return std::ranges::count(additionalHitColliders, body) > 0;
}

// Has to read the drags before a fall, because StopRagdollOvertime raises them and
// ResetBoneRigidbody writes these values back.
void WyvernFallRagdollController::RememberBoneDrags() {
    boneRigidbodiesDrags.clear();
    for (const Ref<RigidBody>& body : boneRigidbodies) {
        boneRigidbodiesDrags.emplace_back(body->drag, body->angularDrag);
    }
    // Our solver iterates for every body alike; it is tuned so that the wings hold at this.
    solverVelocityIterations = boneSolverVelocityIterations;
}

void WyvernFallRagdollController::EnableJoints(bool enabled) {
    // A bone has a body and a joint of its own only while the ragdoll is built; until then the flyer's root carries
    // its colliders.
    for (const Ref<RigidBody>& body : boneRigidbodies) {
        body->SetEnabled(enabled);
        if (const Ref<Joint> joint = body->Get<Joint>()) {
            joint->SetEnabled(enabled);
        }
    }
    areJointsRebuilt = enabled;
}

void WyvernFallRagdollController::RebuildJoints() {
    // The animation loop and both ways into the ragdoll come here, so the flag makes repeated
    // calls do nothing until EnableJoints(false).
    if (!areJointsRebuilt) {
        EnableJoints(true);
    }
}

void WyvernFallRagdollController::OnAnimationLoop(float) {
    RebuildJoints();
}

void WyvernFallRagdollController::StartFalling() {
    IsFalling = true;
    RebuildJoints();
    // A flyer that is already a ragdoll, for instance because it froze, stops here. Going on would
    // clear the bones' velocities and start a second slowStop.
    if (enabledRagdoll) {
        return;
    }
    enabledRagdoll = true;
    ActivateRigidbodiesPhysic();
    shouldRotate = true;
    ChangeCollidersActiveStatus(true);
    slowStop = StartRoutine(StopRagdollOvertime());
    // Stays off until ResetElement, which leaves the bones to physics.
    Animator->SetEnabled(false);
    if (!shouldFallDown) {
        PushForward();
    }
    ApllyFallingForce();
}

void WyvernFallRagdollController::EnableRagdollFreezed() {
    if (enabledRagdoll) {
        return;
    }
    enabledRagdoll = true;
    // Set before ActivateRigidbodiesPhysic, which copies it into freezeRotation. It also selects
    // the slow turn in FixedUpdate.
    isRotatingFreezed = true;
    RebuildJoints();
    ActivateRigidbodiesPhysic();
    ChangeCollidersActiveStatus(false);
    if (!shouldFallDown) {
        PushForward();
    }
}

void WyvernFallRagdollController::ActivateRigidbodiesPhysic() {
    for (const Ref<RigidBody>& body : boneRigidbodies) {
        if (IsAdditional(body)) {
            continue;
        }
        body->SetKinematic(false);
        body->useGravity = true;
        // Clears the motion left from before, so any push has to come after this call or it would
        // be lost.
        body->velocity = {};
        body->angularVelocity = {};
        body->Object().SetLayer(LayerType::ragdoll);
        body->freezeRotation = isRotatingFreezed;
    }
}

// Layers and raised drags stay as they are; ResetBoneRigidbody restores those.
void WyvernFallRagdollController::DeactivateRigibodiesPhisics() {
    for (const Ref<RigidBody>& body : boneRigidbodies) {
        if (IsAdditional(body)) {
            continue;
        }
        body->SetKinematic(true);
        body->useGravity = false;
        body->velocity = {};
        body->angularVelocity = {};
        body->freezeRotation = false;
    }
}

void WyvernFallRagdollController::ChangeCollidersActiveStatus(bool active) {
    for (const Ref<Collider>& collider : animCollider) {
        collider->SetEnabled(active);
    }
}

void WyvernFallRagdollController::PushForward() {
    const Vector3 push = mainObject->Forward() * forwardForceMultiplier;
    for (const Ref<RigidBody>& body : boneRigidbodies) {
        body->AddForce(push, ForceMode::Impulse);
    }
}

void WyvernFallRagdollController::ApllyFallingForce() {
    // One blow per life. Without bodies there is no nearest one to strike, and the flag stays
    // clear.
    if (AlreadyHit || boneRigidbodies.empty()) {
        return;
    }
    AlreadyHit = true;
    Ref<RigidBody> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<RigidBody>& body : boneRigidbodies) {
        const float distance = DistanceSquared(body->Object().Position(), Object().Position());
        if (distance < best) {
            best = distance;
            nearest = body;
        }
    }
    // Each client tumbles its own copy a little differently.
    Vector2 direction = AmbientRandom.InsideUnitCircle();
    // Scales the random point to length 1, so hitForceMultiplier alone sets the strength: (0.3,
    // 0.4) becomes (0.6, 0.8), and a multiplier of 10 gives a blow of (6, 8, 0). A point at the
    // centre has no direction and gives no blow, which avoids dividing by zero.
    direction = Length(direction) <= 1e-5f ? Vector2{} : direction / Length(direction);
    const Vector3 blow{direction.x * hitForceMultiplier, direction.y * hitForceMultiplier, 0};
    nearest->AddForce(blow, ForceMode::Impulse);
    nearest->AddTorque(blow, ForceMode::Impulse);
}

void WyvernFallRagdollController::FixedUpdate() {
    const float step = Time::Delta();
    if (hasRagdollStopped && shouldRotate && timer < timeToStopWyvernDeathEffect) {
        RotateBody(step);
        AdjustWingsRotationOvertime();
        timer += step;
    } else if (isRotatingFreezed) {
        // This turn has no time limit: it runs until StopFalling or ResetElement clears the flag,
        // while the growing timer slows it.
        FreezeRotationOvertime(step);
        timer += step;
    }
}

void WyvernFallRagdollController::RotateBody(float step) {
    // Multiplied on the right, the turn is about each body's own axes.
    const Quaternion turn = Euler(eulerAngleVelocity * step);
    for (const Ref<RigidBody>& body : rotationalBody) {
        body->Object().SetRotation(body->Object().Rotation() * turn);
    }
}

void WyvernFallRagdollController::AdjustWingsRotationOvertime() {
    if (timer <= minTime || timer >= maxTime) {
        return;
    }
    // The curve's angle is applied on top of the wing's current rotation, so it is a turn per
    // physics step and not a final pose.
    const float degrees = animationCurve.At(timer);
    for (const Ref<RigidBody>& wing : Wings) {
        SceneObject& object = wing->Object();
        object.SetRotation(AngleAxis(degrees, object.Right()) * object.Rotation());
    }
}

void WyvernFallRagdollController::FreezeRotationOvertime(float step) {
    // The turn shrinks as timer grows but does not reach zero. With 40 about x, a step of 0.02 and
    // a freezingSpeedMultiplier of 1, it is 0.8 at timer 0 and 0.2 at timer 3.
    eulerAngleVelocityFreezedActual = eulerAngleVelocityFreezed * step / (timer * freezingSpeedMultiplier + 1);
    mainObject->SetRotation(mainObject->Rotation() * Euler(eulerAngleVelocityFreezedActual));
}

Routine WyvernFallRagdollController::StopRagdollOvertime() {
    // Counts in ragdollStopStep, not in real seconds: the wait per round is stopRagdollDelay. The
    // extra drag grows each round and adds up. With timeToStopRagdoll 1, a step of 0.25 and
    // dragMultiplier 2, the rounds add 0.5, 1, 1.5 and 2, so a bone ends 5 above its first drag.
    for (float time = 0; time < timeToStopRagdoll;) {
        co_await Seconds(stopRagdollDelay);
        time += ragdollStopStep;
        const float extra = time / timeToStopRagdoll * dragMultiplier;
        for (const Ref<RigidBody>& body : boneRigidbodies) {
            if (!IsAdditional(body)) {
                body->drag += extra;
                body->angularDrag += extra;
            }
        }
    }
    // Pins the bodies where they lie, the additional ones included.
    for (const Ref<RigidBody>& body : boneRigidbodies) {
        body->SetKinematic(true);
        body->useGravity = false;
    }
}

// enabledRagdoll stays set, so a later StartFalling does not build the ragdoll again before
// ResetElement.
void WyvernFallRagdollController::StopFalling() {
    IsFalling = false;
    isRotatingFreezed = false;
    shouldRotate = false;
    DeactivateRigibodiesPhisics();
}

void WyvernFallRagdollController::ResetElement() {
    IsFalling = false;
    // Stopped before the bones are restored, or the routine would go on adding drag to the
    // restored values.
    slowStop.Stop();
    hasRagdollStopped = false;
    isRotatingFreezed = false;
    timer = 0;
    shouldFallDown = false;
    shouldRotate = false;
    enabledRagdoll = false;
    AlreadyHit = false;
    CanForceBeApplied = false;
    eulerAngleVelocity = {50, 0, 0};
    eulerAngleVelocityFreezed = {40, 0, 0};
    mainObject->SetLocalRotation({});
    ChangeCollidersActiveStatus(true);
    ResetBoneRigidbodies();
    EnableJoints(false);
    Animator->SetEnabled(true);
}

void WyvernFallRagdollController::ResetBoneRigidbodies() {
    if (boneRigidbodiesDrags.empty()) {
        return;
    }
    // Bodies and saved drags are paired by index; the double bound keeps to the shorter list if
    // their lengths differ.
    for (std::size_t index = 0; index < boneRigidbodies.size() && index < boneRigidbodiesDrags.size(); ++index) {
        if (!IsAdditional(boneRigidbodies[index])) {
            ResetBoneRigidbody(*boneRigidbodies[index], index);
        }
    }
}

void WyvernFallRagdollController::ResetBoneRigidbody(RigidBody& body, std::size_t index) {
    body.drag = boneRigidbodiesDrags[index].first;
    body.angularDrag = boneRigidbodiesDrags[index].second;
    body.Object().SetLayer(LayerType::bodyPart);
    body.useGravity = false;
    body.SetKinematic(true);
    body.freezeRotation = false;
}

void FrozenFlyerFall::Freeze() {
    // Only the fall of the chosen tier is active.
    if (ragdoll->Object().IsActive()) {
        ragdoll->EnableRagdollFreezed();
    }
    // The statue freezes whichever tier's fall is in use.
    statue->Freeze();
}

void WyvernAttacher::SetWyvernRagdoll(Ref<WyvernFallRagdollController> ragdoll) {
    wyvernRagdoll = ragdoll;
    SetEnabled(true);
}

void WyvernAttacher::ResetElement() {
    wyvernRagdoll = nullptr;
    nearestBone = nullptr;
    target = nullptr;
    step = 0;
}

void WyvernAttacher::Update() {
    if (!wyvernRagdoll) {
        return;
    }
    // Keeps searching each frame until a bone qualifies, then holds on to that one.
    if (!nearestBone) {
        SelectBoneToSnap();
    }
    if (target) {
        SnapOverTimeArrow();
    }
}

void WyvernAttacher::SelectBoneToSnap() {
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<RigidBody>& bone : wyvernRagdoll->BoneRigidbodies()) {
        if (std::ranges::count(wyvernRagdoll->AdditionalHitColliders(), bone) > 0) {
            continue;
        }
        const float distance = DistanceSquared(bone->Object().Position(), Object().Position());
        if (distance < best) {
            best = distance;
            nearestBone = bone;
        }
    }
    if (nearestBone) {
        target = nearestBone->Object();
        // Starts once per attachment, since Update comes here only while nearestBone is null.
        StartRoutine(StopSnapping());
    }
}

void WyvernAttacher::SnapOverTimeArrow() {
    step += attachingSpeed * Time::Delta();
    // Aims one unit short of the bone along the object's own right axis.
    const Vector3 goal = target->Position() - Object().Right();
    // Starts from the current position each frame while step grows, so the pull speeds up. With
    // attachingSpeed 2 and frames of 0.1 s, step is 0.2 and then 0.4, and a gap of 1 to a resting
    // goal shrinks to 0.8 and then 0.48.
    Object().SetPosition(Lerp(Object().Position(), goal, std::clamp(step, 0.0f, 1.0f)));
}

Routine WyvernAttacher::StopSnapping() {
    co_await Seconds(stopSnappingDelay);
    // Checked again after the wait, because ResetElement may have cleared it meanwhile. Once
    // parented, the object follows the bone without Update.
    if (target) {
        Object().SetParent(target.Get());
    }
    SetEnabled(false);
}

void WyvernFallEffect::Enabled() {
    WhileEnabled(healthStateController->OnDied, &WyvernFallEffect::EnableCollider);
}

void WyvernFallEffect::Disabled() {
    // The one effect per life is renewed here, so the component has to be disabled between lives.
    hasCollided = false;
    triggerCollider->SetEnabled(false);
}

void WyvernFallEffect::EnableCollider(Ref<HealthStateController>) {
    triggerCollider->SetEnabled(true);
}

void WyvernFallEffect::TriggerEntered(Collider& other) {
    // The trigger is switched on by the death, so contacts before it are ignored. Objects with
    // none of the tags below leave hasCollided clear, and a later contact can still count.
    if (hasCollided || !triggerCollider->IsEnabled()) {
        return;
    }
    if (HasTag(other.Object(), TagType::Water)) {
        const Ref<WaterInfo> water = other.Object().GetInParents<WaterInfo>();
        // Water without a WaterInfo above it counts as big.
        PlaySplashEffect(water ? water->WaterSize : WaterSize::Big);
        hasCollided = true;
    } else if (HasTag(other.Object(), TagType::Terrain) || HasTag(other.Object(), TagType::Ground)) {
        PlayDustEffect();
        hasCollided = true;
    }
}

void WyvernFallEffect::PlaySplashEffect(WaterSize waterSize) {
    const Template* splash = &waterSplashPrefab;
    switch (waterSize) {
    case WaterSize::Big: break;
    case WaterSize::Small: splash = &smallWaterSplashPrefab; break;
    // An unknown size is logged and still gets the big splash chosen above.
    default:
        Log::Error("{}", Format("Unhandled water size {0}, using default one", static_cast<int>(waterSize)));
        break;
    }
    // With no pool or no template set, the splash is left out.
    if (const Ref<PrefabPoolController> pool = PrefabPoolController::Instance(); pool && *splash) {
        pool->InstantiateFromPool(*splash, Object().Position(), {});
    }
}

void WyvernFallEffect::PlayDustEffect() {
    for (const Ref<ParticleSystem>& dust : dustParticlesList) {
        dust->Play();
    }
}

void WyvernRagdoll::EnableRagdollObjects() {
    wyvernAlive->SetActive(false);
    wyvernDead->SetActive(true);
}

void WyvernRagdoll::ResetWyvernObjects() {
    wyvernAlive->SetActive(true);
    wyvernDead->SetActive(false);
}

void RagdollEnabler::EnableRagdollObjects() {
    wyvernAlive->SetActive(false);
    wyvernDead->SetActive(true);
}

void RagdollEnabler::Awake() {
    // Before anything has moved it: the flyer first wakes as it leaves its pool.
    if (wyvernDead && !wyvernDead->Children().empty()) {
        const SceneObject& first = *wyvernDead->Children().front();
        // Local to the parent, so it holds wherever the flyer is later placed.
        firstPartPose = {first.LocalPosition(), first.LocalRotation()};
    }
}

void RagdollEnabler::ResetWyvernObjects() {
    wyvernAlive->SetActive(true);
    wyvernDead->SetActive(false);
    if (!wyvernDead->Children().empty()) {
        // Puts back the first part alone, undoing what the last fall did to its place within the
        // dead model.
        wyvernDead->Children().front()->SetLocalPose(firstPartPose);
    }
}

} // namespace Halvesk
