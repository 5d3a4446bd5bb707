/*
 * Looks up the settings of a colour slot, then passes them to the name label at once and to the
 * model through the materials setter. An id without settings leaves the earlier colour in place.
 */
#include "player/model/PlayerColorSetter.h"

#include "foundation/match/PlayersColorsController.h"
#include "platform/network/Network.h"
#include "platform/widgets/Text.h"
#include "player/model/PlayerMaterialsColorSetter.h"
#include "ui/floating/FloatTextCanvas.h"

namespace Halvesk {

const PlayerColorSettings* PlayerColorSetter::SettingsOf(int playerId) {
    const PlayersColorsController& colors = *PlayersColorsController::Instance();
    return Network::IsOffline() ? colors.SinglePlayerColorSettings() : colors.ColorSettingsOfSlot(playerId);
}

void PlayerColorSetter::SetPlayerColor(int playerId) {
    const Halvesk::PlayerColorSettings* slot = SettingsOf(playerId);
    if (!slot) {
        return;
    }
    // Stored before InitializeMaterials, whose routine reads the settings back from this
    // component.
    settings = slot;
    playerNameText->TextComponent->color = settings->playerColor;
    playerMaterialsColorSetter->InitializeMaterials();
    OnPlayerColorSet();
}

} // namespace Halvesk
