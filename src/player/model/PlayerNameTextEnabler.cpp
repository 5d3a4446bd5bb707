/*
 * Shows a player's name label on remote copies only, while hiding it works on every copy.
 */
#include "player/model/PlayerNameTextEnabler.h"

#include "ui/floating/FloatTextCanvas.h"

namespace Halvesk {

void PlayerNameTextEnabler::EnablePlayerNameTextForLocalPlayer() {
    if (!IsMine()) {
        playerNameText->Object().SetActive(true);
    }
}

void PlayerNameTextEnabler::DisablePlayerNameText() {
    playerNameText->Object().SetActive(false);
}

} // namespace Halvesk
