#pragma once

#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/FrozenEnemyBreakController.h"
#include "enemies/hits/EnemyHitHandler.h"
#include "foundation/pools/IResetable.h"
#include "platform/animation/NameHash.h"
#include "platform/audio/AudioClip.h"
#include "platform/rendering/Material.h"

#include <vector>

namespace Halvesk {

class Animator;
class AudioSource;
class Collider;
class EnemyAnimatorStateController;
class EnemyEnableController;
class EnemyMovementController;
class ExplodeObject;
class FallController;
class IceMaterialAnimator;
class MeshRenderer;

/// A flyer's animator flags: it glides slowly, beats its wings fast, and drops when it dies.
class FlyingEnemyAnimatorController : public NetworkedComponent {
public:
    static constexpr int isSlowFlying = HashOfName("isWalking");
    static constexpr int isFastFlying = HashOfName("isRunning");
    static constexpr int isDead = HashOfName("Die");

    bool IsSlowFlying() const;
    void SetIsSlowFlying(bool value);
    bool IsFastFlying() const;
    void SetIsFastFlying(bool value);

    void PlayWalkAnimation();
    void PlayDeadAnimation();
    /// Of the clip that plays now, in seconds.
    float GetCurrentAnimationLength() const;
    void SetReferences(Ref<Halvesk::Animator> newAnimator) { animator = newAnimator; }
    Ref<Halvesk::Animator> Animator() const { return animator; }

private:
    Ref<Halvesk::Animator> animator;
};

/// The flyer's cries, the crackle of its ice and the crash of its shattering. The client that predicts a kill plays
/// the death cry at once, and then leaves out the master's.
class FlyingEnemySoundController : public NetworkedComponent, public IResetable {
public:
    static constexpr float iceExplosionVolume = 0.3f;

    // Set by the template.
    Ref<AudioSource> roarSoundSource;
    Ref<AudioSource> deathSoundSource;
    Ref<AudioSource> hitSoundSource;
    Ref<AudioSource> freezeSoundSource;
    Ref<AudioSource> freezeDeathSoundSource;
    Ref<AudioSource> hitGroundSoundSource;
    AudioClips deathClips;
    AudioClips hitClips;
    AudioClips freezeClips;
    AudioClips freezeDeathClips;
    float minPitch = 1;
    float maxPitch = 1.1f;
    bool defaultIsPlayingRpcSounds = true;

    bool IsPlayingRpcSounds = true;

    void PlayWyvernDeathSound(Recipients targets);
    void StopRoarSound(Recipients targets);
    void PlayWyvernDeathSound();
    void StopRoarSound();
    void PlayHitSound();
    void PlayHitGroundSound();
    void PlayWyvernFreezeSound();
    void PlayWyvernFreezeDeathSound();
    int RandomFreezeDeathSoundNumber() const { return randomFreezeDeathSoundNumber; }
    /// On every client, so that a flyer taken again from the pool cries for whoever kills it.
    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<FlyingEnemySoundController>& calls);

private:
    void RpcPlayWyvernDeathSound();
    void RpcStopRoarSound();
    void Play(const AudioClips& clips, const Ref<AudioSource>& source);

    int randomFreezeDeathSoundNumber = 0;
};

/// A flyer turned to ice stops in the air, drops, and bursts when an arrow strikes it or it strikes the ground.
class FlyingEnemyFreezeController : public NetworkedComponent,
                                    public IResetable,
                                    public IFreezable,
                                    public IFrozenEnemyBreakable {
public:
    // Set by the template.
    SharedMaterial iceMaterial;
    Ref<FlyingEnemySoundController> wyvernSoundController;
    Ref<EnemyMovementController> enemyMovementController;
    Ref<EnemyEnableController> enemyEnableController;
    Ref<HealthStateController> healthStateController;
    Ref<IceMaterialAnimator> iceMaterialAnimator;
    Ref<EnemyAnimatorStateController> enemyAnimatorStateController;

    void ResetElement() override;
    void Freeze() override;
    void Break(const Vector3& breakDirection) override;
    void SetReferences(SharedMaterial newDefaultMaterial, std::vector<Ref<MeshRenderer>> newRenderers,
                       Ref<ExplodeObject> ice, std::vector<Ref<Collider>> frozenColliders,
                       std::vector<Ref<SceneObject>> hiddenAtBurst, Ref<Halvesk::FallController> fall);
    Ref<Halvesk::FallController> FallController() const { return fallController; }

private:
    void EnableColliders(bool enabled);
    void StartIceCreatingProcess();

    Ref<Halvesk::FallController> fallController;
    std::vector<Ref<MeshRenderer>> renderers;
    Ref<ExplodeObject> iceToBeBroken;
    std::vector<Ref<Collider>> collidersToEnable;
    std::vector<Ref<SceneObject>> objectsToDisable;
    SharedMaterial defaultMaterial;
};

/// Arrows wound a flyer, and shatter one that is ice.
class FlyingEnemyArrowHitController : public EnemyHitHandler {
public:
    // Set by the template.
    Ref<FreezeController> freezeController;
    Ref<FrozenEnemyBreakController> frozenEnemyBreakController;

    void GetHit(const HitInfoAbstract& hitInfo) override;

    static void DeclareCalls(RemoteCalls<FlyingEnemyArrowHitController>& calls);

private:
    void RPCGetHitWyvernArrow(Sender sender, float damage, int clientID, Vector3 hitDirection);
};

/// A freezing arrow turns a flyer to ice, which kills it, and shatters one that is ice already.
class FlyingEnemyFreezingArrowHitController : public EnemyHitHandler {
public:
    // Set by the template.
    Ref<FreezeController> freezeController;
    Ref<FrozenEnemyBreakController> frozenEnemyBreakController;

    void GetHit(const HitInfoAbstract& hitInfo) override;

    static void DeclareCalls(RemoteCalls<FlyingEnemyFreezingArrowHitController>& calls);

private:
    void RPCGetHitWyvernFreezingArrow(Sender sender, int clientID, Vector3 hitDirection);
};

/// Spells and blasts wound a flyer as an arrow from nowhere would.
class FlyingEnemySimpleHitController : public Component, public IEnemyGetHit {
public:
    // Set by the template.
    Ref<FlyingEnemyArrowHitController> flyingEnemyArrowHitController;
    KillType killTypes{};

    bool IsHandling(const HitInfoAbstract& hitInfo) const override { return IsInsideMask(hitInfo.KillType, killTypes); }
    void GetHit(const HitInfoAbstract& hitInfo) override;
};

/// A flyer killed by an arrow or a spell falls out of the sky, crying.
class FlyingEnemyArrowKilledController : public EnemyKillHandler {
public:
    // Set by the template.
    Ref<FlyingEnemySoundController> wyvernSoundController;
    Ref<EnemyAnimatorStateController> enemyAnimatorStateController;
    Ref<EnemyEnableController> enemyEnableController;
    Ref<EnemyMovementController> enemyMovementController;

    void GetKilled(const KillInfo& killInfo) override;
    void SetReferences(Ref<Halvesk::FallController> fall) { fallController = fall; }
    Ref<Halvesk::FallController> FallController() const { return fallController; }

private:
    Ref<Halvesk::FallController> fallController;
};

/// The thud of a fallen flyer, once a life, on the first ground that it meets.
class FlyingEnemyHitGroundSoundController : public Component, public IResetable {
public:
    // Set by the template.
    Ref<AudioSource> hitGroundAudioSource;

    void ResetElement() override { playedHitGroundSound = false; }
    void TriggerEntered(Collider& other) override;

private:
    static bool IsTriggeredHitCollider(const Collider& other);

    bool playedHitGroundSound = false;
};

/// The beat of the wings, cued by the flying clips.
class WyvernFlySoundController : public Component {
public:
    static constexpr float MinPitch = 1.0f;
    static constexpr float MaxPitch = 1.1f;

    // Set by the template.
    Ref<AudioSource> wyvernFlyAudioSource;
    AudioClips wingsWaveAudioClips;

    void WyvernFlyStartAnimationEvent();
};

/// A shriek where the flyer passes a trigger tagged "WyvernShoutStart". It needs no frames of its own.
class EnemyShoutController : public Component {
public:
    // Set by the template.
    Ref<AudioSource> shoutAudioSource;
    AudioClips shoutAudioClips;
    bool isShoutingOnTrigger = true;

    void TriggerEntered(Collider& other) override;

private:
    void Enabled() override;
};

} // namespace Halvesk
