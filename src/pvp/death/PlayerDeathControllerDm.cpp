/*
 * Runs a death from the hit to the end of the ghostly seconds. Die sets the dead flag and starts
 * two routines, one for the sound and one that opens the counter; on the owner, Update then
 * advances the clock, rewrites the counter and finally clears the flag and reports the end. The PC
 * and mobile classes add their view effects through DeadChanged and DeathStarted, which run on the
 * owner alone.
 */
#include "pvp/death/PlayerDeathControllerDm.h"

#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/rendering/Camera.h"
#include "platform/system/Log.h"
#include "platform/widgets/Text.h"
#include "player/model/PlayerMaterialsColorSetter.h"
#include "player/rig/PlayerCameraController.h"
#include "ui/floating/FloatTextCanvas.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <cmath>

namespace Halvesk {
namespace {

constexpr float soundDelay = 0.1f;
/// The label stands above the number for the first second of the counter.
constexpr float labelShownUntil = 3;

/// Whole seconds, with ties to the even one.
std::string Counter(float seconds) {
    return std::to_string(static_cast<int>(std::nearbyint(seconds)));
}

} // namespace

void PlayerDeathControllerDm::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, &PlayerDeathControllerDm::MasterSwitched);
}

void PlayerDeathControllerDm::InitializeWithoutPlayer() {
    SetIsDead(false);
    currentTimeToRespawn = 0;
}

void PlayerDeathControllerDm::SetIsDead(bool dead) {
    // Repeated calls with the same state stop here, so materials and view effects change once per
    // death and once per return.
    if (dead == IsDead()) {
        return;
    }
    PlayerDeathController::SetIsDead(dead);
    SetPlayerMaterialsToGhost(dead);
    if (IsMine()) {
        DeadChanged(dead);
        deathEffectTimeFinished = false;
    }
}

void PlayerDeathControllerDm::SetPlayerMaterialsToGhost(bool isGhost) {
    playerMaterialsColorSetter->SetIsUsingGhostMaterialsAsync(isGhost);
}

void PlayerDeathControllerDm::Die(const PlayerKillInfo&) {
    // A second hit on a ghost must not restart the clock, the sound or the counter.
    if (IsDead()) {
        return;
    }
    Log::Banner("Player died RIP");
    // The PC class disables the component while it has no player, and the clock in Update needs it
    // enabled.
    SetEnabled(true);
    SetIsDead(true);
    if (IsMine()) {
        // Has to follow SetIsDead, whose DeadChanged switches the mobile effect off even when a
        // death begins.
        DeathStarted();
    }
    CallOnDeathStart();
    StartRoutine(PlayDeathSound());
    currentTimeToRespawn = 0;
    StartRoutine(ShowRespawnText());
}

Routine PlayerDeathControllerDm::PlayDeathSound() {
    deathAudioSource->clip = deathSound;
    co_await Seconds(soundDelay);
    deathAudioSource->Play();
}

Routine PlayerDeathControllerDm::ShowRespawnText() {
    co_await Seconds(timeUntilCounterToRespawnShouldBeVisible);
    // The player may have come back to life during the wait.
    if (!IsMine() || !IsDead()) {
        co_return;
    }
    FloatingTextController& texts = *FloatingTextController::Instance();
    shownCounter = LocalizedStringsCore::lbYouWillRespawnIn + "\n" + Counter(timeUntilRespawn - currentTimeToRespawn);
    // The message lasts for the rest of the death, 5 - 2 = 3 seconds.
    texts.ShowMessage(shownCounter, timeUntilRespawn - timeUntilCounterToRespawnShouldBeVisible,
                      respawnTimerTextDistanceFromPlayer);
    // Fetched right after ShowMessage, so that it is the canvas with this counter and not that of
    // a later message.
    canvasWithTimeToRespawn = texts.CurrentFloatTextCanvas;
}

void PlayerDeathControllerDm::Update() {
    // Only the owner times a death: the other copies follow its stream.
    if (!IsMine() || !IsDead() || deathEffectTimeFinished) {
        return;
    }
    const float t = currentTimeToRespawn;
    if (t > timeUntilRespawn) {
        SetIsDead(false);
        deathEffectTimeFinished = true;
        CallOnDeathEnd();
        return;
    }
    // If the canvas now shows any other text, it is left alone. For this test shownCounter and the
    // canvas text have to change together, as they do below.
    if (t > timeUntilCounterToRespawnShouldBeVisible && canvasWithTimeToRespawn &&
        canvasWithTimeToRespawn->Object().IsActive() && canvasWithTimeToRespawn->TextComponent->text == shownCounter) {
        // The added half second makes the rounding go up: at t = 2.6 the sum is 2.9 and shows 3,
        // at t = 3.1 it is 2.4 and shows 2. Without it the number would change in the middle of a
        // second.
        const std::string number = Counter(timeUntilRespawn - t + animationOffset);
        // The line break stays when the label goes, so the number keeps its place on the second
        // line.
        shownCounter = (t < labelShownUntil ? LocalizedStringsCore::lbYouWillRespawnIn : "") + "\n" + number;
        canvasWithTimeToRespawn->TextComponent->text = shownCounter;
    }
    currentTimeToRespawn += Time::Delta();
}

void PlayerDeathControllerDm::MasterSwitched() {
    if (IsMine() && IsWaitingForRespawn()) {
        Log::Info("Master Changed on death match player death controller");
        SetIsDead(false);
        CallOnDeathEnd();
    }
}

void PlayerDeathControllerDmPC::InitializeWithoutPlayer() {
    PlayerDeathControllerDm::InitializeWithoutPlayer();
    SetEnabled(false);
}

void PlayerDeathControllerDmPC::DeadChanged(bool isDead) {
    const Ref<Camera> eye = PlayerCameraController::Instance()->CameraEye();
    eye->Get<GrayscaleImageEffect>()->SetEnabled(isDead);
}

void PlayerDeathControllerDmMobile::DeadChanged(bool) {
    // Off for either state: at a return this ends the effect, and at a death DeathStarted switches
    // it on straight afterwards.
    PlayerCameraController::Instance()->DeathEffect()->SetActive(false);
}

void PlayerDeathControllerDmMobile::DeathStarted() {
    PlayerCameraController::Instance()->DeathEffect()->SetActive(true);
}

} // namespace Halvesk
