#pragma once

#include "foundation/scenes/ProcessService.h"
#include "platform/system/GameState.h"
#include "progression/equipment/EquipmentItemKey.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Halvesk {

struct ItemsWithBonuses;

/// The player's gold, and the items bought and worn. All of it is static; the one component, which lives for the
/// whole process, connects the gold to the events of a match.
class PlayerEquipment : public Component, public ProcessService<PlayerEquipment> {
public:
    /// With the new balance.
    static inline Event<int> OnPlayerGoldChange;

    static inline std::map<EquipmentItemKey, bool> BoughtItems;
    /// What is worn. While one is empty it is read from storage; arcade mode writes them to leave storage alone.
    static inline std::string cachedBowName;
    static inline std::string cachedHelmetName;

    /// The balance, with what has not been saved yet.
    static int CachedPlayerGold() { return cachedPlayerGold; }
    static void SetCachedPlayerGold(int gold);
    /// The stored balance. Setting it sets the cached one too.
    static int Gold();
    static void SetGold(int gold);
    static void SaveGold();

    /// Throws for a name that is no item's.
    static bool GetIsItemBought(std::string_view itemName);
    static void SetIsItemBought(EquipmentItemKey itemKey, bool isBought);
    static void SetIsItemBoughtCached(EquipmentItemKey itemKey, bool isBought) { BoughtItems[itemKey] = isBought; }
    /// Lists every item that is not listed yet as not bought.
    static void InitEquipmentWithDefaults();
    static bool IsDefaultItem(std::string_view itemName);
    static EquipmentItemType GetEquipmentTypeFromEquipmentKey(EquipmentItemKey key);
    static std::vector<EquipmentItemKey> GetAllBowKeys() { return KeysOfType(EquipmentItemType::Bow); }
    static std::vector<EquipmentItemKey> GetAllHelmetKeys() { return KeysOfType(EquipmentItemType::Helmet); }
    static std::vector<EquipmentItemKey> GetAllSetKeys() { return KeysOfType(EquipmentItemType::BowAndHelmet); }

    /// Both are a set's name while a set is worn.
    static std::string EquipedBowName();
    static void SetEquipedBowName(std::string_view name);
    static std::string EquipedHelmetName();
    static void SetEquipedHelmetName(std::string_view name);
    /// The last ones that were chosen on their own.
    static std::string PreviousEquipedBow();
    static void SetPreviousEquipedBow(std::string_view name);
    static std::string PreviousEquipedHelmet();
    static void SetPreviousEquipedHelmet(std::string_view name);

    /// A single bow or helmet takes off a set, and brings back the other half's last single choice.
    static void SetIsItemUsed(EquipmentItemType equipmentItemType, EquipmentItemKey equipmentItemKey);
    static bool GetIsItemUsed(EquipmentItemType equipmentItemType, EquipmentItemKey equipmentItemKey);
    /// Also clears the bonuses.
    static void ClearCachedBowAndHelmet();
    /// Puts the bonuses of what is worn into force, and no others.
    static void SetEquippedItemsBonuses(const ItemsWithBonuses& itemBonusesList);

private:
    void Awake() override;

    void GiveGoldToPlayer(int amountOfGold, const Vector3& position);
    void GiveGoldOnWaveEnd() { SaveGold(); }
    static std::vector<EquipmentItemKey> KeysOfType(EquipmentItemType type);

    static inline int cachedPlayerGold = 0;
    static inline const auto kept = GameState::Initial(BoughtItems, cachedBowName, cachedHelmetName, cachedPlayerGold);
};

} // namespace Halvesk
