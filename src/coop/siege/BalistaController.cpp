/*
 * Lets one player at a time work the ballista. Gripping both handles takes ownership of the parts,
 * records the user and swaps the rig's hands for the ones on the weapon; Update then aims it until
 * a grip is let go, and resets it. Death, the end of the match and the opening of the pause menu
 * reset it too. If the user leaves the room, the master takes the parts back.
 */
#include "coop/siege/BalistaController.h"

#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "coop/siege/BalistaParts.h"
#include "coop/siege/OwnershipChanger.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "player/PlayersManager.h"
#include "player/death/PlayerDeathControllerCore.h"
#include "player/hands/HandsController.h"
#include "player/items/HandPickUpController.h"
#include "player/items/PickableInteracter.h"

namespace Halvesk {

int BalistaController::LocalPlayerId() {
    const Ref<PlayersManager> players = PlayersManager::Instance();
    const Ref<PlayerControllerCore> local = players ? players->LocalPlayer() : nullptr;
    return local ? local->PlayerId() : NoUser;
}

void BalistaController::Awake() {
    PlaceAtRest();
}

void BalistaController::Enabled() {
    canShoot = true;
    WhileEnabled(Network::OnPlayerLeftRoom, [this](Ref<NetworkPlayer>) { RecoverFromAbsentUser(); });
    // The player who left may have been the master, so the check runs again once another client
    // has taken over that role.
    WhileEnabled(Network::OnMasterSwitched, [this](Ref<NetworkPlayer>) { RecoverFromAbsentUser(); });
    WhileEnabled(PlayerDeathControllerCore::OnDeathStart, &BalistaController::ResetBalista);
    WhileEnabled(WaveMatchController::OnGameFinished, &BalistaController::ResetBalista);
    WhileEnabled(PauseController::OnPauseOpened, &BalistaController::ResetBalista);
    WhileEnabled(pickableInteracter->OnPickedUp, &BalistaController::Grab);
    WhileEnabled(pickableInteracter->OnDroppedDown, &BalistaController::Release);
    WhileEnabled(pickableInteracter->OnItemUsed, &BalistaController::Shoot);
}

void BalistaController::Exchange(Stream& stream) {
    stream.Value(balistaUserId);
    stream.Value(areHandsActive, this, &BalistaController::SetAreHandsActive);
}

void BalistaController::SetAreHandsActive(bool active) {
    areHandsActive = active;
    balistaHands->SetHands(active);
}

void BalistaController::SetHandsReferences(Ref<BalistaHandsPositionReference> references) {
    // A user before this one gets his own hands back.
    if (handsReferences) {
        // An inactive controller is the sign that the ballista hid this user's hands; active hands
        // are left as they are.
        if (const Ref<HandsController> previous = handsReferences->GetHandsController();
            previous && !previous->IsActive()) {
            SetAreHandsActive(false);
            previous->SetCurrentHandsType(HandsController::HandsType::Archery);
            previous->SetIsActive(true);
        }
    }
    handsReferences = references;
}

void BalistaController::Grab(Ref<SceneObject> hand) {
    const Ref<NetworkView> handView = hand->Get<NetworkView>();
    // Hands of other players are ignored, so the slots hold the local player's hands alone.
    if (!handView || !handView->IsMine()) {
        return;
    }
    (HandPickUpController::IsRightHand(*hand) ? rightHandSlot : leftHandSlot) = hand;
    // The first hand only fills its slot; the second one takes the weapon.
    if (!leftHandSlot || !rightHandSlot) {
        return;
    }
    isGrabbed = true;
    // The sound call is accepted from its owner only, so the parts must belong to the user before
    // the first shot.
    for (const Ref<OwnershipChanger>& part : OwnershipChangers) {
        part->SetOwnership();
    }
    balistaUserId = LocalPlayerId();
    // This may switch the ballista's hands off and give the rig's hands back, so it has to come
    // before the rig's hands are hidden and the ballista's are shown below.
    SetHandsReferences(hand->GetInParents<BalistaHandsPositionReference>());
    if (handsReferences) {
        if (const Ref<HandsController> hands = handsReferences->GetHandsController()) {
            hands->SetIsActive(false);
        }
    }
    SetAreHandsActive(true);
}

void BalistaController::Release(Ref<SceneObject> hand) {
    const Ref<NetworkView> handView = hand->Get<NetworkView>();
    if (!handView || !handView->IsMine()) {
        return;
    }
    (HandPickUpController::IsRightHand(*hand) ? rightHandSlot : leftHandSlot) = nullptr;
    // Letting go with either hand ends the grip. The other slot stays filled, so gripping again
    // with the freed hand is enough to take the weapon back.
    isGrabbed = false;
}

void BalistaController::Update() {
    // LocalPlayerId also gives NoUser when there is no local player, so without the first test a
    // client without one would pass for the user of a free ballista.
    const bool isUser = balistaUserId != NoUser && balistaUserId == LocalPlayerId();
    if ((isUser || shouldResetHands) && !isGrabbed) {
        ResetBalista();
    } else if (isUser && isGrabbed) {
        Aim();
        // Remembers that hands are still to be given back, even after the user id has been
        // cleared.
        shouldResetHands = true;
    }
}

void BalistaController::Aim() {
    // With hands at {-1, 1, 2} and {1, 1, 2} the middle is {0, 1, 2}. For a weapon at {0, 2, 0}
    // that gives {0, -1, 2}: the weapon takes the whole direction, the stand only its level part.
    const Vector3 hands = (leftHandSlot->Position() + rightHandSlot->Position()) / 2.0f;
    const Vector3 toHands = hands - balista->Position();
    balistaStand->SetRotation(LookRotation(Flat(toHands)) * Euler(standOffSet));
    balista->SetRotation(LookRotation(toHands) * Euler(rotationOffset));
}

void BalistaController::Shoot(Ref<SceneObject> /*hand*/) {
    // A shot needs both hands on the weapon and a finished reload.
    if (!canShoot || !isGrabbed) {
        return;
    }
    Log::Info("Ballista {} looses a bolt", ViewId());
    shootController->Shoot();
    balistaBoltController->SetIsVisible(false);
    if (!balistaSoundController->shootSounds.empty()) {
        balistaSoundController->SendSound(BalistaSoundController::BalistaSoundType::Shoot);
    }
    balistaAnimatorController->SetAnimatorSpeed(3);
    balistaAnimatorController->SetIsLoading(false);
    balistaAnimatorController->SetIsShoot(true);
    // Blocks further shots until Reload ends, 1 + 1.2 = 2.2 real seconds later.
    canShoot = false;
    StartRoutine(Reload());
}

Routine BalistaController::Reload() {
    co_await RealSeconds(TimeToStartReload);
    balistaAnimatorController->SetAnimatorSpeed(1);
    balistaAnimatorController->SetIsShoot(false);
    balistaAnimatorController->SetIsLoading(true);
    balistaSoundController->SendSound(BalistaSoundController::BalistaSoundType::Reload);
    co_await RealSeconds(TimeToEndReload);
    balistaBoltController->SetIsVisible(true);
    canShoot = true;
}

// Can be called repeatedly, and on clients that never used the weapon: without shouldResetHands it
// leaves the rig's hands alone and only frees the weapon and puts it at rest.
void BalistaController::ResetBalista() {
    balistaUserId = NoUser;
    SetAreHandsActive(false);
    if (shouldResetHands && handsReferences) {
        const Ref<WaveMatchController> match = WaveMatchController::Instance();
        if (const Ref<HandsController> hands = handsReferences->GetHandsController()) {
            // In this state shouldResetHands stays set, so Update repeats the reset each frame
            // while nothing is gripped. Once the match leaves Over, the other branch gives the
            // archery hands back and clears the flag.
            if (match && match->State() == GameStateWave::Over) {
                hands->SetCurrentHandsType(HandsController::HandsType::Controllers);
                hands->SetIsActive(true);
            } else {
                hands->SetCurrentHandsType(HandsController::HandsType::Archery);
                hands->SetIsActive(true);
                shouldResetHands = false;
            }
        }
    } else if (shouldResetHands) {
        // No rig was recorded, so there are no hands to give back.
        shouldResetHands = false;
    }
    PlaceAtRest();
}

void BalistaController::PlaceAtRest() {
    // At rest in the frame of the ballista's base, which the map turns towards the road.
    balistaStand->SetLocalRotation(Euler(standOffSet));
    // Built on the stand's world rotation, so the stand must be placed first.
    balista->SetRotation(balistaStand->Rotation() * Euler(rotationOffset));
}

// Runs its work on the master alone, and only for a ballista in use. The user counts as present if
// a player in the room has a controller with the recorded id; a player without a controller does
// not count.
void BalistaController::RecoverFromAbsentUser() {
    if (!Network::IsMaster() || balistaUserId == NoUser) {
        return;
    }
    const Ref<PlayersManager> players = PlayersManager::Instance();
    for (const Ref<NetworkPlayer>& player : Network::Players()) {
        const Ref<PlayerControllerCore> controller =
            players ? players->GetPlayerControllerByPhotonPlayer(player) : nullptr;
        if (controller && controller->PlayerId() == balistaUserId) {
            return;
        }
    }
    // The master takes the parts over before it resets the weapon, since their former owner is
    // gone.
    for (const Ref<OwnershipChanger>& part : OwnershipChangers) {
        part->SetOwnership();
    }
    ResetBalista();
}

} // namespace Halvesk
