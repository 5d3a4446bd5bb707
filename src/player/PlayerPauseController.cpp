/*
 * Publishes the local player's pause state as a network player property, which other clients can
 * read through IsPlayerPaused.
 */
#include "player/PlayerPauseController.h"

#include "platform/network/Network.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace Halvesk {

bool PlayerPauseController::IsPlayerPaused(Ref<NetworkPlayer> playerToCheck) {
    // A player who has not set the property yet counts as not paused.
    return playerToCheck->Property<bool>(playerPropertyPause).value_or(false);
}

void PlayerPauseController::SetPlayerPropertyPause(bool isPaused) {
    Network::LocalPlayer()->SetProperty(playerPropertyPause, isPaused);
}

void PlayerPauseController::Enabled() {
    WhileEnabled(Application::OnPauseChanged, &PlayerPauseController::ApplicationPaused);
    // Clears a value left over from an earlier pause.
    SetPlayerPropertyPause(false);
}

void PlayerPauseController::ApplicationPaused(bool pause) {
    Log::Info("Player paused change CustomProperties Paused to: {}", ToText(pause));
    SetPlayerPropertyPause(pause);
    // Sends the change at once, because a paused application may stop running before the next
    // regular send.
    Network::Flush();
}

} // namespace Halvesk
