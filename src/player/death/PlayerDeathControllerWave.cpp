/*
 * Runs a death from the fatal hit to the respawn or the end of the game. Die sets the flag and
 * starts the sound; on the owner, Update then advances the effect and EndDeathEffect either
 * respawns the player or opens the pause menu. A new wave or the Payload countdown can respawn the
 * player earlier. Respawning goes through RemoveDeathEffect, which resets the state for the next
 * death.
 */
#include "player/death/PlayerDeathControllerWave.h"

#include "coop/pause/PauseController.h"
#include "coop/waves/WavesController.h"
#include "devtools/TesterMenu.h"
#include "enemies/axes/AxeController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "player/model/PlayerMaterialsColorSetter.h"
#include "ui/match/DeathIndicatorEffectController.h"

namespace Halvesk {
namespace {

constexpr float shortDeathEffectDuration = 4.8f;
constexpr float longDeathEffectDuration = 7.8f;
constexpr float soundDelay = 0.2f;
constexpr float blackScreenDelay = 0.2f;

} // namespace

void PlayerDeathControllerWave::Enabled() {
    WhileEnabled(WavesController::OnNextWaveStarted, &PlayerDeathControllerWave::Respawn);
}

void PlayerDeathControllerWave::InitializeWithoutPlayer() {
    // Disabling also ends the wave subscription made in Enabled.
    SetEnabled(false);
    isEffectRunning = false;
    if (Network::IsOffline()) {
        // Offline, a death ends in a respawn and not in the pause menu.
        isLongTimeEffectWithRespawn = true;
    }
}

void PlayerDeathControllerWave::SetIsDead(bool dead) {
    // The stream may deliver the same value repeatedly; the materials are switched only on a
    // change.
    if (dead != IsDead()) {
        SetPlayerMaterialsToGhost(dead);
        PlayerDeathController::SetIsDead(dead);
    }
}

void PlayerDeathControllerWave::SetPlayerMaterialsToGhost(bool isGhost) {
    playerMaterialsColorSetter->SetIsUsingGhostMaterialsAsync(isGhost);
}

void PlayerDeathControllerWave::Die(const PlayerKillInfo& playerKillInfo) {
    // Further hits on a dead player are ignored, so a running effect or countdown is not
    // restarted.
    if (IsDead() || (IsMine() && TesterMenu::IsPlayerImmortal)) {
        return;
    }
    Log::Banner("Player died RIP");
    if (IsInsideMask(KillType::Arrow, playerKillInfo.KillType)) {
        deathIndicatorEffectController->EnableDeathIndicatorEffect(
            playerKillInfo.AttackingObject, playerKillInfo.AttackerPosition, Object().Position());
    }
    // Kept until EndDeathEffect hands it to OnPlayerDeath.
    gameOverInfo = playerKillInfo.KillMessage;
    // Set before the event, so its listeners already see the player as dead.
    SetIsDead(true);
    CallOnDeathStart();
    StartRoutine(PlayDeathSound());
    currentDeathEffectDuration = 0;
    // The view effect belongs to the victim's own screen, so other copies do not run it.
    isEffectRunning = IsMine();
    if (GameInfoCore::MapInfo && GameInfoCore::MapInfo->GameType == GameType::Payload) {
        countdown = StartRoutine(CountDownToRespawn());
    }
}

Routine PlayerDeathControllerWave::PlayDeathSound() {
    audioSource->clip = deathSound;
    co_await Seconds(soundDelay);
    audioSource->Play();
}

void PlayerDeathControllerWave::Update() {
    if (!isEffectRunning) {
        return;
    }
    currentDeathEffectDuration += Time::Delta();
    const float duration = isLongTimeEffectWithRespawn ? longDeathEffectDuration : shortDeathEffectDuration;
    // Clamping makes the exact test for 1 below reliable: with the short duration, 2.4 seconds
    // give 0.5 and anything past 4.8 gives 1.
    const float progress = Clamp01(currentDeathEffectDuration / duration);
    ShowEffect(progress);
    if (progress == 1) {
        // Cleared first, so the ending is started once.
        isEffectRunning = false;
        ending = StartRoutine(EndDeathEffect());
    }
}

Routine PlayerDeathControllerWave::EndDeathEffect() {
    co_await Seconds(blackScreenDelay);
    HideEffect();
    if (isLongTimeEffectWithRespawn) {
        Respawn();
    } else {
        PauseController::Instance()->OpenPause();
        OnPlayerDeath(gameOverInfo);
    }
}

Routine PlayerDeathControllerWave::CountDownToRespawn() {
    const bool isMultiplayer = GameInfoCore::GameMode() == GameInfoCore::GameModeType::Multiplayer;
    const float firstValue = isMultiplayer ? payloadRespawnDelay : payloadRespawnDelaySingle;
    // Announces the value, then waits a second: in multiplayer a delay of 3 gives 3, 2 and 1
    // before the respawn.
    for (float elapsed = 0; elapsed < payloadRespawnDelay; ++elapsed) {
        OnRespawnTimerChanged(firstValue - elapsed);
        co_await Seconds(1);
    }
    Respawn();
}

void PlayerDeathControllerWave::Respawn() {
    // A new wave, the effect's end and the countdown can all ask for a respawn; whichever comes
    // first acts.
    if (!IsDead()) {
        return;
    }
    Log::Banner("Player respawned");
    // Must precede RemoveDeathEffect, which empties this list.
    for (const Ref<AxeController>& axe : axesInHead) {
        if (axe && !Network::IsOffline()) {
            axe->DisableVisualsOnNetwork();
        }
    }
    RemoveDeathEffect();
}

void PlayerDeathControllerWave::RemoveDeathEffect() {
    axesInHead.clear();
    isEffectRunning = false;
    // Stops what is still pending from this death, so that a late countdown cannot cut the next
    // one short.
    ending.Stop();
    countdown.Stop();
    // Cleared before CallOnDeathEnd, so listeners see a living player.
    SetIsDead(false);
    if (IsMine()) {
        HideEffect();
    }
    CallOnDeathEnd();
}

} // namespace Halvesk
