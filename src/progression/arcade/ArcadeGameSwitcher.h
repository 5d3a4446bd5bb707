/*
 * Declares the switch between arcade and stored progression, with the events that tell other code
 * about it. The scene supplies the menu, the equipment manager and the two object groups, which
 * are used without null checks.
 */
#pragma once

#include "platform/system/GameState.h"
#include "progression/arcade/ArcadeGameSwitcherCore.h"

#include <vector>

namespace Halvesk {

class EquipmentChangesManager;
class SettingMenuArcadePinner;

/// In arcade mode the player has random equipment and spells, and nothing of them is stored.
class ArcadeGameSwitcher : public ArcadeGameSwitcherCore {
public:
    // Raised at the end of ToggleArcadeMode; Initialize can change the mode without raising it.
    static inline Event<> OnArcadeModeToggle;
    // Raised once the arcade caches are empty and before the equipment is refreshed.
    static inline Event<> OnReloadPlayerProgression;

    Ref<SettingMenuArcadePinner> settingMenuArcadePinner;
    Ref<EquipmentChangesManager> equipmentChangesManager;
    std::vector<Ref<SceneObject>> objectsEnabledInArcade;
    std::vector<Ref<SceneObject>> objectsDisabledInArcade;

    void Initialize() override;
    void ToggleArcadeMode() override;

private:
    void RandomizePlayerProgression();
    void EquipPlayerInRandomEquipment();
    static void GivePlayerRandomSpells();
    void ReloadStoredPlayerProgression();
    void InitNonArcadeEquipment();
    void RefreshEquipmentOnPlayer();
    void AdjustMenuBasedOnBuildType();
    void AdjustMenuBasedOnArcadeModeSetting();

    // Static, so a new switcher in the same session finds it set and does not draw again.
    static inline bool wasArcadeItemsChoosenInThisSession = false;
    static inline const auto kept = GameState::Initial(wasArcadeItemsChoosenInThisSession);
};

} // namespace Halvesk
