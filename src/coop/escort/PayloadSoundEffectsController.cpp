/*
 * Answers cart, stage and match events with voice clips. The handlers decide whether a line fits
 * the moment, and most pass two clip lists to TryPlay, which applies the cooldown, the chance and
 * the choice between short and long clips. One flag links cart and stage events: it is set when
 * the cart is grounded, cleared when the stage changes, and decides whether a restart or a
 * flawless stage is worth a line.
 */
#include "coop/escort/PayloadSoundEffectsController.h"

#include "archery/hits/HealthStateController.h"
#include "coop/attacks/AttackController.h"
#include "coop/escort/CartController.h"
#include "coop/escort/CartParts.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/match/WaveMatchController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {
namespace {

bool IsRoomPlaying() {
    return RoomPropertiesController::GetGameState() == GameStates::Playing;
}

} // namespace

void PayloadSoundEffectsController::ResetElement() {
    // This also stops a running EndCooldown, which would then never clear isCooldown, so the flag
    // is cleared by hand on the next line.
    StopAllRoutines();
    isCooldown = false;
    timeUnderAttack = 0;
    isCartStoppedDuringStage = false;
}

void PayloadSoundEffectsController::Enabled() {
    WhileEnabled(CartController::OnCartGrounded, &PayloadSoundEffectsController::CartGrounded);
    WhileEnabled(CartController::OnCartStart, &PayloadSoundEffectsController::CartStarted);
    WhileEnabled(WaveMatchController::OnGameStarted, &PayloadSoundEffectsController::GameStarted);
    WhileEnabled(PayloadNearPlayerDetector::OnPlayerOvertake, &PayloadSoundEffectsController::PlayerOvertaken);
    WhileEnabled(AttackControllerCore::OnDwarfGetHit, &PayloadSoundEffectsController::DwarfGetHit);
    WhileEnabled(CartController::OnCartDied, &PayloadSoundEffectsController::CartDied);
    if (const Ref<PayloadStageController> stages = PayloadStageController::Instance()) {
        WhileEnabled(stages->OnStageChanged, &PayloadSoundEffectsController::StageChanged);
        WhileEnabled(stages->OnLastStageFinished, &PayloadSoundEffectsController::GameFinished);
    }
    const Ref<CartController> cart = CartController::Instance();
    // The health is looked up only here. If no cart is registered yet it stays empty, and TryPlay
    // refuses every line that uses the cooldown until the component is enabled again.
    cartHealth = cart ? cart->CartHealthState() : nullptr;
    if (cartHealth) {
        WhileEnabled(cartHealth->OnDied, [this](Ref<HealthStateController>) { CartDiedClip(); });
    }
}

void PayloadSoundEffectsController::Update() {
    const Ref<CartController> cart = CartController::Instance();
    if (!cart || cart->IsRunning()) {
        return;
    }
    timeUnderAttack += Time::Delta();
    if (timeUnderAttack > timeUnderAttackToTriggerAction) {
        if (IsRoomPlaying()) {
            TryPlay(underAttacClipsShort, underAttacClips, soundRatesData.PercentageForAnyEffect(), true);
        }
        // The time starts over whether or not a line was played, so with the default of 5 a
        // standing cart gets one attempt about every five seconds.
        timeUnderAttack = 0;
    }
}

void PayloadSoundEffectsController::CartGrounded() {
    isCartStoppedDuringStage = true;
    TryPlay(cartStoppedClipsShort, cartStoppedClips, soundRatesData.PercentageForCartStoppedClip(), true);
}

void PayloadSoundEffectsController::CartStarted() {
    timeUnderAttack = 0;
    // The flag is set only by a stop within the current stage, so a departure without one before
    // it stays silent.
    if (isCartStoppedDuringStage) {
        TryPlay(cartStartClipsShort, cartStartClips, soundRatesData.PercentageForCartStartedClip(), true);
    }
}

void PayloadSoundEffectsController::GameStarted() {
    TryPlay(gameStartClipsShort, gameStartClips, soundRatesData.PercentageForAnyEffect(), true);
}

void PayloadSoundEffectsController::PlayerOvertaken() {
    if (IsRoomPlaying()) {
        TryPlay(nearPlayerClipsShort, nearPlayerClips, soundRatesData.PercentageForNearPlayerClip(), true);
    }
}

void PayloadSoundEffectsController::StageChanged(int index) {
    // Index 0 opens the match, so no stage has been finished yet that could be praised.
    if (index != 0 && !isCartStoppedDuringStage) {
        TryPlay(stageFinishedPerfectlyClipsShort, stageFinishedPerfectlyClips,
                soundRatesData.PercentageForStagePerfectClip(), true);
    }
    isCartStoppedDuringStage = false;
    timeUnderAttack = 0;
}

void PayloadSoundEffectsController::CartDiedClip() {
    if (cartDiedClip) {
        audioSource->PlayOneShot(cartDiedClip);
    }
}

void PayloadSoundEffectsController::GameFinished() {
    if (!gameFinishedClips.empty()) {
        audioSource->PlayOneShot(voiceRandom.Pick(gameFinishedClips));
    }
}

void PayloadSoundEffectsController::DwarfGetHit() {
    TryPlay(dwarfGetHitClipsShort, dwarfGetHitClips, soundRatesData.PercentageForNoCooldownEffect(), false);
}

void PayloadSoundEffectsController::CartDied() {
    // A line is spoken here only when it cuts off a clip that is still playing. It goes without
    // the cooldown because TryPlay refuses cooldown lines once the cart is no longer alive.
    if (audioSource->IsPlaying()) {
        audioSource->Stop();
        TryPlay(dwarfGetHitClipsShort, dwarfGetHitClips, soundRatesData.PercentageForOnDiedClip(), false);
    }
}

bool PayloadSoundEffectsController::TryPlay(const AudioClips& shortClips, const AudioClips& longClips, float chance,
                                            bool withCooldown) {
    if (withCooldown && (isCooldown || !cartHealth || !cartHealth->IsAlive())) {
        return false;
    }
    // The comparison is strict: with a chance of 0.6 a draw of 0.59 passes and a draw of 0.6 does
    // not.
    if (!(chance > voiceRandom.Value())) {
        return false;
    }
    // A second, independent draw picks the list. With the defaults of 0.6 and 0.8, about 48 in 100
    // attempts choose a short clip and 12 a long one. The choice is remembered even if the list
    // turns out to be empty.
    currentClips = voiceRandom.Value() < soundRatesData.PercentageForShortEffect() ? &shortClips : &longClips;
    if (currentClips->empty()) {
        return false;
    }
    // The cooldown begins only after the empty check, so an attempt that has nothing to play does
    // not block the next event.
    if (withCooldown) {
        isCooldown = true;
        StartRoutine(EndCooldown());
    }
    audioSource->PlayOneShot(voiceRandom.Pick(*currentClips));
    return true;
}

Routine PayloadSoundEffectsController::EndCooldown() {
    co_await Seconds(waitForCooldown);
    isCooldown = false;
}

} // namespace Halvesk
