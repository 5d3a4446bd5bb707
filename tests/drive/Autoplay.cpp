#include "drive/Autoplay.h"

#include "archery/hits/BodyMarkers.h"
#include "coop/escort/CartController.h"
#include "coop/gate/GateController.h"
#include "coop/gate/HordeController.h"
#include "drive/Puppet.h"
#include "enemies/identity/EnemyInfo.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/PlayersManager.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportsManager.h"
#include "pvp/match/DeathMatchController.h"

namespace Halvesk {
namespace {

/// Frames of watching an enemy before its speed is known well enough to lead it.
constexpr int FramesToLead = 12;
constexpr float FarthestShot = 75;
/// Rivals stand far apart on high platforms, and a player shoots further at them than at orcs on the road.
constexpr float FarthestShotAtRival = 95;
/// A platform's marker is a large mark, and the next lookout along an escort's road stands far off.
constexpr float FarthestLookout = 170;
/// Above a platform's floor.
constexpr float EyeHeight = 3.4f;
/// How long it looks about for a rival before it moves.
constexpr int FramesBeforeMoving = 180;
/// Like a person, it hits the body first and only then the head, so the enemy gets to fight back.
constexpr float HeadAboveChest = 1;

Vector3 HeadOf(const EnemyInfo& enemy) {
    const Ref<HeadshotController> head = enemy.Object().GetInChildren<HeadshotController>(Inactive::Include);
    const Ref<Collider> shape = head ? head->Get<Collider>() : nullptr;
    return shape ? shape->WorldBounds().Center() : enemy.Object().Position() + Axis::Up * 2;
}

/// The first collider along the sight, triggers too, passing over what a hand takes from its place, such as the rack's
/// torch, which burns: an arrow flies through it, and where it stands must not change whom the archer sees.
std::optional<RayHit> FirstAlong(const Vector3& eye, const Vector3& sight) {
    constexpr float Beyond = 0.01f;
    constexpr int MostPassed = 4;
    Vector3 from = eye;
    float left = Length(sight);
    for (int passed = 0; passed < MostPassed; ++passed) {
        std::optional<RayHit> hit = Physics::Raycast(from, sight, left);
        if (!hit ||
            (!HasTag(hit->collider->Object(), TagType::Item) && !HasTag(hit->collider->Object(), TagType::Fire))) {
            return hit;
        }
        from = hit->point + Normalized(sight) * Beyond;
        left -= hit->distance + Beyond;
    }
    return std::nullopt;
}

/// Scenery blocks the shot, and so does a platform's marker, which would teleport the archer.
bool IsInSight(const Vector3& eye, const EnemyInfo& enemy) {
    const Vector3 sight = HeadOf(enemy) - eye;
    if (Length(sight) > FarthestShot) {
        return false;
    }
    const auto scenery = LayerMask::Of(LayerType::defaultLayerName, LayerType::terrain);
    const auto solid = Physics::Raycast(eye, sight, Length(sight), scenery, Triggers::Ignore);
    const auto anything = FirstAlong(eye, sight);
    // On an escort only a platform's beam stops the shot: from the low lookouts beside its road, every shot at the
    // road passes the walls that warn a player off the platform's edge, which an arrow flies through.
    const Ref<TeleportCollider> marker =
        anything ? anything->collider->Object().GetInParents<TeleportCollider>() : nullptr;
    const bool isStopped =
        marker && (!CartController::Instance() || anything->collider == marker->teleportCollider.Get());
    return (!solid || solid->collider->Object().IsWithin(enemy.Object())) && !isStopped;
}

/// For a rival or a platform: only a platform's beam teleports, not the walls that warn a player off its edge, through
/// which a deathmatch's archers shoot at each other.
bool IsInSight(const Vector3& eye, const Vector3& mark, const SceneObject& target,
               float farthest = FarthestShotAtRival) {
    const Vector3 sight = mark - eye;
    if (Length(sight) > farthest) {
        return false;
    }
    const auto scenery = LayerMask::Of(LayerType::defaultLayerName, LayerType::terrain);
    const auto solid = Physics::Raycast(eye, sight, Length(sight), scenery, Triggers::Ignore);
    const auto anything = FirstAlong(eye, sight);
    const Ref<TeleportCollider> marker =
        anything ? anything->collider->Object().GetInParents<TeleportCollider>() : nullptr;
    const bool crossesBeam =
        marker && anything->collider == marker->teleportCollider.Get() && !target.IsWithin(marker->Object());
    return (!solid || solid->collider->Object().IsWithin(target)) && !crossesBeam;
}

/// The middle of a rival's body, which is the larger mark.
std::optional<Vector3> ChestOf(const PlayerControllerCore& player) {
    for (const Ref<Collider>& part : player.Object().GetAllInChildren<Collider>()) {
        if (HasTag(part->Object(), TagType::Player) && part->IsEnabled()) {
            return part->WorldBounds().Center();
        }
    }
    return std::nullopt;
}

/// Where the cart is: what carries its threat sphere, which on the mine is the troop's front dwarf, while the cart's
/// own object stays where the troop set out.
Vector3 PlaceOf(const CartController& cart) {
    return cart.threatSphereCollider ? cart.threatSphereCollider->Object().Position() : cart.Object().Position();
}

bool IsRival(const Ref<PlayerControllerCore>& player) {
    return player && !player->IsMine() && !player->IsPlayerDead() && player->Object().IsActive();
}

} // namespace

void Autoplay::Steer(Puppet& puppet) {
    // A wave match's horde is found once; a scene without one is searched for a deathmatch.
    if (!HordeController::Instance() && DeathMatchController::Instance()) {
        SteerAtRivals(puppet);
        return;
    }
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
        // On an escort the cart moves on, away from the platform: with nothing to shoot for a while, the archer
        // follows it to the free platform nearest to it.
        const Ref<CartController> cart = CartController::Instance();
        // An arrow that is drawn already goes to the platform.
        if (cart && ++framesWithoutRival > FramesBeforeMoving && !(platform && platform->IsPlatformEnabled())) {
            platform = ChooseLookout(puppet.Eye(), PlaceOf(*cart));
        }
        if (cart && platform && platform->IsPlatformEnabled() && framesWithoutRival > FramesBeforeMoving) {
            puppet.AimAt(platform->teleportCollider->WorldBounds().Center());
            puppet.fire = !puppet.Arms().HasReleased() && !puppet.Arms().IsFullyDrawn();
            return;
        }
        if (!horde.empty()) {
            puppet.PointAt(HeadOf(*horde.front()));
        }
        // An arrow that is drawn already stays drawn for the next enemy.
        puppet.fire = puppet.Arms().Draw() > 0;
        return;
    }
    framesWithoutRival = 0;
    platform = nullptr;

    Track(victim->Object().Position());

    hasShotAtVictim |= puppet.Arms().IsAtRest() && framesTracked > FramesToLead;
    const Vector3 mark = HeadOf(*victim) + Axis::Down * (hasShotAtVictim ? 0 : HeadAboveChest);
    puppet.AimAt(mark + velocity * (puppet.FlightTime(mark) + Time::FixedStep));
    puppet.fire = !puppet.Arms().HasReleased() && !(puppet.Arms().IsFullyDrawn() && framesTracked > FramesToLead);
}

void Autoplay::Track(const Vector3& position) {
    if (framesTracked++ > 0 && Time::Delta() > 0) {
        velocity = Lerp(velocity, (position - lastPosition) / Time::Delta(), 0.3f);
    }
    lastPosition = position;
}

void Autoplay::SteerAtRivals(Puppet& puppet) {
    if (!puppet.HoldsBow() || DeathMatchController::CurrentState() != GameStateDM::Playing || Time::Scale() == 0) {
        puppet.fire = false;
        return;
    }
    const bool mayChange = puppet.Arms().IsAtRest() || !IsRival(rival);
    if (const Ref<PlayerControllerCore> chosen = mayChange ? ChooseRival(puppet.Eye()) : rival; chosen != rival) {
        rival = chosen;
        framesTracked = 0;
    }
    const std::optional<Vector3> mark = rival ? ChestOf(*rival) : std::nullopt;
    if (!mark) {
        if (++framesWithoutRival > FramesBeforeMoving && puppet.Arms().IsAtRest() &&
            !(platform && platform->IsPlatformEnabled())) {
            platform = ChoosePlatform(puppet.Eye());
        }
        if (platform && platform->IsPlatformEnabled() && framesWithoutRival > FramesBeforeMoving) {
            const Vector3 marker = platform->teleportCollider->WorldBounds().Center();
            puppet.AimAt(marker);
            puppet.fire = !puppet.Arms().HasReleased() && !puppet.Arms().IsFullyDrawn();
        } else {
            puppet.fire = puppet.Arms().Draw() > 0;
        }
        return;
    }
    framesWithoutRival = 0;
    platform = nullptr;
    Track(*mark);
    puppet.AimAt(*mark + velocity * (puppet.FlightTime(*mark) + Time::FixedStep));
    puppet.fire = !puppet.Arms().HasReleased() && !(puppet.Arms().IsFullyDrawn() && framesTracked > FramesToLead);
}

Ref<PlayerControllerCore> Autoplay::ChooseRival(const Vector3& eye) {
    Ref<PlayerControllerCore> nearest;
    float nearestDistance = Infinity;
    for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
        if (!IsRival(player)) {
            continue;
        }
        const std::optional<Vector3> chest = ChestOf(*player);
        const float distance = chest ? Distance(*chest, eye) : Infinity;
        if (distance < nearestDistance && IsInSight(eye, *chest, player->Object())) {
            nearest = player;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Ref<TeleportCollider> Autoplay::ChoosePlatform(const Vector3& eye) {
    Ref<TeleportCollider> best;
    float bestDistance = Infinity;
    for (const Ref<TeleportCollider>& candidate : TeleportsManager::Instance()->Teleports()) {
        if (!candidate->isRestrictedToOnePlayer || !candidate->IsPlatformEnabled() ||
            !IsInSight(eye, candidate->teleportCollider->WorldBounds().Center(), candidate->Object())) {
            continue;
        }
        const Vector3 lookout = candidate->Object().Position() + Axis::Up * EyeHeight;
        for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
            const std::optional<Vector3> chest = IsRival(player) ? ChestOf(*player) : std::nullopt;
            if (chest && Distance(*chest, lookout) < bestDistance && IsInSight(lookout, *chest, player->Object())) {
                best = candidate;
                bestDistance = Distance(*chest, lookout);
            }
        }
    }
    return best;
}

Ref<TeleportCollider> Autoplay::ChooseLookout(const Vector3& eye, const Vector3& cart) {
    // Only one that is clearly nearer than where the archer stands.
    constexpr float Gain = 15;
    Ref<TeleportCollider> best;
    float bestDistance = Distance(Flat(eye), Flat(cart)) - Gain;
    for (const Ref<TeleportCollider>& candidate : TeleportsManager::Instance()->Teleports()) {
        const float distance = Distance(Flat(candidate->Object().Position()), Flat(cart));
        if (candidate->IsPlatformEnabled() && distance < bestDistance &&
            IsInSight(eye, candidate->teleportCollider->WorldBounds().Center(), candidate->Object(), FarthestLookout)) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

Ref<EnemyInfo> Autoplay::ChooseVictim(const Vector3& eye) {
    // What the enemies are after: the cart on an escort, the gate elsewhere.
    const Ref<CartController> cart = CartController::Instance();
    const Ref<GateController> town = cart ? nullptr : GateController::Instance();
    if (!cart && !town) {
        return nullptr;
    }
    const Vector3 gate = cart ? PlaceOf(*cart) : town->Object().Position();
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
