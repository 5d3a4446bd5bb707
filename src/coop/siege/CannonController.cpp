/*
 * Takes the cannon from the touch of a torch to the blast and back to ready. The torch bearer's
 * client calls all clients, and each then burns its own fuse in Update. When the fuse is used up,
 * Fire plays the effects and starts the routine that deals the hit, and a delayed EndCannonShot
 * clears the state. The flags shot, fuseLit and cannonfired carry a shot through these stages, and
 * the next one can only begin once all three are cleared.
 */
#include "coop/siege/CannonController.h"

#include "coop/match/WaveMatchController.h"
#include "coop/siege/CannonShotController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/layers/TagType.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/system/Log.h"
#include "platform/system/Time.h"
#include "player/PlayersManager.h"
#include "player/items/PickableItemHandleController.h"

namespace Halvesk {
namespace {

/// The fuse's flicker is a look, and leaves the rules' numbers alone.
RandomSource flicker(0xF05E);

} // namespace

void CannonController::DeclareCalls(RemoteCalls<CannonController>& calls) {
    // Open to any sender, as the player with the torch need not own the cannon.
    calls.Add<&CannonController::RpcSetFire>("RpcSetFire", From::Anyone);
}

bool CannonController::ShouldDisplayIcon() const {
    return !torchHandle->IsTaken();
}

void CannonController::Awake() {
    // The full size is kept because burning shrinks the fuse from it and EndCannonShot restores
    // it.
    fuseScale = FuseObject->Object().LocalScale();
}

void CannonController::TriggerEntered(Collider& other) {
    SceneObject& touching = other.Object();
    if (!HasTag(touching, TagType::Fire)) {
        return;
    }
    const Ref<WaveMatchController> match = WaveMatchController::Instance();
    const Ref<PlayerControllerCore> local = PlayersManager::Instance()->LocalPlayer();
    const Ref<PickableItemHandleController> torch = touching.GetInChildren<PickableItemHandleController>();
    const int localActor = Network::LocalPlayer()->ActorNumber();
    // Only the client whose player holds the torch sends the call, so the same torch touching the
    // cannon on other clients does not light it again.
    if (match && match->State() == GameStateWave::Playing && local && !local->IsPlayerDead() && torch &&
        torch->TakerID() == localActor) {
        Call<&CannonController::RpcSetFire>(To::All, localActor);
    }
}

void CannonController::RpcSetFire(Sender sender, int shooterActorNumber) {
    // The blast is dealt by the client of the player named here, so nobody may name another.
    if (shooterActorNumber != sender.actorNumber || shot) {
        return;
    }
    // Stays set until EndCannonShot, so a second torch changes neither the running shot nor its
    // shooter.
    shot = true;
    shooterID = shooterActorNumber;
    Log::Info("Cannon {} lit by {}", ViewId(), shooterActorNumber);
}

void CannonController::Update() {
    // True for the first frame of a shot only: AdvanceFuse sets fuseLit, and Fire sets cannonfired
    // later.
    if (shot && !cannonfired && !fuseLit) {
        isFusing = true;
        finishedFusing = false;
        offset = 0;
        AdvanceFuse();
        BurningFuseAudio->Play();
        FuseCentre->SetActive(true);
        FuseSmokeParticlesNode->SetActive(true);
        FuseSmokeParticles->Play();
        explodeset = false;
        explodehalt = false;
    }
    if (isFusing && !finishedFusing) {
        AdvanceFuse();
    }
    FuseSmokeParticlesNode->SetPosition(FuseCentre->Position());
    FuseLight->intensity = flicker.Range(0.2f, 0.4f);
    // AdvanceFuse may have set this a moment ago, so the cannon fires in the very frame in which
    // the fuse is found used up. Fire clears it again, which keeps the shot single.
    if (explodeset) {
        BurningFuseAudio->Stop();
        Fire();
    }
    // Fire sets t to 0 to start the fade. With a fadeTime of 0.5, a t of 0.25 puts the light
    // halfway between fadeStart and fadeEnd.
    if (MuzzleFlashLight->intensity > 0 && t < fadeTime) {
        t += Time::Delta();
        MuzzleFlashLight->intensity = Lerp(fadeStart, fadeEnd, std::min(t / fadeTime, 1.0f));
    }
}

// Burns the fuse by one frame, or asks for the shot once its length is used up. With a length of 2
// and a rate of 0.5, one second burns 0.5, a share of 0.25, and the whole fuse lasts about four
// seconds.
void CannonController::AdvanceFuse() {
    if (offset < FuseLength) {
        offset += FuseBurnRate * Time::Delta();
        ShowFuseBurnt(std::min(offset / FuseLength, 1.0f));
        fuseLit = true;
        return;
    }
    // After a shot explodehalt is set, and a used-up fuse asks for no further one until the next
    // lighting clears it.
    if (!explodehalt) {
        explodeset = true;
    }
    offset = 0;
}

void CannonController::ShowFuseBurnt(float share) {
    FuseObject->OwnMaterial().textureOffset = {share * FuseLength, 0};
    // The glowing end creeps from the fuse's tip to the touch hole, and what lies behind it is gone.
    SceneObject& fuse = FuseObject->Object();
    // At a share of 0.75 a quarter of the fuse is left. The floor of 0.02 keeps the scale from
    // reaching zero.
    fuse.SetLocalScale({fuseScale.x, fuseScale.y * std::max(1 - share, 0.02f), fuseScale.z});
    // The end point is taken through the fuse's transform, so the scale has to be set first.
    FuseCentre->SetPosition(fuse.TransformPoint(Axis::Up * 1.0f));
}

void CannonController::Fire() {
    FuseCentre->SetActive(false);
    FuseSmokeParticles->Stop();
    fuselightintensity = 0;
    explodeset = false;

    CannonMuzzleFlash->Play();
    SparkParticles->Play();
    SmokeParticles->Play();
    CannonFireAudio->Play();

    MuzzleFlashLight->intensity = fadeStart;
    t = 0;
    // Stops Update from advancing the fuse, as isFusing itself stays set.
    finishedFusing = true;
    CallAfter(ShotDuration, [this] { EndCannonShot(); });

    CannonObject->Play("CannonFireAnim");
    cannonfired = true;
    StartRoutine(Shoot());
}

// Shows the grape at once, deals the hit after its flight time, and hides the grape
// GrapeShotSeconds after that.
Routine CannonController::Shoot() {
    for (const Ref<SceneObject>& grape : grapeShots) {
        grape->SetActive(true);
        for (const Ref<ParticleSystem>& particles : grape->GetAllInChildren<ParticleSystem>()) {
            particles->Play(WithChildren::No);
        }
    }
    co_await Seconds(timeFromShotToHit);
    // The shooter is read only after the wait, so ShotDuration must not be shorter than
    // timeFromShotToHit, or a new lighting could replace the name first.
    cannonShot->Explode(shooterID);
    co_await Seconds(GrapeShotSeconds);
    for (const Ref<SceneObject>& grape : grapeShots) {
        grape->SetActive(false);
    }
}

void CannonController::EndCannonShot() {
    offset = 0.5f;
    explodeset = false;
    explodehalt = true;
    FuseObject->Object().SetActive(true);
    FuseCentre->SetActive(false);
    fuselightintensity = 0;
    FuseObject->OwnMaterial().textureOffset = {0, 0};
    FuseObject->Object().SetLocalScale(fuseScale);
    SparkParticles->Clear();
    FuseSmokeParticlesNode->SetActive(false);
    BurningFuseAudio->Stop();
    MuzzleFlashLight->intensity = 0;
    cannonfired = false;
    fuseLit = false;
    // Cleared along with the two flags above: if shot stayed set, Update would light the fuse
    // again by itself.
    shot = false;
}

void CannonReferenceSetter::Start() {
    // Mobile quality has its own set of particles, and every other quality takes the PC one.
    const CannonReferences& chosen =
        GameInfoCore::GameQuality == Quality::Mobile ? cannonReferencesMobile : CannonReferencesPC;
    cannonController->SetReferences(chosen.GrapeShootParticles);
}

} // namespace Halvesk
