#pragma once

#include "archery/hits/KillInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Random.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Halvesk {

class AudioSource;
class ParticleSystem;
class RigidBody;
class TeleportCollider;
class TrollSoundController;

class TrollRockSoundController : public Component {
public:
    // Set by the template.
    Ref<AudioSource> audioSource;
    AudioClipRef flyAudioClip;
    AudioClipRef explosionAudioClip;

    void PlayFlyingSound();
    void PlayExplosionSound();
};

/// The sounds of a thrown projectile: a whoosh in flight, a crash where it lands.
class ProjectileGiantTrollSoundController : public Component {
public:
    // Set by the template.
    Ref<AudioSource> audioSource;
    AudioClips hitAudioClips;
    AudioClipRef flyAudioClip;
    float flyingSoundVolume = 0.3f;
    float hitSoundVolume = 1;

    void PlayFlyingSound();
    void PlayHitSound();
};

/// A rock in flight along a high arc. Each client flies its own; it outlives the thrower, lands, crushes the local
/// player if he stands on the target platform, and bursts.
class GiantTrollRock : public Component {
public:
    // Set by the template.
    float rockSpeed = 0.5f; ///< Of the curve's parameter, a second.
    float rockSpin = 1;
    float explosionForce = 6;
    float disappearingRate = 0.1f;
    float fragmentsDisappearDelay = 3;
    Ref<TrollRockSoundController> trollRockSoundController;
    Ref<ParticleSystem> smokeParticleSystem;
    std::vector<Ref<RigidBody>> rockFragments;
    Ref<ParticleSystem> explosionParticleSystem;
    Ref<SceneObject> MobileRock;

    void Initialize(const Quaternion& rotation, const Vector3& throwPosition, const Vector3& targetPosition,
                    const Vector3& arcTopPosition);
    /// Flies, kills on `platform`, then bursts; all on the rock.
    void Launch(Ref<TeleportCollider> platform, PlayerKillInfo killInfo);
    bool HasLanded() const { return hasLanded; }

    Routine AnimateRockRoutine();
    Routine ExplodeRockRoutine();
    Routine DisappearFragmentsRoutine(std::vector<Ref<RigidBody>> fragments);

private:
    void Disabled() override;
    Routine FlyAndBurst(Ref<TeleportCollider> platform, PlayerKillInfo killInfo);

    Vector3 throwPosition{};
    Vector3 arcTopPosition{};
    Vector3 targetPosition{};
    bool hasLanded = false;
};

/// The giant's throw: the cues of his clip pick the rock up and hurl it at the platform of a living player, which
/// every client draws alike from the master's seed.
class GiantTrollThrowController : public NetworkedComponent {
public:
    // Set by the template.
    float throwArcHeight = 20;
    Ref<SceneObject> throwOrigin;
    Ref<SceneObject> rock;
    Template rockFracturedPrefab;
    Ref<TrollSoundController> trollSoundController;

    bool HasRock() const { return hasRock; }
    void SetHasRock(bool value);
    int RandomPlatformSeed() const { return randomPlatformSeed; }
    void SetRandomPlatformSeed(int seed);
    Ref<GiantTrollRock> RockFractured() const { return rockFractured; }
    const PlayerKillInfo& KillInfo() const { return playerKillInfo; }

    // Cues of the throw.
    void InitializeRock();
    void RequestThrowRock();

    /// The id of the player at whose platform the next throw goes: the seed's first draw among the living.
    int ChooseTargetPlayerId() const;
    void ThrowRock(int playerID);
    void InitializeThrow(const Vector3& target);
    /// For the master: a seed for the next throw.
    void SetRandomSeed();

    static void KillPlayersOnPlatform(const TeleportCollider& platform, const PlayerKillInfo& killInfo);
    static Vector3 GetPointQuadraticBezierCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t);

private:
    void Enabled() override;
    void Disabled() override;
    void Exchange(Stream& stream) override;
    void OnMasterClientSwitched(Ref<NetworkPlayer> player);

    Ref<GiantTrollRock> rockFractured;
    bool hasRock = false;
    RandomSource platformRand;
    int randomPlatformSeed = 0;
    bool isRandomSeedSet = false;
    PlayerKillInfo playerKillInfo;
};

/// Dust where the giant's feet come down.
class ShowLegDust : public Component {
public:
    // Set by the template.
    std::vector<Ref<SceneObject>> feet;

    void PlayFootstepsSound(int legNumber) { OnLegDown(legNumber); }
    void OnLegDown(int legNumber);

private:
    void Awake() override;

    std::vector<Ref<ParticleSystem>> particles;
};

} // namespace Halvesk
