#include "drive/Autoplay.h"

#include "archery/hits/BodyMarkers.h"
#include "coop/gate/GateController.h"
#include "coop/gate/HordeController.h"
#include "drive/Puppet.h"
#include "enemies/identity/EnemyInfo.h"
#include "foundation/layers/LayerType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/teleport/TeleportCollider.h"

namespace Halvesk {
namespace {

/// Frames of watching an enemy before its speed is known well enough to lead it.
constexpr int FramesToLead = 12;
constexpr float FarthestShot = 75;
/// Like a person, it hits the body first and only then the head, so the enemy gets to fight back.
constexpr float HeadAboveChest = 1;

Vector3 HeadOf(const EnemyInfo& enemy) {
    const Ref<HeadshotController> head = enemy.Object().GetInChildren<HeadshotController>(Inactive::Include);
    const Ref<Collider> shape = head ? head->Get<Collider>() : nullptr;
    return shape ? shape->WorldBounds().Center() : enemy.Object().Position() + Axis::Up * 2;
}

/// Scenery blocks the shot, and so does a platform's marker, which would teleport the archer.
bool IsInSight(const Vector3& eye, const EnemyInfo& enemy) {
    const Vector3 sight = HeadOf(enemy) - eye;
    if (Length(sight) > FarthestShot) {
        return false;
    }
    const auto scenery = LayerMask::Of(LayerType::defaultLayerName, LayerType::terrain);
    const auto solid = Physics::Raycast(eye, sight, Length(sight), scenery, Triggers::Ignore);
    const auto anything = Physics::Raycast(eye, sight, Length(sight));
    return (!solid || solid->collider->Object().IsWithin(enemy.Object())) &&
           !(anything && anything->collider->Object().GetInParents<TeleportCollider>());
}

} // namespace

void Autoplay::Steer(Puppet& puppet) {
    if (!puppet.HoldsBow() || !HordeController::Instance() || Time::Scale() == 0) {
        puppet.fire = false;
        return;
    }
    const auto& horde = HordeController::Instance()->horde;
    const bool mayChange = puppet.Arms().IsAtRest() || std::ranges::find(horde, victim) == horde.end();
    if (const Ref<EnemyInfo> chosen = mayChange ? ChooseVictim(puppet.Eye()) : victim; chosen != victim) {
        victim = chosen;
        framesTracked = 0;
        hasShotAtVictim = false;
    }
    if (!victim) {
        if (!horde.empty()) {
            puppet.PointAt(HeadOf(*horde.front()));
        }
        // An arrow that is drawn already stays drawn for the next enemy.
        puppet.fire = puppet.Arms().Draw() > 0;
        return;
    }

    const Vector3 position = victim->Object().Position();
    if (framesTracked++ > 0 && Time::Delta() > 0) {
        velocity = Lerp(velocity, (position - lastPosition) / Time::Delta(), 0.3f);
    }
    lastPosition = position;

    hasShotAtVictim |= puppet.Arms().IsAtRest() && framesTracked > FramesToLead;
    const Vector3 mark = HeadOf(*victim) + Axis::Down * (hasShotAtVictim ? 0 : HeadAboveChest);
    puppet.AimAt(mark + velocity * (puppet.FlightTime(mark) + Time::FixedStep));
    puppet.fire = !puppet.Arms().HasReleased() && !(puppet.Arms().IsFullyDrawn() && framesTracked > FramesToLead);
}

Ref<EnemyInfo> Autoplay::ChooseVictim(const Vector3& eye) {
    const Vector3 gate = GateController::Instance()->Object().Position();
    Ref<EnemyInfo> nearest;
    float nearestDistance = Infinity;
    for (const Ref<EnemyInfo>& enemy : HordeController::Instance()->horde) {
        const float distance = Distance(enemy->Object().Position(), gate);
        if (distance < nearestDistance && IsInSight(eye, *enemy)) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Halvesk
