/*
 * Shows a button for another player's voice and flips its local mute when pressed. The mute itself
 * is kept in that player's VoiceChatPlayerController, from which the icon is chosen.
 */
#include "lobby/voice/VoiceChatMuteButtonController.h"

#include "foundation/game/GameInfoCore.h"
#include "lobby/voice/VoiceChatPlayerController.h"
#include "player/PlayerControllerCore.h"

namespace Halvesk {

void VoiceChatMuteButtonController::SetPlayerControllerCore(Ref<Halvesk::PlayerControllerCore> player) {
    playerControllerCore = player;
    UpdateMuteIcon();
}

void VoiceChatMuteButtonController::UpdateMuteIcon() {
    // The player is tested before its voice is looked up, so a null player just hides the button.
    const bool isShown = !GameInfoCore::IsVoiceChatDisabled && playerControllerCore && !playerControllerCore->IsMine();
    icon->SetActive(isShown);
    if (isShown) {
        ChangeIcon(playerControllerCore->VoiceChatPlayerController()->IsLocalyMuted());
    }
}

void VoiceChatMuteButtonController::ChangeIcon(bool isLocalyMuted) {
    mute->SetActive(isLocalyMuted);
    unMute->SetActive(!isLocalyMuted);
}

void VoiceChatMuteButtonController::ChangePlayerVoiceActive() {
    // Needs a player to be set; UpdateMuteIcon hides the icon while there is none.
    const Ref<VoiceChatPlayerController> voice = playerControllerCore->VoiceChatPlayerController();
    voice->SetIsLocalyMuted(!voice->IsLocalyMuted());
    ChangeIcon(voice->IsLocalyMuted());
}

} // namespace Halvesk
