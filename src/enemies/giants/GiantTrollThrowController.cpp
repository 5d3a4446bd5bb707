/*
 * Carries a giant's throw from the cue that picks up the rock to the burst at the target. The
 * master's seed is streamed, so each client can pick the same player by itself; the platform under
 * that player becomes the target, and a separate rock object is spawned to fly there. That rock
 * runs its own routine: it flies, kills the local player if he is on the platform, bursts and
 * destroys itself. The sounds of rock and projectile and the dust under the giant's feet are
 * handled here too.
 */
#include "enemies/giants/GiantTrollThrowController.h"

#include "enemies/trolls/TrollSoundController.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Scalar.h"
#include "platform/network/Network.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/system/Log.h"
#include "platform/system/Time.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/death/PlayerDeathController.h"
#include "player/teleport/TeleportCollider.h"
#include "ui/localization/LocalizedStringsQF.h"

#include <algorithm>
#include <limits>

namespace Halvesk {
namespace {

constexpr int NoTarget = -1;

// Null when there is no registry or nobody in it has this id; ThrowRock takes that as having no
// target. Empty entries in the list are skipped.
Ref<PlayerController> PlayerWithId(int playerId) {
    const Ref<PlayersManager> registry = PlayersManager::Instance();
    if (!registry) {
        return nullptr;
    }
    for (const Ref<PlayerControllerCore>& core : registry->players) {
        if (core && core->PlayerId() == playerId) {
            return core->Object().Get<PlayerController>();
        }
    }
    return nullptr;
}

} // namespace

void TrollRockSoundController::PlayFlyingSound() {
    audioSource->clip = flyAudioClip;
    audioSource->Play();
}

void TrollRockSoundController::PlayExplosionSound() {
    audioSource->clip = explosionAudioClip;
    audioSource->Play();
}

void ProjectileGiantTrollSoundController::PlayFlyingSound() {
    audioSource->volume = flyingSoundVolume;
    audioSource->clip = flyAudioClip;
    audioSource->Play();
}

void ProjectileGiantTrollSoundController::PlayHitSound() {
    if (hitAudioClips.empty()) {
        return;
    }
    audioSource->volume = hitSoundVolume;
    GenericPlaySoundController::PlayRandomSoundFromList(hitAudioClips, audioSource.Get());
}

void GiantTrollRock::Initialize(const Quaternion& rotation, const Vector3& throwFrom, const Vector3& target,
                                const Vector3& arcTop) {
    Object().SetRotation(rotation);
    throwPosition = throwFrom;
    targetPosition = target;
    arcTopPosition = arcTop;
    Object().SetPosition(throwFrom);
    trollRockSoundController->PlayFlyingSound();
}

void GiantTrollRock::Launch(Ref<TeleportCollider> platform, PlayerKillInfo killInfo) {
    StartRoutine(FlyAndBurst(platform, std::move(killInfo)));
}

// Both parameters are taken by value, because the coroutine still needs them after Launch has
// returned.
Routine GiantTrollRock::FlyAndBurst(Ref<TeleportCollider> platform, PlayerKillInfo killInfo) {
    co_await AnimateRockRoutine();
    hasLanded = true;
    if (platform) {
        Log::Info("A giant's rock lands on platform {}", platform->Id());
        GiantTrollThrowController::KillPlayersOnPlatform(*platform, killInfo);
    }
    co_await ExplodeRockRoutine();
}

Routine GiantTrollRock::AnimateRockRoutine() {
    const Vector3 way = targetPosition - throwPosition;
    // A target within 1e-5 of the start gives no direction to normalize; the zero vector then
    // makes the spin zero as well.
    const Vector3 direction = Length(way) <= 1e-5f ? Vector3{} : Normalized(way);
    const Vector3 spin = Cross(Axis::Up, direction) * rockSpin;
    float s = 0;
    while (s <= 1) {
        // The last step may carry s past 1, but the curve clamps it, so the rock ends exactly on
        // the target. At the default 0.5 a second the flight takes about two seconds, whatever the
        // distance.
        s += rockSpeed * Time::Delta();
        Object().SetPosition(
            GiantTrollThrowController::GetPointQuadraticBezierCurve(throwPosition, arcTopPosition, targetPosition, s));
        Object().SetRotation(Euler(spin) * Object().Rotation());
        co_await NextFrame();
    }
}

Routine GiantTrollRock::ExplodeRockRoutine() {
    if (smokeParticleSystem) {
        smokeParticleSystem->Play();
    }
    trollRockSoundController->PlayExplosionSound();
    switch (GameInfoCore::GameQuality) {
    case Quality::PC:
        for (const Ref<RigidBody>& fragment : rockFragments) {
            fragment->SetKinematic(false);
            fragment->AddExplosionForce(explosionForce, Object().Position());
        }
        // With the default values the loose fragments lie for 3 seconds and then shrink for 1 /
        // 0.1 = 10 more, so the rock object goes about 13 seconds after impact, against 3 in the
        // mobile case.
        co_await Seconds(fragmentsDisappearDelay);
        co_await DisappearFragmentsRoutine(rockFragments);
        break;
    case Quality::Mobile:
        MobileRock->SetActive(false);
        explosionParticleSystem->Play();
        co_await Seconds(fragmentsDisappearDelay);
        break;
    }
    Object().Destroy();
}

Routine GiantTrollRock::DisappearFragmentsRoutine(std::vector<Ref<RigidBody>> fragments) {
    for (float f = 1; f > 0; co_await NextFrame()) {
        f -= disappearingRate * Time::Delta();
        for (const Ref<RigidBody>& fragment : fragments) {
            if (fragment) {
                // The last step can take f below zero: from 0.001, a step of 0.0016 leaves
                // -0.0006. The max turns that into a scale of zero instead of a mirrored fragment.
                fragment->Object().SetLocalScale(Vector3{1, 1, 1} * std::max(f, 0.0f));
            }
        }
    }
}

void GiantTrollRock::Disabled() {
    Object().Destroy();
}

void GiantTrollThrowController::SetHasRock(bool value) {
    // The flag is kept even when no rock object is set, since it is also what the stream sends.
    hasRock = value;
    if (rock) {
        rock->SetActive(value);
    }
}

void GiantTrollThrowController::SetRandomPlatformSeed(int seed) {
    randomPlatformSeed = seed;
    platformRand = RandomSource(static_cast<std::uint64_t>(seed));
}

void GiantTrollThrowController::InitializeRock() {
    SetHasRock(true);
    trollSoundController->PlayPickUpStoneSound();
}

void GiantTrollThrowController::RequestThrowRock() {
    const int target = ChooseTargetPlayerId();
    // With nobody to aim at, the rock in the hand is hidden and no projectile is spawned.
    if (target == NoTarget) {
        SetHasRock(false);
        return;
    }
    ThrowRock(target);
}

int GiantTrollThrowController::ChooseTargetPlayerId() const {
    const Ref<PlayersManager> registry = PlayersManager::Instance();
    if (!registry || registry->players.empty()) {
        return NoTarget;
    }
    std::vector<int> living;
    for (const Ref<PlayerControllerCore>& player : registry->players) {
        if (player && !player->IsPlayerDead()) {
            living.push_back(player->PlayerId());
        }
    }
    // When everyone is dead the throw still goes ahead, at the first registered player.
    if (living.empty()) {
        return registry->players.front() ? registry->players.front()->PlayerId() : NoTarget;
    }
    // The drawn index must mean the same player on each client, whatever the order of the
    // registry. Ids 7, 3 and 5 become 3, 5 and 7, so a draw of 1 means player 5 everywhere.
    std::ranges::sort(living);
    // Each throw starts from its own seed, which the master drew as the throw began, so that a client that hears
    // the seed again still agrees with the master.
    RandomSource draw(static_cast<std::uint64_t>(randomPlatformSeed));
    return living[static_cast<std::size_t>(draw.Range(0, static_cast<int>(living.size())))];
}

void GiantTrollThrowController::ThrowRock(int playerID) {
    const Ref<PlayerController> player = PlayerWithId(playerID);
    // The target is the platform the player is on at the release. It is not updated in flight, so
    // he can still escape by leaving it.
    const Ref<TeleportCollider> platform = player ? player->ActualTeleportPlatform() : nullptr;
    if (!platform) {
        SetHasRock(false);
        return;
    }
    // Must precede Launch: it creates the rock and gives it the points its flight reads.
    InitializeThrow(platform->Object().Position());
    trollSoundController->AnimationEventPlayOgreScream();
    rockFractured->Launch(platform, playerKillInfo);
}

void GiantTrollThrowController::InitializeThrow(const Vector3& target) {
    const Vector3 p0 = throwOrigin->Position();
    SceneObject& thrown = rockFracturedPrefab.Instantiate(p0, throwOrigin->Rotation());
    rockFractured = thrown.Get<GiantTrollRock>();
    // The last point is the curve's control point, which the rock is pulled towards but does not
    // reach. From height 6 to height 0 with an arc height of 20, it lies at 3 + 20 = 23, while the
    // rock at half way is at 0.25 * 6 + 0.5 * 23 = 13, so it rises half the arc height above the
    // midpoint.
    rockFractured->Initialize(throwOrigin->Rotation(), p0, target, (target + p0) / 2 + Axis::Up * throwArcHeight);
    SetHasRock(false);
}

void GiantTrollThrowController::SetRandomSeed() {
    SetRandomPlatformSeed(Random.Range(0, std::numeric_limits<int>::max()));
    isRandomSeedSet = true;
}

// Each client's own rock calls this, so each client settles the death of its own player only.
// Platforms are compared by id at the moment of landing.
void GiantTrollThrowController::KillPlayersOnPlatform(const TeleportCollider& platform,
                                                      const PlayerKillInfo& killInfo) {
    const Ref<PlayersManager> registry = PlayersManager::Instance();
    const Ref<PlayerControllerCore> local = registry ? registry->LocalPlayer() : nullptr;
    const Ref<PlayerController> player = local ? local->Object().Get<PlayerController>() : nullptr;
    const Ref<TeleportCollider> standing = player ? player->ActualTeleportPlatform() : nullptr;
    if (standing && standing->Id() == const_cast<TeleportCollider&>(platform).Id() && !local->IsPlayerDead()) {
        player->PlayerDeathController()->Die(killInfo);
    }
}

Vector3 GiantTrollThrowController::GetPointQuadraticBezierCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                                                float t) {
    // Callers may overshoot the range; beyond 1 the result stays at p2.
    t = Clamp01(t);
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

void GiantTrollThrowController::Enabled() {
    playerKillInfo = {.KillType = KillType::Simple,
                      .KillMessage = LocalizedStringsQF::lbYouWereKilledByTroll_WaitForNextWave};
    WhileEnabled(Network::OnMasterSwitched, &GiantTrollThrowController::OnMasterClientSwitched);
    // Cleared before the master draws, or the new seed would be marked as missing. Other clients
    // keep false until the master's flag arrives.
    isRandomSeedSet = false;
    if (Network::IsMaster()) {
        SetRandomSeed();
    }
}

void GiantTrollThrowController::Disabled() {
    SetHasRock(false);
}

void GiantTrollThrowController::Exchange(Stream& stream) {
    // Received values pass through the setters, so a streamed flag also shows or hides the rock in
    // the hand.
    stream.Value(hasRock, this, &GiantTrollThrowController::SetHasRock);
    stream.Value(randomPlatformSeed, this, &GiantTrollThrowController::SetRandomPlatformSeed);
    stream.Value(isRandomSeedSet);
}

void GiantTrollThrowController::OnMasterClientSwitched(Ref<NetworkPlayer>) {
    // A new master draws only if no seed has been marked as set. Otherwise it keeps the one it
    // has, which the other clients may already be using.
    if (Network::IsMaster() && !isRandomSeedSet) {
        SetRandomSeed();
    }
}

void ShowLegDust::Awake() {
    for (const Ref<SceneObject>& foot : feet) {
        if (const Ref<ParticleSystem> dust = foot->GetInChildren<ParticleSystem>()) {
            particles.push_back(dust);
        }
    }
}

void ShowLegDust::OnLegDown(int legNumber) {
    // The number indexes the particle systems found in Awake, not the feet; one outside that list
    // is ignored.
    if (legNumber >= 0 && legNumber < std::ssize(particles)) {
        particles[static_cast<std::size_t>(legNumber)]->Play();
    }
}

} // namespace Halvesk
