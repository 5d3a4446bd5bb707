#pragma once

#include "platform/network/NetworkedComponent.h"
#include "player/model/PlayerColorSettings.h"

namespace Halvesk {

class FloatTextCanvas;
class PlayerMaterialsColorSetter;

/// Applies a colour slot to a player's name label and model.
class PlayerColorSetter : public NetworkedComponent {
public:
    static inline Event<> OnPlayerColorSet;

    Ref<FloatTextCanvas> playerNameText;

    /// Offline this is the single-player look, whatever the id. None for an id that is no slot.
    static const Halvesk::PlayerColorSettings* SettingsOf(int playerId);

    void SetPlayerColor(int playerId);
    bool IsPlayerColorSet() const { return settings != nullptr; }
    /// None until a colour has been applied.
    const Halvesk::PlayerColorSettings* PlayerColorSettings() const { return settings; }
    void SetReferences(Ref<PlayerMaterialsColorSetter> setter) { playerMaterialsColorSetter = setter; }

private:
    Ref<PlayerMaterialsColorSetter> playerMaterialsColorSetter;
    const Halvesk::PlayerColorSettings* settings = nullptr;
};

} // namespace Halvesk
