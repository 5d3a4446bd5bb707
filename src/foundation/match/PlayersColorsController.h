#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

#include <span>
#include <vector>

namespace Halvesk {

class PlayerControllerCore;
struct PlayerColorSettings;

/// The master gives every player the first free colour slot, whose index is the player's id; -1 means no slot.
class PlayersColorsController : public NetworkedComponent, public SceneService<PlayersColorsController> {
public:
    // Content keeps these for the whole process.
    std::vector<const PlayerColorSettings*> multiPlayerColorSettingsPC;
    std::vector<const PlayerColorSettings*> multiPlayerColorSettingsMobile;
    const PlayerColorSettings* singlePlayerColorSettingsPC = nullptr;
    const PlayerColorSettings* singlePlayerColorSettingsMobile = nullptr;

    // For the running tier.
    const std::vector<const PlayerColorSettings*>& MultiPlayerColorSettings() const;
    const PlayerColorSettings* SinglePlayerColorSettings() const;
    /// Null for a slot outside the table, so an id from a peer is safe to pass.
    const PlayerColorSettings* ColorSettingsOfSlot(int slot) const;

    static void DeclareCalls(RemoteCalls<PlayersColorsController>& calls);

private:
    void Awake() override;
    void Enabled() override;
    void Exchange(Stream& stream) override { stream.Value(colorIndexesReserved); }

    void SendIdToPlayer(Ref<PlayerControllerCore> player);
    void FreeColorIndex(Ref<PlayerControllerCore> player);
    int SetFirstFreeColorIndexAsID(PlayerControllerCore& player);
    /// Ignores a slot outside the table.
    void SetReserved(int slot, bool isReserved);
    void RefreshReservedColorsByPlayerIds();
    void SendMissingPlayerIds();
    void RpcSetLocalPlayerId(int playerId);

    std::vector<bool> colorIndexesReserved;
};

} // namespace Halvesk
