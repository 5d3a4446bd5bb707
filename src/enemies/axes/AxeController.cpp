/*
 * Flies a thrown axe and settles what its first contacts mean. SetThrowDirection enables the
 * component, and Update then moves the axe until hitAlready is set. Triggers and collisions both
 * end in Touch, which sticks the axe in obstacles, settles the dodge once for each throw, and goes
 * on to ShowDodge or KillPlayer only on the client that owns the touched player. Since the object
 * is reused, ResetElement has to clear every flag that a throw sets.
 */
#include "enemies/axes/AxeController.h"

#include "coop/match/WaveMatchController.h"
#include "coop/pause/SinglePlayerPauseController.h"
#include "enemies/axes/AxeSnapper.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "foundation/layers/TagType.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/PlayerController.h"
#include "player/death/PlayerDeathControllerWave.h"
#include "player/rig/PlayerCameraController.h"
#include "player/rig/TorsoTracker.h"
#include "progression/bonuses/ItemBonusController.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/localization/LocalizedStringsQF.h"

#include <utility>

namespace Halvesk {
namespace {

// Both limits are in seconds and are compared with lifeTime, which runs only while the component
// is enabled.
constexpr float whooshLifeTime = 6;
constexpr float axeLifeTime = 10;
constexpr float rightingRate = 3;
constexpr Vector3 offsetInHead{0, 0.4f, -0.9f};

void PlayUnlessPlaying(AudioSource& source) {
    // The pitch is drawn even while the sound runs, so the whoosh, which Update passes in each
    // frame, keeps wavering between 1 and 1.2.
    source.pitch = AmbientRandom.Range(1.0f, 1.2f);
    if (!source.IsPlaying()) {
        source.Play();
    }
}

// Volumes that serve other purposes; without this test Touch would stick the axe in mid-air at
// their border.
bool IsIgnoredByAxes(const SceneObject& object) {
    return HasTag(object, TagType::OrcAnimAdjusterTrigger) || HasTag(object, TagType::CartStoppingTrigger) ||
           HasTag(object, TagType::PlayerColliderDetector);
}

} // namespace

void AxeController::DeclareCalls(RemoteCalls<AxeController>& calls) {
    calls.Add<&AxeController::RpcPlayPlayerFleshSound>("RpcPlayPlayerFleshSound", From::Anyone);
    calls.Add<&AxeController::RpcSetAxeParentToHead>("RpcSetAxeParentToHead", From::Anyone);
    calls.Add<&AxeController::RpcDisableVisuals>("RpcDisableVisuals", From::Anyone);
}

void AxeController::SetIsAxeDodgedBySpecialAbility(bool isDodged) {
    // A stored decision wins over the argument: after false, a later true still leaves false.
    isAxeDodgedBySpecialAbility = isAxeDodgedBySpecialAbility.value_or(isDodged);
}

void AxeController::SetThrowDirection(const Vector3& direction) {
    // Set before enabling, because Update flies along it. Its length does not matter, as Fly
    // normalizes it, but it must not be zero.
    throwDirection = direction;
    SetEnabled(true);
}

void AxeController::MarkAxeAsItHitSomething() {
    Silence();
    hitAlready = true;
}

void AxeController::DisableVisualsOnNetwork() {
    Call<&AxeController::RpcDisableVisuals>(To::All);
}

void AxeController::CollisionEntered(const Collision& collision) {
    Touch(*collision.collider);
}

void AxeController::ResetElement() {
    hitAlready = false;
    axeWhoosh->mute = false;
    axeWhoosh->loop = true;
    rotationSpeed = StartingRotationSpeed;
    lifeTime = 0;
    axeMeshRenderer->SetEnabled(true);
    axeMeshRenderer->SetMaterial(defaultAxeMeshRendererMaterial);
    hadHitPlayer = false;
    // Emptied rather than set to false, since false would count as a decision and keep Touch from
    // drawing the bonus.
    isAxeDodgedBySpecialAbility.reset();
    displayedDodgeMessage = false;
    SetEnabled(false);
    // They stay off until Enabled turns them on for the next throw.
    SetCollidersEnabled(false);
}

void AxeController::Enabled() {
    if (PlayerCameraController::Instance()) {
        SetCollidersEnabled(true);
    } else {
        DisableVisualsOnNetwork();
    }
}

void AxeController::Update() {
    // Hides an axe that is within 0.00001 of the world's origin; ResetElement shows it again.
    if (SquaredLength(Object().Position()) < 1e-10f) {
        axeMeshRenderer->SetEnabled(false);
    }
    if (!hitAlready && !SinglePlayerPauseController::IsPaused()) {
        PlayUnlessPlaying(*axeWhoosh);
    }

    lifeTime += Time::Delta();
    if (lifeTime > whooshLifeTime) {
        Silence();
    }
    // Tested before flying, so that an axe just destroyed is not moved as well.
    if (IsOverdue()) {
        Network::Destroy(Object());
    } else if (!hitAlready) {
        Fly();
    }
}

void AxeController::Fly() {
    SceneObject& axe = Object();
    axe.Move(Normalized(throwDirection) * (throwSpeed * Time::Delta()));
    if (!isRotating) {
        axe.SetRotation(LookRotation(throwDirection));
        return;
    }
    // Spins about the axe's own x axis, then pulls it part of the way back to no pitch. At 900
    // degrees a second and a frame of 0.02 s it turns by 18 degrees, then goes 6% of the way back.
    axe.Rotate({rotationSpeed * Time::Delta(), 0, 0});
    const Vector3 angles = axe.EulerAngles();
    axe.SetRotation(Lerp(axe.Rotation(), Euler(0, angles.y, angles.z), rightingRate * Time::Delta()));
}

// Only the master removes the axe, so that one client decides for the room; in the menu state it
// stays.
bool AxeController::IsOverdue() const {
    return lifeTime > axeLifeTime && Network::IsMaster() &&
           WaveMatchController::Instance()->State() != GameStateWave::Menu;
}

void AxeController::Silence() {
    axeWhoosh->mute = true;
    axeWhoosh->loop = false;
}

void AxeController::Touch(Collider& other) {
    SceneObject& touched = other.Object();
    if (IsIgnoredByAxes(touched)) {
        return;
    }
    // Players and cameras do not stop the axe here, so on other clients it flies on through a
    // player until the victim's client reports the kill.
    if (!HasTag(touched, TagType::Player) && !HasTag(touched, TagType::MainCamera)) {
        StickIn(touched);
    }
    // Asks whether a decision exists, not what it was. The first touch that is not ignored makes
    // the draw, even if it is a wall, and later touches keep the result.
    if (!isAxeDodgedBySpecialAbility) {
        SetIsAxeDodgedBySpecialAbility(ItemBonusController::IsBonusDrawn(ItemBonusType::AxeAvoidance));
    }

    const Ref<PlayerController> player = touched.GetInParents<PlayerController>();
    if (!player || !player->IsMine()) {
        return;
    }
    // Comes before the test of hitAlready, and marks no hit: a dodged axe flies on. One that has
    // already stuck in something kills nobody.
    if (IsAxeDodgedBySpecialAbility()) {
        ShowDodge();
    } else if (!hitAlready) {
        KillPlayer(*player, touched);
    }
}

void AxeController::StickIn(const SceneObject& obstacle) {
    PlayUnlessPlaying(HasTag(obstacle, TagType::Wood) ? *woodHit : *stoneHit);
    // Lets the current whoosh run out, where Silence would cut it off. With the colliders off,
    // nobody is hurt by walking into the stuck axe.
    axeWhoosh->loop = false;
    SetCollidersEnabled(false);
    hitAlready = true;
}

void AxeController::ShowDodge() {
    // One throw may touch several colliders of the same player, but the message appears once.
    if (!std::exchange(displayedDodgeMessage, true)) {
        FloatingTextController::Instance()->ShowMessage(LocalizedStringsQF::lbAxeDodgedUsingBonus,
                                                        AxeDodgedTextDuration, AxeDodgedTextDistance);
    }
}

// Runs on the victim's client alone. The sound goes out first, then the death, and last the call
// that fixes the axe to the body part on all clients.
void AxeController::KillPlayer(PlayerController& player, SceneObject& bodyPart) {
    Call<&AxeController::RpcPlayPlayerFleshSound>(To::All);
    if (const auto death = player.PlayerDeathController().As<PlayerDeathControllerWave>()) {
        death->AxesInHead().emplace_back(this);
    }
    player.PlayerDeathController()->Die({.KillType = KillType::Axe,
                                         .KillMessage = LocalizedStringsQF::lbYouWereKilledByOrcWarrior_WaitForNextWave,
                                         .AttackingObject = Object()});
    OnPlayerGotHit(Network::LocalPlayer()->ActorNumber());

    // An axe in the head would fill the victim's view.
    if (!bodyPart.Get<TorsoTracker>()) {
        axeMeshRenderer->SetEnabled(false);
    }
    hitAlready = true;
    if (Network::IsOffline()) {
        // The sound's object is detached first, because deactivating the axe would silence its
        // children too.
        playerFlesh->Object().SetParent(nullptr);
        playerFlesh->Play();
        Object().SetActive(false);
    } else {
        // The nearest view at or above the collider names the body part to the other clients,
        // since a reference means nothing to them.
        const int viewId = bodyPart.GetInParents<NetworkView>()->Id();
        Call<&AxeController::RpcSetAxeParentToHead>(To::All, viewId, Object().Rotation());
    }
    SetEnabled(false);
    hadHitPlayer = true;
}

void AxeController::SetCollidersEnabled(bool enabled) {
    for (const Ref<Collider>& collider : Object().GetAll<Collider>()) {
        collider->SetEnabled(enabled);
    }
    // The handle's collider sits on a child, so the loop above does not reach it. The reference is
    // empty until the handle has woken.
    if (AxeHandle) {
        AxeHandle->Get<Collider>()->SetEnabled(enabled);
    }
}

void AxeController::RpcPlayPlayerFleshSound() {
    if (fleshSound) {
        SceneObject& sound = fleshSound.Instantiate(Object().Position());
        AudioSource& source = *sound.Get<AudioSource>();
        PlayUnlessPlaying(source);
        // The pitch is at least 1, so the clip has ended by then: 1.2 s of sound at pitch 1.2
        // lasts 1 s.
        sound.Destroy(source.clip->Length());
    } else {
        PlayUnlessPlaying(*playerFlesh);
    }
    axeWhoosh->loop = false;
}

void AxeController::RpcSetAxeParentToHead(Sender sender, int viewId, Quaternion rotation) {
    const Ref<NetworkView> bodyPart = Network::FindView(viewId);
    const Ref<PlayerController> victim = bodyPart ? bodyPart->Object().GetInParents<PlayerController>() : nullptr;
    // The part may be gone by the time the call arrives, and a client may fix axes only to the
    // player that it owns.
    if (!victim || victim->View()->OwnerActorNumber() != sender.actorNumber) {
        return;
    }

    hitAlready = true;
    SetCollidersEnabled(false);
    SceneObject& axe = Object();
    axe.SetParent(&bodyPart->Object());
    victim->Object().GetInParents<PhotonPrefabPoolElement>()->AddChild(poolElement);
    // The offset is in the axe's own frame, so the given rotation turns it. Every client gets the
    // same pose relative to the body part, wherever its own copy had flown.
    axe.SetPose({bodyPart->Object().Position() + rotation * offsetInHead, rotation});
    axeMeshRenderer->SetMaterial(ghostMaterial);
    // On the victim's client KillPlayer does this itself.
    if (!victim->IsMine()) {
        SetEnabled(false);
    }
}

void AxeController::RpcDisableVisuals() {
    axeMeshRenderer->SetEnabled(false);
}

} // namespace Halvesk
