/*
 * Decides what an arrow's contact does. The spell, if there is one, acts first; then the first
 * enemy struck takes the arrow, which sticks to the body, and the owner's side reports the damage.
 * Flags kept on the arrow limit it to one enemy per flight and carry the window shot into the
 * report, and ResetElement clears them for the next use.
 */
#include "archery/arrow/ArrowEnemyHitController.h"

#include "archery/arrow/ArrowFlyController.h"
#include "archery/arrow/BodyAttacher.h"
#include "archery/hits/BodyMarkers.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/HealthStateController.h"
#include "archery/spells/AbilityData.h"
#include "archery/spells/IAbility.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "progression/bonuses/ItemBonusController.h"

namespace Halvesk {

// Null takes the spell away; any other spell is initialized with the arrow's object before it can
// be invoked.
void ArrowEnemyHitController::SetAbility(Ref<IAbility> newAbility) {
    ability = newAbility;
    if (ability) {
        ability->Initialize(Object());
    }
}

void ArrowEnemyHitController::ResetElement() {
    // Listeners last for one use of the arrow and must subscribe again after each reset.
    OnArrowHitEnemy.Clear();
    hitEnemyAlready = false;
    hasShotThroughWindow = false;
    ability = nullptr;
    // The first reset comes before the first flight.
    interpolatesInFlight = interpolatesInFlight.value_or(projectileRigidbody->interpolates);
    // A hit turns interpolation off, so the value remembered at the first reset is put back here.
    projectileRigidbody->interpolates = *interpolatesInFlight;
}

void ArrowEnemyHitController::Enabled() {
    // Kept from the moment of firing, because ReportHit measures the shot's distance from it.
    WhileEnabled(arrowFlyController->OnArrowFired, [this] { arrowShotPosition = Object().Position(); });
    WhileEnabled(arrowCollisionEvents->OnCollisionEnterEvent, &ArrowEnemyHitController::OnArrowCollision);
}

void ArrowEnemyHitController::OnArrowCollision(const Collision& collision) {
    // Asked first, because a spell may end, and so leave the arrow, as it acts.
    const bool isSpellOverriding = ability && ability->AbilityData().isOverridingProjectileHit;
    if (ability) {
        ability->InvokeAbility(collision);
    }
    if (isSpellOverriding || HasTag(*collision.object, TagType::Item) || HasTag(*collision.object, TagType::Fire)) {
        return;
    }
    const Ref<EnemyGetHitController> enemy = collision.object->GetInParents<EnemyGetHitController>();
    // Activity is tested after the spell has acted, as the spell may have put the arrow away.
    // Parents are searched because the part that was struck may lie below the enemy's controller.
    if (!enemy || hitEnemyAlready || !Object().IsActive()) {
        return;
    }

    // Set before the listeners run, so a further contact cannot count as a second hit.
    hitEnemyAlready = true;
    arrowCollider->SetEnabled(false);
    OnArrowHitEnemy(enemy->healthStateController, enemy, collision, this);
    projectileToEnemyAttachControler->TryAttachArrowToBody(collision);
    projectileRigidbody->interpolates = false;
    // The steps above run for every copy of the arrow; the damage is reported just where the arrow
    // is owned.
    if (IsMine()) {
        ReportHit(*enemy, collision);
    }
}

void ArrowEnemyHitController::ReportHit(EnemyGetHitController& enemy, const Collision& collision) {
    const int criticalMultiplier = ItemBonusController::GetBonusMultiplier(ItemBonusType::CriticalHit);

    ArrowHitInfo hit;
    hit.IsHeadShot = collision.object->Get<HeadshotController>() != nullptr;
    // The multiplier applies to body shots alone: a basic damage of 10 with a multiplier of 2
    // gives 20, while a headshot deals HeadshotDamage as it is.
    hit.Damage = hit.IsHeadShot ? HeadshotDamage : basicArrowDamage * static_cast<float>(criticalMultiplier);
    hit.HitDirection = Object().Right();
    hit.KillType = KillType::Arrow;
    hit.Hitter = Owner();
    hit.AbilityType = AbilityType::None;
    hit.Distance = Distance(arrowShotPosition, Object().Position());
    hit.IsWindowShot = hasShotThroughWindow;
    hit.IsCriticalHit = criticalMultiplier > 1;
    enemy.GetHit(hit);
}

// Marks the arrow as it passes, ahead of any hit; other things that enter have no such controller
// and are ignored.
void ShotThroughWindow::TriggerEntered(Collider& other) {
    if (const Ref<ArrowEnemyHitController> arrow = other.Object().GetInParents<ArrowEnemyHitController>()) {
        arrow->hasShotThroughWindow = true;
    }
}

} // namespace Halvesk
