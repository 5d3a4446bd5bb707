/*
 * Holds the parts that the ballista drives: bolt launch, animation, sounds, the loaded bolt, and
 * the hands on the handles. A shot creates a networked bolt on the shooter's client and then calls
 * all clients to let it fly. Animation and bolt visibility are streamed through their setters,
 * while sounds go out as calls. The flying bolt looks after its own trail, dust and removal.
 */
#include "coop/siege/BalistaParts.h"

#include "archery/arrow/ArrowFlyController.h"
#include "foundation/layers/TagType.h"
#include "foundation/objects/CollisionEvents.h"
#include "foundation/pools/PrefabPoolController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/TrailRenderer.h"
#include "player/hands/HandsController.h"

namespace Halvesk {
namespace {

/// Which twang is heard is a sound's choice, not the rules'.
RandomSource twangs(0xBA11);

} // namespace

void BalistaShootController::DeclareCalls(RemoteCalls<BalistaShootController>& calls) {
    // Open to any sender because ReleaseBolt itself checks that the bolt belongs to the caller.
    calls.Add<&BalistaShootController::ReleaseBolt>("ReleaseBolt", From::Anyone);
}

void BalistaShootController::Shoot() {
    const SceneObject& point = *boltAttachPoint;
    const Ref<SceneObject> bolt = Network::Instantiate(balistaBolt.Name(), point.Position(), point.Rotation());
    // Without a bolt there is no view id to send, so the shot ends here.
    if (!bolt) {
        return;
    }
    bolt->SetPose(point.WorldPose());
    // The shooter's own bolt is loosed by this call too. The velocity is a direction times the
    // speed: a right axis of {0, 0, 1} gives {0, 0, 200}.
    Call<&BalistaShootController::ReleaseBolt>(To::All, bolt->Get<NetworkView>()->Id(), bolt->Position(),
                                               bolt->EulerAngles(), bolt->LocalScale(), bolt->Right() * BoltSpeed);
}

void BalistaShootController::ReleaseBolt(Sender sender, int boltViewId, Vector3 position, Vector3 eulerAngles,
                                         Vector3 /*localScale*/, Vector3 velocity) {
    // Only a bolt of the sender's own: nobody may loose another player's arrow, or a bolt that is already flying.
    const Ref<NetworkView> view = Network::FindView(boltViewId);
    // The remover component is what marks an object as a ballista bolt. The view can also be
    // missing, for instance when the bolt is already gone.
    if (!view || !sender.player || view->Owner() != sender.player || !view->Get<BalistaBoltRemover>()) {
        return;
    }
    const Ref<ArrowFlyController> flight = view->Get<ArrowFlyController>();
    if (!flight || flight->IsFired()) {
        return;
    }
    SceneObject& bolt = flight->Object();
    bolt.SetParent(boltAttachPoint);
    // Set after the parent, so that the bolt starts from the pose that was sent, wherever the
    // attach point stands on this client.
    bolt.SetPose({position, Euler(eulerAngles)});
    flight->ShootArrow(velocity);
}

// Like the two setters below, stores the value for the stream and applies it to the animator at
// once, so a received value takes the same path as a local one.
void BalistaAnimatorController::SetIsShoot(bool value) {
    isShoot = value;
    animator->SetBool(shoot, value);
}

void BalistaAnimatorController::SetIsLoading(bool value) {
    isLoading = value;
    animator->SetBool(load, value);
}

void BalistaAnimatorController::SetAnimatorSpeed(float value) {
    animatorSpeed = value;
    animator->speed = value;
}

void BalistaAnimatorController::Exchange(Stream& stream) {
    stream.Value(isShoot, this, &BalistaAnimatorController::SetIsShoot);
    stream.Value(isLoading, this, &BalistaAnimatorController::SetIsLoading);
    stream.Value(animatorSpeed, this, &BalistaAnimatorController::SetAnimatorSpeed);
}

void BalistaSoundController::DeclareCalls(RemoteCalls<BalistaSoundController>& calls) {
    calls.Add<&BalistaSoundController::PlayBalistaSound>("PlayBalistaSound", From::Owner);
}

void BalistaSoundController::SendSound(BalistaSoundType type) {
    Call<&BalistaSoundController::PlayBalistaSound>(To::All, static_cast<int>(type));
}

void BalistaSoundController::PlayBalistaSound(int type) {
    // The type arrives as a plain number, and one that matches neither sound plays nothing.
    if (type == static_cast<int>(BalistaSoundType::Shoot) && !shootSounds.empty()) {
        // Each client picks for itself, so players may hear different twangs for the same shot.
        shotAudioSource->PlayOneShot(twangs.Pick(shootSounds));
    } else if (type == static_cast<int>(BalistaSoundType::Reload)) {
        reloadAudioSource->PlayOneShot(reloadSound);
    }
}

void BalistaBoltVisibilityController::SetIsVisible(bool visible) {
    // The field is what gets streamed, the renderer what is seen; changing the renderer directly
    // would leave other clients behind.
    isVisible = visible;
    boltRenderer->SetEnabled(visible);
}

void BalistaBoltVisibilityController::Exchange(Stream& stream) {
    stream.Value(isVisible, this, &BalistaBoltVisibilityController::SetIsVisible);
}

void BalistaHandsController::SetHands(bool active) {
    leftHandBalista->SetActive(active);
    rightHandBalista->SetActive(active);
}

void BalistaHandsController::Update() {
    leftHandBalista->SetPose(positionLeftHand->WorldPose());
}

Ref<HandsController> BalistaHandsPositionReference::GetHandsController() const {
    return SettingsUtility::IsLeftHanded() ? handsControllerLeftHanded : handsControllerRightHanded;
}

void BalistaBoltEffectsController::Enabled() {
    // A hit switches emission off, so it has to be switched on again whenever the bolt is enabled.
    trailRenderer->isEmitting = true;
    WhileEnabled(collisionEvents->OnCollisionEnterEvent, &BalistaBoltEffectsController::OnBoltCollision);
}

void BalistaBoltEffectsController::Disabled() {
    // Drops the old points, so that a bolt enabled again elsewhere draws no streak from its last
    // place.
    trailRenderer->Clear();
}

void BalistaBoltEffectsController::OnBoltCollision(const Collision& collision) {
    // Objects tagged Blood raise no dust, but the trail ends on them as well.
    if (!HasTag(*collision.object, TagType::Blood)) {
        if (const Ref<PrefabPoolController> pool = PrefabPoolController::Instance()) {
            pool->InstantiateFromPool(dustPrefab, collision.FirstPoint().point, {});
        }
    }
    trailRenderer->isEmitting = false;
}

void BalistaBoltRemover::Enabled() {
    StartRoutine(RemoveLater());
}

Routine BalistaBoltRemover::RemoveLater() {
    // Counted from the moment the bolt is enabled, whether or not it has hit something.
    co_await RealSeconds(timeToRemove);
    // The wait runs on every client, but only the owner destroys the bolt, for the whole network.
    if (IsMine()) {
        Network::Destroy(Object());
    }
}

} // namespace Halvesk
