/*
 * Puts the worn bow and helmet on a pair of hands. The names come from PlayerEquipment through
 * InitEquip, or from the stream, and both ways end in the same setters, which swap models only
 * when a name changes. Once the names are set without an error, the owner's changer in a match
 * also settles the bonuses, which are kept in ItemBonusController.
 */
#include "progression/equipment/EquipmentChanger.h"

#include "foundation/game/GameInfo.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Log.h"
#include "player/PlayerController.h"
#include "progression/bonuses/ItemBonusController.h"
#include "progression/equipment/BowModelInfo.h"
#include "progression/equipment/HelmetModelInfo.h"
#include "progression/equipment/PlayerEquipment.h"

#include <stdexcept>

namespace Halvesk {
namespace {

template <class Model>
Ref<Model> ModelNamed(const std::vector<Ref<Model>>& models, std::string_view name) {
    for (const Ref<Model>& model : models) {
        if (EnumName(model->equipmentItemKey) == name) {
            return model;
        }
    }
    return nullptr;
}

} // namespace

void EquipmentChanger::InitializeWithPlayer() {
    if (IsMine()) {
        SetEnabled(true);
        InitEquip();
    }
}

void EquipmentChanger::InitializeWithoutPlayer() {
    SetEnabled(false);
    // With the names forgotten, the next player's equipment counts as a change even if it equals
    // the last one, so its models are shown again. The event for the first helmet is armed again
    // too.
    isHelmetInitialized = false;
    equipedBowName.clear();
    equipedHelmetName.clear();
}

void EquipmentChanger::InitEquip() {
    // Without a view the hands only display, so no bonuses are set. On the owner's copy a failed
    // read also skips them, as SetEquipedItemNames has cleared them by then.
    if (!IsInGameEquipmentChanger()) {
        SetEquipedItemNames();
    } else if (IsMine() && SetEquipedItemNames()) {
        SetEquippedItemsBonuses();
    }
}

void EquipmentChanger::SetEquipedBowName(std::string_view name) {
    if (!name.empty() && name != equipedBowName) {
        equipedBowName = name;
        ChangeBow(name);
    }
}

void EquipmentChanger::SetEquipedHelmetName(std::string_view name) {
    if (name.empty() || name == equipedHelmetName) {
        return;
    }
    equipedHelmetName = name;
    ChangeHelmet(name);
    // The flag is set only if somebody was listening. A helmet set before the first handler is
    // added leaves the event for the next change of helmet.
    if (!isHelmetInitialized && OnHelmetInitialized.HasHandlers()) {
        OnHelmetInitialized();
        isHelmetInitialized = true;
    }
}

void EquipmentChanger::ChangeBow(std::string_view bowName) {
    if (_currentBowModelInfo) {
        // The old look is hidden before the new one is shown. Both can share one plain bow, so the
        // other order would hide the bow that was just shown.
        _currentBowModelInfo->HideModel();
    }
    _currentBowModelInfo = ModelNamed(BowModelsInfo, bowName);
    if (_currentBowModelInfo) {
        _currentBowModelInfo->ShowModel();
    }
}

void EquipmentChanger::ChangeHelmet(std::string_view helmetName) {
    if (currentHelmetModelInfo) {
        currentHelmetModelInfo->HideModel();
    }
    const Ref<HelmetModelInfo> named = ModelNamed(HelmetModelsInfo, helmetName);
    // Stays null if the default helmet has no model in the list either.
    currentHelmetModelInfo = named ? named : ModelNamed(HelmetModelsInfo, EnumName(DefaultHelmet));

    // The owner's helmet is still chosen in a match, so that GetCurrentHelmet can return it, but
    // it is not switched on.
    const bool isRemoteCopy = IsInGameEquipmentChanger() && !IsMine();
    if (currentHelmetModelInfo && (isRemoteCopy || Scenes::Active().Name() == EnumName(MapNames::MainMenu))) {
        currentHelmetModelInfo->ShowModel();
    }
}

Ref<SceneObject> EquipmentChanger::GetCurrentHelmet() const {
    // Needs a helmet model to have been chosen by ChangeHelmet.
    return currentHelmetModelInfo->Object();
}

EquipmentItemKey EquipmentChanger::GetCurrentBowItemKey() const {
    return _currentBowModelInfo ? _currentBowModelInfo->equipmentItemKey : DefaultBow;
}

void EquipmentChanger::Exchange(Stream& stream) {
    // An object that is nobody's must stay as its pool left it.
    const bool hasPlayer = Owner() != nullptr;
    // Without a player the received name is passed on as an empty one, which the setters ignore.
    stream.Value(std::string_view(equipedBowName),
                 [&](std::string_view name) { SetEquipedBowName(hasPlayer ? name : ""); });
    stream.Value(std::string_view(equipedHelmetName),
                 [&](std::string_view name) { SetEquipedHelmetName(hasPlayer ? name : ""); });
}

bool EquipmentChanger::SetEquipedItemNames() {
    try {
        // In arcade mode the worn items need not be bought, so they are not checked.
        if (!SettingsUtility::IsArcadeModeEnabled()) {
            ReplaceUnboughtItems();
        }
        SetEquipedBowName(PlayerEquipment::EquipedBowName());
        SetEquipedHelmetName(PlayerEquipment::EquipedHelmetName());
        return true;
    } catch (const std::invalid_argument&) {
        // GetIsItemBought throws this for a name that is no item's. Only the hands get the
        // defaults here; the stored names stay as they are.
        Log::Error("Error loading player equipment data, setting default equipment");
        SetEquipedBowName(EnumName(DefaultBow));
        SetEquipedHelmetName(EnumName(DefaultHelmet));
        ItemBonusController::ClearAllBonuses();
        return false;
    }
}

void EquipmentChanger::ReplaceUnboughtItems() {
    // Both are looked up before either is written, so an unknown name throws while the stored
    // choice is still whole.
    const bool ownsBow = PlayerEquipment::GetIsItemBought(PlayerEquipment::EquipedBowName());
    const bool ownsHelmet = PlayerEquipment::GetIsItemBought(PlayerEquipment::EquipedHelmetName());
    if (!ownsBow) {
        PlayerEquipment::SetEquipedBowName(EnumName(DefaultBow));
    }
    if (!ownsHelmet) {
        PlayerEquipment::SetEquipedHelmetName(EnumName(DefaultHelmet));
    }
}

void EquipmentChanger::SetEquippedItemsBonuses() {
    const bool isDeathmatch = RoomPropertiesController::GetGameType() == GameType::Deathmatch;
    if (GameInfo::IsEquipmentBonusEnabled && !isDeathmatch) {
        PlayerEquipment::SetEquippedItemsBonuses(*itemBonusesList);
    }
    // A deathmatch drops bonuses left from an earlier match. A player who cannot cast spells loses
    // the bonuses of every type, including those added just above.
    if ((GameInfo::IsEquipmentBonusEnabled && isDeathmatch) || !playerController->CanCastSpells()) {
        ItemBonusController::ClearAllBonuses();
    }
}

} // namespace Halvesk
