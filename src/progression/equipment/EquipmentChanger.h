#pragma once

#include "platform/network/NetworkedComponent.h"
#include "progression/equipment/EquipmentItemKey.h"

#include <string>
#include <string_view>
#include <vector>

namespace Halvesk {

class BowModelInfo;
class HelmetModelInfo;
class PlayerController;
struct ItemsWithBonuses;

/// Shows the worn bow and helmet on one pair of hands. On a player it follows the owner's stream, and puts the
/// owner's bonuses into force; in the main menu it has no view.
class EquipmentChanger : public NetworkedComponent {
public:
    /// Once, the first time that a helmet is set while somebody listens.
    Event<> OnHelmetInitialized;

    std::vector<Ref<BowModelInfo>> BowModelsInfo;
    std::vector<Ref<HelmetModelInfo>> HelmetModelsInfo;
    const ItemsWithBonuses* itemBonusesList = nullptr;
    Ref<PlayerController> playerController;

    void InitializeWithPlayer();
    void InitializeWithoutPlayer();
    void InitEquip();

    /// The setters ignore an empty name and the current one.
    const std::string& EquipedBowName() const { return equipedBowName; }
    void SetEquipedBowName(std::string_view name);
    const std::string& EquipedHelmetName() const { return equipedHelmetName; }
    void SetEquipedHelmetName(std::string_view name);

    /// A name without a model shows no bow.
    void ChangeBow(std::string_view bowName);
    /// A name without a model gives the default helmet. In a match, players never see their own.
    void ChangeHelmet(std::string_view helmetName);

    bool IsEquipmentInitialized() const { return !equipedBowName.empty() && !equipedHelmetName.empty(); }
    /// It carries one MeshRenderer.
    Ref<SceneObject> GetCurrentHelmet() const;
    EquipmentItemKey GetCurrentBowItemKey() const;
    bool IsInGameEquipmentChanger() const { return View() != nullptr; }

private:
    void Exchange(Stream& stream) override;

    /// False if a stored name is no item's, so that the defaults are shown instead.
    bool SetEquipedItemNames();
    static void ReplaceUnboughtItems();
    void SetEquippedItemsBonuses();

    Ref<BowModelInfo> _currentBowModelInfo;
    Ref<HelmetModelInfo> currentHelmetModelInfo;
    std::string equipedBowName;
    std::string equipedHelmetName;
    bool isHelmetInitialized = false;
};

} // namespace Halvesk
