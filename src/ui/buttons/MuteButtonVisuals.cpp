#include "ui/buttons/MuteButtonVisuals.h"

#include "lobby/voice/VoiceChatMuteButtonController.h"
#include "lobby/voice/VoiceChatPlayerController.h"
#include "platform/widgets/Image.h"
#include "player/PlayerControllerCore.h"

namespace Halvesk {

void MuteButtonVisuals::ChangeVisualsOnButtonActivation() {
    const bool isMuted =
        voiceChatMuteButtonController->PlayerControllerCore()->VoiceChatPlayerController()->IsLocalyMuted();
    (isMuted ? muteOutlineImage : unmuteOutlineImage)->SetEnabled(true);
}

// Both, since a press changes the state while the pointer rests on the button.
void MuteButtonVisuals::ChangeVisualsOnButtonDeactivation() {
    muteOutlineImage->SetEnabled(false);
    unmuteOutlineImage->SetEnabled(false);
}

} // namespace Halvesk
