/*
 * Hands each player a slot, which serves as player id and as index into the colour settings. The
 * master alone keeps the table of reserved slots: it takes the first free one when a player is
 * added, sends it to the player's owner, and frees it on removal. A new master rebuilds the table
 * from the ids the players already hold.
 */
#include "foundation/match/PlayersColorsController.h"

#include "foundation/game/Quality.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/system/Log.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"

#include <algorithm>

namespace Halvesk {

const std::vector<const PlayerColorSettings*>& PlayersColorsController::MultiPlayerColorSettings() const {
    return ForQuality(multiPlayerColorSettingsPC, multiPlayerColorSettingsMobile);
}

const PlayerColorSettings* PlayersColorsController::SinglePlayerColorSettings() const {
    return ForQuality(singlePlayerColorSettingsPC, singlePlayerColorSettingsMobile);
}

const PlayerColorSettings* PlayersColorsController::ColorSettingsOfSlot(int slot) const {
    const std::vector<const PlayerColorSettings*>& slots = MultiPlayerColorSettings();
    // A slot outside the list gives null; RpcSetLocalPlayerId relies on this to test an id.
    return slot >= 0 && slot < std::ssize(slots) ? slots[slot] : nullptr;
}

void PlayersColorsController::DeclareCalls(RemoteCalls<PlayersColorsController>& calls) {
    calls.Add<&PlayersColorsController::RpcSetLocalPlayerId>("RpcSetLocalPlayerId", From::Master);
}

void PlayersColorsController::Awake() {
    // One entry for each player the room can hold, so slots run from 0 to that number minus one.
    colorIndexesReserved.assign(RoomPropertiesController::GetMaxPlayers(), false);
    PlayersManager::OnPlayerAdded.Add(this, &PlayersColorsController::SendIdToPlayer);
    PlayersManager::OnPlayerRemoved.Add(this, &PlayersColorsController::FreeColorIndex);
}

void PlayersColorsController::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, [this] {
        // The table is not kept up on other clients, so it must be rebuilt before slots are handed
        // out. If two players hold 0 and 2 and a third has none, the rebuilt table leaves 1 free
        // for the third.
        RefreshReservedColorsByPlayerIds();
        SendMissingPlayerIds();
    });
}

void PlayersColorsController::SendIdToPlayer(Ref<PlayerControllerCore> player) {
    if (Network::IsMaster()) {
        // The id is set on the master's copy and also sent to the owner. When no slot is free, the
        // owner is sent NoPlayerId.
        Call<&PlayersColorsController::RpcSetLocalPlayerId>(player->Owner(), SetFirstFreeColorIndexAsID(*player));
    }
}

void PlayersColorsController::FreeColorIndex(Ref<PlayerControllerCore> player) {
    if (Network::IsMaster()) {
        SetReserved(player->PlayerId(), false);
    }
}

int PlayersColorsController::SetFirstFreeColorIndexAsID(PlayerControllerCore& player) {
    const auto free = std::find(colorIndexesReserved.begin(), colorIndexesReserved.end(), false);
    if (free == colorIndexesReserved.end()) {
        Log::Error("All color indexes are reserved");
        return PlayerControllerCore::NoPlayerId;
    }
    const int slot = static_cast<int>(free - colorIndexesReserved.begin());
    // Reserved at once, so the next player added gets a different slot.
    SetReserved(slot, true);
    player.SetPlayerId(slot);
    return slot;
}

void PlayersColorsController::SetReserved(int slot, bool isReserved) {
    // Ids out of range are ignored, such as the negative id of a player who leaves without ever
    // having had a slot.
    if (slot >= 0 && slot < std::ssize(colorIndexesReserved)) {
        colorIndexesReserved[slot] = isReserved;
    }
}

void PlayersColorsController::RefreshReservedColorsByPlayerIds() {
    colorIndexesReserved.assign(colorIndexesReserved.size(), false);
    for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
        SetReserved(player->PlayerId(), true);
    }
}

void PlayersColorsController::SendMissingPlayerIds() {
    for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
        // Players the former master had not served yet; those who have an id keep it.
        if (player->PlayerId() < 0) {
            SendIdToPlayer(player);
        }
    }
}

void PlayersColorsController::RpcSetLocalPlayerId(int playerId) {
    const Ref<PlayerControllerCore> player = PlayersManager::Instance()->LocalPlayer();
    // Takes NoPlayerId or a slot that has colour settings at the current quality. Any other id is
    // dropped and the player keeps the present one.
    if (player && (playerId == PlayerControllerCore::NoPlayerId || ColorSettingsOfSlot(playerId))) {
        player->SetPlayerId(playerId);
    }
}

} // namespace Halvesk
