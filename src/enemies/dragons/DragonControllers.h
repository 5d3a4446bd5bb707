#pragma once

#include "archery/hits/KillInfo.h"
#include "enemies/hits/EnemyHitHandler.h"
#include "foundation/pools/IResetable.h"
#include "platform/animation/NameHash.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Routine.h"

#include <vector>

namespace Halvesk {

class Animator;
class AudioSource;
class EnemyMovementController;
class GateController;
class ParticleSystem;
class PlayerController;
class RouteController;
class RoutePoint;
class TeleportCollider;

/// The dragon's voice: the roar as it attacks, the hiss of its breath, its death cry, the beat of its wings in flight,
/// and a roar wherever it passes a zone marked with a RoarTag.
class DragonAudio : public Component {
public:
    // Set by the template.
    Ref<AudioSource> attackSource;
    AudioClips attackClips;
    Ref<AudioSource> deathSource;
    AudioClips deathClips;
    Ref<AudioSource> fieryBreath;
    AudioClips fieryBreathClips;
    Ref<AudioSource> runSource;
    AudioClipRef runclip;
    Ref<AudioSource> roarSource;
    AudioClips roarClips;

    void SetMovementSound(bool isMoving);
    void PlayDragonAttackSound();
    void PlayDragonDeathSound();
    void StopAttackSound();

private:
    void Enabled() override { SetMovementSound(true); }
    void TriggerEntered(Collider& other) override;
};

/// Marks a zone of the scene where a passing dragon roars.
class RoarTag : public Component {};

/// One blast of a fire attack on the platforms: after its delay it burns whoever stands on its platforms.
struct DragonAttackTargetInfo {
    float damageDelay = 0;
    std::vector<Ref<TeleportCollider>> teleportColliders;
    /// Made from the delay once, when the zone is created.
    float waitForDamage = 0;

    void InitializeWait() { waitForDamage = damageDelay; }
};

/// A zone of the scene in which a dragon breathes fire along a row of platforms, blast after blast. The whole attack
/// lasts `attackDuration`.
class DragonAttackCollider : public Component {
public:
    // Set by the scene.
    float attackDuration = 1.5f;
    std::vector<DragonAttackTargetInfo> attackTargetsInfo;

    /// What is left of the attack after the last blast.
    float WaitAfterAttack() const { return waitAfterAttack; }
    /// Makes the waits of the blasts and the closing one. The zone's own creation does it; call it again after the
    /// blasts were changed.
    void InitializeWaits();

private:
    void Awake() override { InitializeWaits(); }

    float waitAfterAttack = 1.5f;
};

/// A zone of the scene at the town gate, where a dragon burns the gate once a life.
class DragonCastleAttackCollider : public Component {
public:
    // Set by the scene.
    Ref<GateController> attackedCastleController;
};

/// The dragon's attacks. Every client flies the dragon and so meets the zones itself: each burns its own player, and
/// only the master damages the gate.
class DragonAttackControler : public NetworkedComponent, public IResetable {
public:
    static constexpr int castleDamage = 3;
    static constexpr float castleFireBeforeDamage = 0.5f;
    static constexpr float castleFireAfterDamage = 0.5f;

    // Set by the template.
    Ref<DragonAudio> audio;
    std::vector<Ref<ParticleSystem>> fireParticles;
    bool canAttack = true;
    bool defaultCanAttack = true;
    bool defaultAttackedCastle = false;

    DragonAttackControler();

    bool AttackedCastleSynchronized() const { return attackedCastleSynchronized; }
    bool AttackedCastleLocally() const { return attackedCastleLocally; }
    const PlayerKillInfo& KillInfo() const { return playerKillInfo; }

    void TryAttackCastle(Collider& other);
    void TryStartAttackingPlayers(Collider& other);
    void StartAttackingPlayers(DragonAttackCollider& attackCollider);
    void KillPlayer(PlayerController& player);
    void PlayAttackAudioAndVisuals();
    void StopAttackVisuals();
    void StopAttacking();
    void SetReferences(std::vector<Ref<ParticleSystem>> particles) { fireParticles = std::move(particles); }
    void ResetElement() override;

    static bool CheckIfAnyPlayerOnAttackCollider(const DragonAttackCollider& attackCollider);
    static bool CheckIfPlayerOnAnyAttackColliderTargets(const PlayerController& player,
                                                        const DragonAttackCollider& attackCollider);
    static bool CheckIfPlayerOnAnyAttackTargetPlatforms(const PlayerController& player,
                                                        const DragonAttackTargetInfo& target);
    static bool CheckIfPlayerOnPlatform(const PlayerController& player, TeleportCollider& platform);

private:
    void TriggerEntered(Collider& other) override;
    void Exchange(Stream& stream) override;

    Routine AttackCastleCoroutine(Ref<GateController> gate);
    Routine AttackPlatformsFromAttackColliderCoroutine(Ref<DragonAttackCollider> attackCollider);

    bool attackedCastleLocally = false;
    bool attackedCastleSynchronized = false;
    PlayerKillInfo playerKillInfo;
};

/// The dragon's animator: it plays its death once a life.
class DragonAnimatorController : public Component, public IResetable {
public:
    static constexpr int deathTrigger = HashOfName("death");

    void StartDeathAnimation();
    void SetReferences(Ref<Halvesk::Animator> newAnimator) { animator = newAnimator; }
    Ref<Halvesk::Animator> Animator() const { return animator; }
    bool DeadAnimPlayed() const { return deadAnimPlayed; }
    void ResetElement() override { deadAnimPlayed = false; }

private:
    bool deadAnimPlayed = false;
    Ref<Halvesk::Animator> animator;
};

/// A dying dragon stops its fire, cries, falters in the air and, unless it has burnt the gate already, turns for the
/// map's death point, beyond which it leaves.
class DragonKilledController : public NetworkedComponent, public IEnemyGetKilled {
public:
    static constexpr float slowDownSpedUpTime = 1.0f;

    // Set by the template.
    Ref<DragonAttackControler> dragonAttackControler;
    Ref<DragonAnimatorController> dragonAnimatorController;
    Ref<EnemyMovementController> enemyMovementController;
    Ref<RouteController> routeController;
    Ref<DragonAudio> dragoAudio;

    bool IsHandling(const KillInfo&) const override { return true; }
    void GetKilled(const KillInfo& killInfo) override;
    /// The first point of the map's sorted points that is a death point, if any.
    Ref<RoutePoint> DeathPoint();

    static void DeclareCalls(RemoteCalls<DragonKilledController>& calls);

private:
    void Awake() override { deathPoint = FindDeathPoint(); }
    void RpcAnimateDragonDeath();
    void AnimateDeath();

    static Ref<RoutePoint> FindDeathPoint();

    Ref<RoutePoint> deathPoint;
};

/// Every hit wounds the dragon; the master keeps its health.
class DragonHitController : public EnemyHitHandler {
public:
    bool IsHandling(const HitInfoAbstract&) const override { return true; }
    void GetHit(const HitInfoAbstract& hitInfo) override;

    static void DeclareCalls(RemoteCalls<DragonHitController>& calls);

private:
    void RPCGetHitDragon(Sender sender, float damage, int clientID);
};

/// Where the dragons of a map die: their death point, and its number among the map's route points.
class DragonSpawnPoint : public Component {
public:
    // Set by the scene.
    Ref<RoutePoint> dragonDeathPoint;

    int DragonDeathPointIndex() const { return dragonDeathPointIndex; }

private:
    void Start() override;

    int dragonDeathPointIndex = -1;
};

/// The speed at which the dragons of a scene are meant to fly.
class DragonSpeedChanger : public Component {
public:
    // Set by the scene.
    float dragonSpeed = 5;
};

} // namespace Halvesk
