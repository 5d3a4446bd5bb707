/*
 * The owner's impact on fit ground sets a flag that lays the trap and turns on its trigger, and
 * the stream carries the place and the flag to the other clients. A living enemy in the trigger
 * makes the trap spring: the owner's area hit is dealt, and a remote call names those it should
 * kill. Each client then plays the hand by itself, up and down along two curves, with the named
 * enemies moving along on the way down. `dragEvaluation` is shared by these routines, and the end
 * of the downward drag removes the trap.
 */
#include "archery/spells/dark/DarkTrap.h"

#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/HealthStateController.h"
#include "archery/spells/EnemiesWithin.h"
#include "enemies/identity/EnemyInfo.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {
namespace {

constexpr float groundOffset = 0.1f;
constexpr int noEnemy = -1;

// Null when the view is gone or has no health, so callers must check the result.
Ref<SceneObject> EnemyWithViewId(int viewId) {
    const Ref<NetworkView> view = Network::FindView(viewId);
    return view && view->Get<HealthStateController>() ? &view->Object() : nullptr;
}

} // namespace

void DarkTrap::DeclareCalls(RemoteCalls<DarkTrap>& calls) {
    calls.Add<&DarkTrap::AnimateTrapRPC>("AnimateTrapRPC", From::Owner);
}

// The place goes before the flag because SetShouldPlaceTrap shows the trap at `trapPosition` as
// soon as the flag turns true.
void DarkTrap::Exchange(Stream& stream) {
    stream.Value(trapPosition, this, &DarkTrap::SetTrapPosition);
    stream.Value(trapUp, this, &DarkTrap::SetTrapUp);
    stream.Value(shouldPlaceTrap, this, &DarkTrap::SetShouldPlaceTrap);
}

void DarkTrap::TriggerEntered(Collider& other) {
    const Ref<HealthStateController> health = other.Object().GetInParents<HealthStateController>();
    // The flag also means that the trap is armed. Spring clears it, so a second enemy entering
    // afterwards does not set the trap off again.
    if (shouldPlaceTrap && health && health->IsAlive()) {
        Spring();
    }
}

void DarkTrap::Attach() {
    if (IsMine()) {
        // The handle is kept so that Spring can stop this countdown.
        destroyCoroutine = DestroyAfterLifetime();
    }
}

void DarkTrap::Strike(const Collision& collision) {
    const Ref<EnemyInfo> enemy = collision.object->GetInParents<EnemyInfo>();
    const ContactPoint& contact = collision.FirstPoint();
    // A flying enemy, or ground at 45 degrees or steeper with the default limit, leaves the trap
    // unlaid, and the lifetime begun in Attach goes on running.
    if (!IsMine() || (enemy && enemy->IsFlying()) || Angle(contact.normal, Axis::Up) >= maxHitAngle) {
        return;
    }
    // This must be stored before the flag is set, since setting it runs PlaceTrap at once, which
    // looks for the ground below this point.
    collisionPoint = contact.point;
    SetShouldPlaceTrap(true);
}

void DarkTrap::Reset() {
    dragParent->SetLocalPosition({});
    handRenderer->OwnMaterial().color.a = 0;
    dragEvaluation = 0;
    cachedEnemies.clear();
    shouldPlaceTrap = false;
    // Grasp takes a zero position to mean that the place is not yet known, so a trap that is used
    // again has to return to it.
    SetTrapPosition({});
    SetTrapUp(Axis::Up);
    damageCollider->SetEnabled(false);
}

void DarkTrap::SetTrapPosition(const Vector3& position) {
    trapPosition = position;
    Object().SetPosition(position);
}

void DarkTrap::SetTrapUp(const Vector3& up) {
    trapUp = up;
    Object().SetRotation(FromToRotation(Axis::Up, up));
}

void DarkTrap::SetShouldPlaceTrap(bool shouldPlace) {
    // Only the change from false to true lays the trap; a repeated true does nothing more.
    if (shouldPlace && !shouldPlaceTrap) {
        PlaceTrap();
    }
    shouldPlaceTrap = shouldPlace;
}

void DarkTrap::PlaceTrap() {
    if (IsMine()) {
        // The owner has to find the ground first, because ShowAt below uses the position that this
        // sets. Other clients use the position they have been sent.
        SetSpellAtSpace();
        EnableMine();
    }
    ShowAt(trapPosition);
}

void DarkTrap::SetSpellAtSpace() {
    const ContactPoint ground = GroundBelow(collisionPoint, groundHitLayerMask, groundOffset);
    SetTrapPosition(ground.point);
    SetTrapUp(ground.normal);
}

void DarkTrap::EnableMine() {
    damageCollider->SetEnabled(true);
}

void DarkTrap::Spring() {
    SimpleHitInfo hit = AreaHit(abilityData->damage);
    std::vector<int> doomed;
    for (const Ref<EnemyGetHitController>& enemy : EnemiesWithin(trapPosition, abilityData->spellRadius, enemyLayer)) {
        const HealthStateController& health = *enemy->healthStateController;
        // Those about to die are picked before the hit, while their health is still untouched.
        // With a damage of 50, an enemy at 40 is listed and one at 60 is not.
        if (health.IsAlive() && health.CurrentHealthPoints() <= hit.Damage) {
            doomed.push_back(health.ViewId());
        }
        enemy->GetHit(hit);
    }
    damageCollider->SetEnabled(false);
    // Without this the lifetime could remove the trap while the hand is still moving. From here on
    // DragDownCoroutine ends it.
    destroyCoroutine.Stop();
    shouldPlaceTrap = false;
    // The hand rises by the first of the doomed, or at the trap itself when there is none.
    Call<&DarkTrap::AnimateTrapRPC>(To::All, doomed, doomed.empty() ? noEnemy : doomed.front());
}

void DarkTrap::AnimateTrapRPC(std::vector<int> enemiesId, int offsetEnemyID) {
    CacheEnemies(enemiesId);
    StartRoutine(Grasp(offsetEnemyID));
}

void DarkTrap::CacheEnemies(const std::vector<int>& enemiesId) {
    for (const int id : enemiesId) {
        if (const Ref<SceneObject> enemy = EnemyWithViewId(id)) {
            cachedEnemies.push_back(enemy);
        }
    }
}

Routine DarkTrap::Grasp(int offsetEnemyID) {
    // A trap that springs as it is laid gets here before the stream has told where it lies, and is never seen armed.
    if (!IsMine() && !spellModel->IsActiveSelf()) {
        co_await Until([this] { return trapPosition != Vector3{}; });
        ShowAt(trapPosition);
    }
    mineArmAudio->Play();
    // From here three routines run side by side: the drag up and down, the wait before the hand
    // closes, and the fade to full opacity.
    StartRoutine(DragUpCoroutine(CalculateHandOffset(offsetEnemyID)));
    StartRoutine(CloseHandCoroutine());
    StartRoutine(FadeHand(1));
}

Vector3 DarkTrap::CalculateHandOffset(int offsetEnemyID) const {
    const Ref<SceneObject> enemy = EnemyWithViewId(offsetEnemyID);
    // The offset is in world axes from the trap to the enemy, shifted sideways by `xHandOffset`.
    // An enemy that cannot be found gives zero.
    return enemy ? enemy->Position() - trapPosition + Axis::Right * xHandOffset : Vector3{};
}

void DarkTrap::OpenHand() {
    handAnimator->SetBool("Close", false);
    handAnimator->SetBool("Open", true);
}

void DarkTrap::CloseHand() {
    handAnimator->SetBool("Open", false);
    handAnimator->SetBool("Close", true);
}

// Depth is negative above the start, so a falling value lifts the hand. Going from 0 to -1 moves
// it up by 1, and going from -2 to -1.5 moves it down by 0.5. Each call moves it only by the
// difference from the last depth, which is why `dragEvaluation` has to carry over from the upward
// curve to the downward one.
Vector3 DarkTrap::DragHand(const Ramp<float>& animation, float progress) {
    const float evaluation = animation.At(progress) * dragMultiplier;
    const Vector3 movement = Object().Up() * (dragEvaluation - evaluation);
    dragParent->Move(movement);
    dragEvaluation = evaluation;
    return movement;
}

Routine DarkTrap::DragUpCoroutine(Vector3 offset) {
    OpenHand();
    // Only the sideways place is set here; the height is left to DragHand.
    dragParent->SetLocalPosition({offset.x, dragParent->LocalPosition().y, offset.z});
    for (float dragUpTimer = 0; dragUpTimer < dragUpDuration;) {
        // The timer advances before the hand moves, so the last pass has a progress of at least 1.
        dragUpTimer += Time::Delta();
        DragHand(dragUpAnimation, dragUpTimer / dragUpDuration);
        co_await NextFrame();
    }
    co_await DragDownCoroutine();
}

Routine DarkTrap::DragDownCoroutine() {
    bool hasReachedProgressThreshold = false;
    for (float dragDownTimer = 0; dragDownTimer < dragDownDuration;) {
        dragDownTimer += Time::Delta();
        const float progress = dragDownTimer / dragDownDuration;
        const Vector3 movement = DragHand(dragDownAnimation, progress);
        // The flag lets the fade start once only, although the progress stays past the threshold.
        // With the defaults this is after 1.4 of the 2 seconds.
        if (progress > fadeDragDownEvaluationPogressThreshold && !hasReachedProgressThreshold) {
            hasReachedProgressThreshold = true;
            spellParticleSystem->Stop();
            StartRoutine(FadeHand(0));
        }
        // One that has gone back to its pool may come out again as another.
        std::erase_if(cachedEnemies, [](const Ref<SceneObject>& enemy) { return !enemy->IsActive(); });
        // With the default of -1.5 the dead stay put while the hand is at -2, and from -1.4 on
        // they move by the same step as the hand.
        if (dragEvaluation > enemiesDragDownEvaluationTreshold) {
            for (const Ref<SceneObject>& enemy : cachedEnemies) {
                enemy->Move(movement);
            }
        }
        co_await NextFrame();
    }
    cachedEnemies.clear();
    DestroyIfMine();
}

Routine DarkTrap::CloseHandCoroutine() {
    co_await Until([this] { return closeHandDragUpEvalutionThreshold < -dragEvaluation; });
    CloseHand();
}

Routine DarkTrap::FadeHand(float alpha) {
    Color& color = handRenderer->OwnMaterial().color;
    // The exact comparison ends the loop because MoveTowards stops on the target value without
    // overshooting. At a speed of 3 a full fade takes a third of a second.
    while (color.a != alpha) {
        color.a = MoveTowards(color.a, alpha, Time::Delta() * handFadeSpeedMultiplier);
        co_await NextFrame();
    }
}

} // namespace Halvesk
