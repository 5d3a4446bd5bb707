#pragma once

#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/FrozenEnemyBreakController.h"
#include "enemies/hits/EnemyHitHandler.h"
#include "foundation/pools/IResetable.h"
#include "foundation/quality/ISettable.h"
#include "platform/animation/NameHash.h"
#include "platform/audio/AudioClip.h"
#include "platform/rendering/Material.h"

#include <vector>

namespace Halvesk {

class Animator;
class AudioSource;
class BodyDissapearController;
class BodyFreezeEffect;
class EnemyEnableController;
class EnemyMovementController;
class EnemyRenderers;
class ExplodeObject;
class ForceDirectionExploderController;
class FrozenEnemyBreakController;
class FrozenEnemyBreakOnCollisionController;
class HealthStateController;
class IceExplosionParticlesController;
class IceMaterialAnimator;
class MeshRenderer;
class ParticleSystem;
class SlowingController;

/// A wolf's animator flags.
class WolfAnimatorController : public Component, public IResetable {
public:
    static constexpr int running = HashOfName("IsRunning");
    static constexpr int dead = HashOfName("IsDead");
    static constexpr bool defaultIsRunning = true;
    static constexpr bool defaultIsDead = false;

    Event<> onDeathAnimationPlayed;

    bool IsRunning() const { return isRunning; }
    bool IsDead() const { return isDead; }
    void SetIsRunning(bool value);
    void SetIsDead(bool value);
    void PlayDeathAnimation();
    void SetReferences(Ref<Halvesk::Animator> newAnimator) { animator = newAnimator; }
    void ResetElement() override;

private:
    bool IsAnimatorActive() const;

    Ref<Halvesk::Animator> animator;
    bool isRunning = defaultIsRunning;
    bool isDead = defaultIsDead;
};

/// The howl of a dying wolf, and the crackle and crash of one turned to ice.
class WolfSoundController : public Component, public IResetable {
public:
    static constexpr float freezeDeathVolume = 0.3f;
    static constexpr float defaultDeathVolume = 0.5f;

    // Set by the template.
    Ref<AudioSource> audioSource;
    AudioClips deathClips;
    AudioClips frozenDeathClips;
    AudioClips freezeClips;
    float minPitch = 1;
    float maxPitch = 1.1f;
    Ref<WolfAnimatorController> wolfAnimatorController;

    void PlayWolfFreezeSound();
    void PlayWolfDeathSound();
    void PlayWolfFrozenDeathSound();
    void ResetElement() override;

private:
    void Enabled() override;
    void Play(const AudioClips& clips);
};

/// A wolf turned to ice: it slows, and shatters by itself after a while unless an arrow or a bump shatters it first.
class WolfBreakController : public NetworkedComponent,
                            public IResetable,
                            public IFreezable,
                            public IFrozenEnemyBreakable {
public:
    static constexpr float TimeToReleaseInPool = 15;

    // Set by the template.
    Ref<SlowingController> slowingController;
    Ref<IceExplosionParticlesController> iceExplosionParticlesController;
    Ref<EnemyEnableController> enemyEnableController;
    Ref<HealthStateController> healthStateController;
    Ref<IceMaterialAnimator> iceMaterialAnimator;

    void SetReferences(std::vector<Ref<MeshRenderer>> newRenderers, Ref<ExplodeObject> ice, SharedMaterial frozenLook,
                       SharedMaterial defaultLook, std::vector<Ref<SceneObject>> hiddenAtBurst,
                       Ref<WolfAnimatorController> animator, Ref<WolfSoundController> sounds);
    /// Takes every renderer below the wolf for its body.
    void CollectRenderers();
    bool IsLocallyExploded() const { return isLocallyExploded; }

    void Freeze() override;
    void Break(const Vector3& breakDirection) override;
    void ResetElement() override;

private:
    Routine BreakIntoIcePartsDelayed();
    Routine ReturnToPool();
    void ShowBody(bool isShown);

    std::vector<Ref<MeshRenderer>> renderers;
    Ref<ExplodeObject> iceToBeBroken;
    std::vector<Ref<SceneObject>> objectsToDisable;
    Ref<WolfSoundController> wolfSoundController;
    Ref<WolfAnimatorController> wolfAnimatorController;
    bool isLocallyExploded = false;
    SharedMaterial iceMaterial;
    SharedMaterial defaultMaterial;
};

/// Any arrow kills a wolf that is not frozen, and shatters one that is.
class WolfArrowHitController : public EnemyHitHandler {
public:
    // Set by the template.
    Ref<FreezeController> freezeController;
    Ref<FrozenEnemyBreakController> frozenEnemyBreakController;

    /// Also a freezing arrow, once the wolf is ice: it shatters what it would otherwise freeze.
    bool IsHandling(const HitInfoAbstract& hitInfo) const override;
    void GetHit(const HitInfoAbstract& hitInfo) override;

    static void DeclareCalls(RemoteCalls<WolfArrowHitController>& calls);

private:
    void RPCGetHitArrow(Sender sender, float damage, int hitterActorNumber, Vector3 hitDirection);
};

/// A wolf stops and drops where its health runs out, on every client and once a life, whoever saw the kill.
class WolfKillController : public EnemyKillHandler, public IResetable {
public:
    // Set by the template.
    Ref<EnemyMovementController> enemyMovementController;
    Ref<EnemyEnableController> enemyEnableController;
    Ref<WolfAnimatorController> wolfAnimator;
    Ref<HealthStateController> healthStateController;

    void GetKilled(const KillInfo& killInfo) override;
    void ResetElement() override { hasFallen = false; }

private:
    void Enabled() override;
    void OnHealthGone(Ref<HealthStateController>);
    void Fall();

    bool hasFallen = false;
};

/// The parts of a wolf that differ between the asset tiers.
struct WolfReferences {
    Ref<BodyFreezeEffect> SlowingEffect;
    std::vector<Ref<MeshRenderer>> FreezeRenderers;
    Ref<ExplodeObject> IceToBeBroken;
    SharedMaterial IceMaterial;
    SharedMaterial DefaultMaterial;
    Ref<ForceDirectionExploderController> FrontCollider;
    Ref<ForceDirectionExploderController> BackCollider;
    std::vector<Ref<SceneObject>> ObjectsToDisable;
    Ref<Halvesk::EnemyRenderers> EnemyRenderers;
    bool ShadowCastingMode = true;
    Ref<ParticleSystem> WolfExplosionParticleSystemFog;
    Ref<ParticleSystem> WolfExplosionParticleSystemFragments;
    Ref<Halvesk::Animator> Animator;
};

class WolfReferenceSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<SlowingController> slowingController;
    Ref<WolfBreakController> wolfBreakController;
    Ref<WolfAnimatorController> wolfAnimatorController;
    Ref<WolfSoundController> wolfSoundController;
    Ref<BodyDissapearController> bodyDissapearController;
    Ref<IceExplosionParticlesController> iceExplosionParticlesController;
    Ref<FrozenEnemyBreakOnCollisionController> frozenEnemyBreakOnCollisionController;
    WolfReferences wolfMobileReferences;
    WolfReferences wolfPCReferences;

    void SetReferences() override;
};

} // namespace Halvesk
