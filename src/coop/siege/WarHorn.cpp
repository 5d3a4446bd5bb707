/*
 * Carries the horn from the hand to the blow. Taking it turns the microphone meter on and, after a
 * short wait, reports its state through static events; the head trigger keeps isInCorrectPosition,
 * and a loud microphone or a use of the item leads to TryToFire. The client that fires asks the
 * catapults for their shots at once and then calls the master, who sets wasUsed. Exchange carries
 * that mark, and a new wave clears it.
 */
#include "coop/siege/WarHorn.h"

#include "archery/hits/BodyMarkers.h"
#include "coop/siege/CatapultController.h"
#include "coop/siege/HornMicrophone.h"
#include "coop/waves/WavesController.h"
#include "environment/sound/SpecialSoundEffects.h"
#include "platform/audio/Microphone.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/system/Log.h"
#include "player/items/PickableInteracter.h"
#include "player/items/PickableItemHandleController.h"

namespace Halvesk {

void SalvaHandleController::DeclareCalls(RemoteCalls<SalvaHandleController>& calls) {
    calls.Add<&SalvaHandleController::SendWasUsedtoMaster>("SendWasUsedtoMaster", From::Anyone);
}

void SalvaHandleController::Enabled() {
    WhileEnabled(WavesController::OnWaveStarted, &SalvaHandleController::NewWave);
    WhileEnabled(HeadColliderController::OnHornHeadTriggerEnter, &SalvaHandleController::HornCloseToHead);
    WhileEnabled(HeadColliderController::OnHornHeadTriggerExit, &SalvaHandleController::HornAwayFromHead);
    WhileEnabled(SalvaPlayerMicrophoneController::OnAudioLevelHigherThenAvg, &SalvaHandleController::Loud);
    WhileEnabled(pickableItemHandleController->OnItemTaken, &SalvaHandleController::HornTaken);
    WhileEnabled(pickableItemHandleController->OnItemLeft, &SalvaHandleController::HornLeft);
    WhileEnabled(pickableInteracter->OnItemUsed, &SalvaHandleController::Used);
}

// The subscriptions from Enabled end with it, so HornLeft could no longer turn the meter off.
void SalvaHandleController::Disabled() {
    Microphone::SetMetering(false);
}

// A received mark goes through SetWasUsed, so a horn still in the local hand is set up again when
// the mark clears.
void SalvaHandleController::Exchange(Stream& stream) {
    stream.Value(wasUsed, this, &SalvaHandleController::SetWasUsed);
}

int SalvaHandleController::TakerID() const {
    return pickableItemHandleController->TakerID();
}

bool SalvaHandleController::IsHeldHere() const {
    // The id counts only while the horn is taken, so whatever TakerID gives for a free horn does
    // not matter.
    return pickableItemHandleController->IsTaken() && TakerID() == Network::LocalPlayer()->ActorNumber();
}

bool SalvaHandleController::ShouldDisplayIcon() const {
    return !wasUsed && !pickableItemHandleController->IsTaken();
}

void SalvaHandleController::SetWasUsed(bool used) {
    // A repeated value must stop here: a false streamed before the master's mark arrives would
    // otherwise clear hasFiredHere, and one blow could fire twice.
    if (used == wasUsed) {
        return;
    }
    wasUsed = used;
    hasFiredHere = false;
    // A holder who kept the horn into the next wave gets it ready without picking it up again, and
    // without the wait.
    if (!used && IsHeldHere()) {
        SetUp(false);
    }
}

void SalvaHandleController::NewWave() {
    SetWasUsed(false);
}

void SalvaHandleController::HornTaken() {
    // The meter runs while the horn is in a local hand, whether or not voice chat records.
    Microphone::SetMetering(true);
    if (wasUsed) {
        StartRoutine(UsedAfterWait());
    } else {
        SetUp(true);
    }
}

Routine SalvaHandleController::UsedAfterWait() {
    co_await Seconds(delayTimeAfterPick);
    OnHornWasUsed(this);
}

void SalvaHandleController::SetUp(bool withWait) {
    // Without a microphone only this notice is raised: the aim area stays as it was and
    // OnHornTaken does not follow.
    if (!microphoneController->MicConnected()) {
        OnMicrophoneNotConnected(this);
        return;
    }
    aimArea->SetActive(true);
    if (withWait) {
        StartRoutine(ReadyAfterWait());
    } else {
        Ready();
    }
}

Routine SalvaHandleController::ReadyAfterWait() {
    co_await Seconds(delayTimeAfterPick);
    // The mark may have arrived during the wait, so it is read again.
    if (wasUsed) {
        OnHornWasUsed(this);
    } else {
        Ready();
    }
}

void SalvaHandleController::Ready() {
    OnHornTaken(this);
    // The horn may have reached the head during the wait. OnHornTaken has just replaced that state
    // for the listeners, so the closeness is reported again after it.
    if (isInCorrectPosition) {
        OnHornCloseToHead(this);
    }
}

void SalvaHandleController::HornCloseToHead() {
    // The trigger events are static and name no horn, so every enabled horn hears them; one that
    // is not in the local hand must not change.
    if (!IsHeldHere()) {
        return;
    }
    if (!wasUsed) {
        OnHornCloseToHead(this);
    }
    // Kept up to date on a spent horn too, because Ready reads it when the next wave clears the
    // mark.
    isInCorrectPosition = true;
}

void SalvaHandleController::HornAwayFromHead() {
    if (!IsHeldHere()) {
        return;
    }
    if (!wasUsed) {
        OnHornTaken(this);
    }
    isInCorrectPosition = false;
}

void SalvaHandleController::HornLeft() {
    Microphone::SetMetering(false);
    OnSalvaClose(this);
    isInCorrectPosition = false;
    hasFiredHere = false;
    aimArea->SetActive(false);
}

void SalvaHandleController::Loud(Ref<SalvaPlayerMicrophoneController> microphone) {
    if (microphone->IsMine()) {
        TryToFire();
    }
}

void SalvaHandleController::Used(Ref<SceneObject>) {
    TryToFire();
}

void SalvaHandleController::TryToFire() {
    // Until the master's mark comes back, a loud breath on every frame would fire again.
    if (!IsHeldHere() || wasUsed || hasFiredHere || !isInCorrectPosition) {
        return;
    }
    hasFiredHere = true;
    Log::Info("War horn blown");
    for (const Ref<CatapultController>& catapult : catapults) {
        catapult->RequestShot();
    }
    aimArea->SetActive(false);
    OnHornWasUsed(this);
    Call<&SalvaHandleController::SendWasUsedtoMaster>(To::Master);
    soundEffect->PlayHornSound();
}

void SalvaHandleController::SendWasUsedtoMaster(Sender sender) {
    // Anyone may send this call, so it counts only from the player who holds the horn. The mark is
    // written straight to the field, so hasFiredHere is cleared here as SetWasUsed would do.
    if (Network::IsMaster() && sender.actorNumber == TakerID()) {
        wasUsed = true;
        hasFiredHere = false;
    }
}

void HeadColliderController::TriggerEntered(Collider& other) {
    if (IsTakersHead(other)) {
        OnHornHeadTriggerEnter();
    }
}

void HeadColliderController::TriggerExited(Collider& other) {
    if (IsTakersHead(other)) {
        OnHornHeadTriggerExit();
    }
}

bool HeadColliderController::IsTakersHead(const Collider& other) const {
    const Ref<HeadCollider> head = other.Object().Get<HeadCollider>();
    // The head's view must belong to the taker, so another player's head near the horn raises
    // nothing.
    return head && head->View() && head->View()->OwnerActorNumber() == salvaHandleController->TakerID();
}

} // namespace Halvesk
