/*
 * On each frame of a homing arrow's flight, the arrow turns part of the way to its target and its
 * velocity is laid along the new heading. The owner keeps a target while it stays nearly ahead and
 * otherwise searches the horde again. A change of target goes out by remote call and the homing
 * flag by the stream, so that other clients can steer without searching.
 */
#include "archery/spells/dark/HomingController.h"

#include "archery/arrow/ArrowFlyController.h"
#include "archery/hits/BodyMarkers.h"
#include "archery/hits/HealthStateController.h"
#include "coop/gate/HordeController.h"
#include "enemies/identity/EnemyInfo.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {
namespace {

/// About 18 degrees.
constexpr float leastAlignment = 0.95f;
constexpr float MaxDistance = 25;
/// The share of the remaining turn that one frame makes.
constexpr float MaxValue = 0.6f;
constexpr int noTarget = -1;

} // namespace

void HomingController::SetIsHoming(bool homing) {
    isHoming = homing;
    homingEffect->SetActive(homing);
}

void HomingController::SetHomingTarget(Ref<HomingTarget> target) {
    // HomeArrow may come here on every frame, often with the same target or with none, and only a
    // change is worth a call.
    if (target != homingTarget) {
        homingTarget = target;
        Call<&HomingController::RPCSetHomingTarget>(To::Others, target ? target->ViewId() : noTarget);
    }
}

void HomingController::ResetElement() {
    homingTarget = nullptr;
    SetIsHoming(false);
}

void HomingController::DeclareCalls(RemoteCalls<HomingController>& calls) {
    calls.Add<&HomingController::RPCSetHomingTarget>("RPCSetHomingTarget", From::Owner);
}

void HomingController::Update() {
    if (isHoming && arrowFlyController->IsFired() && arrowFlyController->IsFlying) {
        HomeArrow();
    }
}

void HomingController::HomeArrow() {
    if (IsMine() && !IsTargetStillAvaiable()) {
        SetHomingTarget(GetHommingTarget());
    }
    // Without a target the arrow keeps its present rotation and velocity.
    if (!homingTarget) {
        return;
    }
    SceneObject& arrow = Object();
    // The arrow flies along its own X axis, but LookRotation points Z at the target. The quarter
    // turn about Y brings X onto that direction.
    const Quaternion wanted =
        LookRotation(homingTarget->Target()->Position() - arrow.Position(), arrow.Up()) * Euler(0, -90, 0);
    // For a wanted rotation that holds still, an error of 10 degrees becomes 4 after one frame and
    // 1.6 after two.
    arrow.SetRotation(Slerp(arrow.Rotation(), wanted, MaxValue));
    Vector3& velocity = arrowFlyController->arrowRigidbody->velocity;
    // Only the direction changes; the speed is kept.
    velocity = arrow.Right() * Length(velocity);
}

float HomingController::AlignmentWith(const Vector3& point) const {
    return Dot(Normalized(point - Object().Position()), Object().Right());
}

bool HomingController::IsTargetStillAvaiable() const {
    return homingTarget && AlignmentWith(homingTarget->Object().Position()) > leastAlignment;
}

Ref<HomingTarget> HomingController::GetHommingTarget() const {
    Ref<HomingTarget> best;
    // Starting from the limit shuts out enemies outside the cone. After that only a better
    // alignment wins: 0.98 replaces 0.96, and a later 0.97 is passed over.
    float bestAlignment = leastAlignment;
    for (const Ref<EnemyInfo>& enemy : HordeController::Instance()->horde) {
        const Ref<HomingTarget> target = enemy->Object().GetInParents<HomingTarget>();
        if (!target) {
            continue;
        }
        const float alignment = AlignmentWith(target->Target()->Position());
        if (alignment > bestAlignment && enemy->Get<HealthStateController>()->IsAlive() &&
            Distance(Object().Position(), enemy->Object().Position() + Axis::Up) < MaxDistance) {
            best = target;
            bestAlignment = alignment;
        }
    }
    return best;
}

void HomingController::RPCSetHomingTarget(int targetID) {
    const Ref<NetworkView> view = Network::FindView(targetID);
    // An ID without a view clears the target, and HomeArrow then leaves the arrow's course alone.
    homingTarget = view ? view->Get<HomingTarget>() : nullptr;
}

} // namespace Halvesk
