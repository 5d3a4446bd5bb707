#pragma once

#include "platform/network/NetworkedComponent.h"
#include "ui/indicators/InteractableItemIcon.h"

#include <vector>

namespace Halvesk {

class AudioSource;
class Animator;
class CannonShotController;
class Light;
class MeshRenderer;
class ParticleSystem;
class PickableItemHandleController;

/// A cannon loaded with grape shot, fired by touching its fuse with a burning torch. Every client burns the fuse and
/// fires from the one call of the player who lit it, whose client alone deals the blast.
class CannonController : public NetworkedComponent, public IWithIcon {
public:
    /// How long the fuse burns, from 0 to its end, each second.
    static constexpr float FuseBurnRate = 0.33f;
    static constexpr float FuseLength = 0.43f;
    /// From the shot until the cannon may be lit again.
    static constexpr float ShotDuration = 2.5f;
    /// How long the grape shot is seen after it hits.
    static constexpr float GrapeShotSeconds = 1.5f;

    // Set by the scene.
    Ref<PickableItemHandleController> torchHandle;
    /// Plays its recoil when fired.
    Ref<Animator> CannonObject;
    Ref<ParticleSystem> CannonMuzzleFlash;
    Ref<ParticleSystem> SparkParticles;
    Ref<ParticleSystem> SmokeParticles;
    Ref<ParticleSystem> FuseSmokeParticles;
    Ref<Light> MuzzleFlashLight;
    Ref<Light> FuseLight;
    /// The fuse, whose texture's offset shows how far it has burnt.
    Ref<MeshRenderer> FuseObject;
    /// The glowing end that creeps along the fuse.
    Ref<SceneObject> FuseCentre;
    Ref<SceneObject> FuseSmokeParticlesNode;
    Ref<AudioSource> CannonFireAudio;
    Ref<AudioSource> BurningFuseAudio;
    Ref<CannonShotController> cannonShot;
    std::vector<Ref<SceneObject>> grapeShots;
    float timeFromShotToHit = 0.2f;
    float fadeStart = 3;
    float fadeEnd = 0;
    float fadeTime = 1;

    /// Lit by somebody, until the cannon is ready again.
    bool IsShot() const { return shot; }
    bool IsFusing() const { return isFusing && !finishedFusing; }
    /// The actor number of the player who lit the fuse last.
    int ShooterID() const { return shooterID; }
    float FuseOffset() const { return offset; }

    void SetReferences(std::vector<Ref<SceneObject>> shots) { grapeShots = std::move(shots); }
    bool ShouldDisplayIcon() const override;

    static void DeclareCalls(RemoteCalls<CannonController>& calls);

private:
    void Awake() override;
    void Update() override;
    void TriggerEntered(Collider& other) override;

    void RpcSetFire(Sender sender, int shooterActorNumber);
    void AdvanceFuse();
    void Fire();
    void EndCannonShot();
    Routine Shoot();
    void ShowFuseBurnt(float share);

    float offset = 0;
    float fuselightintensity = 0.6f;
    bool explodeset = false;
    bool explodehalt = false;
    bool cannonfired = false;
    bool fuseLit = false;
    float t = 0;
    bool shot = false;
    bool isFusing = false;
    bool finishedFusing = false;
    int shooterID = 0;
    Vector3 fuseScale{1};
};

/// Picks the grape shot of the quality tier for its cannon.
class CannonReferenceSetter : public Component {
public:
    struct CannonReferences {
        std::vector<Ref<SceneObject>> GrapeShootParticles;
    };

    // Set by the scene.
    Ref<CannonController> cannonController;
    CannonReferences cannonReferencesMobile;
    CannonReferences CannonReferencesPC;

private:
    void Start() override;
};

} // namespace Halvesk
