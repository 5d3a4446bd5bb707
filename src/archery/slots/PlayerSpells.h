#pragma once

#include "archery/slots/SlotPostion.h"
#include "archery/spells/AbilityType.h"
#include "platform/system/GameState.h"

#include <optional>
#include <vector>

namespace Halvesk {

struct AbilityData;

struct PlayerSpell {
    AbilityType spellType;
    int level;
};

struct PlayerSpellSlot {
    SlotPostion slotPosition;
    AbilityType spellType;
};

/// The player's spell levels and slots: two caches in front of the preferences. What is cached is the truth, so the
/// "Cached" setters give spells for one run without storing them.
class PlayerSpells {
public:
    /// 0 for a spell that has not been learnt.
    static int GetSpellLevel(AbilityType spellType);
    static void SetSpellLevel(AbilityType spellType, int level);
    static void SetCachedSpellLevel(AbilityType spellType, int level);

    static std::optional<PlayerSpellSlot> GetSpellSlotBySlotPosition(SlotPostion slotPosition);
    static bool HasSpellSlot(SlotPostion slotPosition) { return GetSpellSlotBySlotPosition(slotPosition).has_value(); }
    static void SetSpellSlot(SlotPostion slotPosition, AbilityType spell);
    static void SetCachedSpellSlot(SlotPostion slotPosition, AbilityType spell);
    static void ClearSpellSlot(SlotPostion slotPosition);

    static const std::vector<PlayerSpell>& CachedPlayerSpells() { return cachedPlayerSpells; }
    static const std::vector<PlayerSpellSlot>& CachedPlayerSpellSlots() { return cachedPlayerSpellSlots; }
    static void ClearCachedSpellsAndSpellsSlots();
    /// Forgets every level and slot, stored or cached.
    static void ClearSpellsData();

    /// In whole seconds, at the spell's current level.
    static int GetCooldownValue(const AbilityData& abilityData);

private:
    static inline std::vector<PlayerSpell> cachedPlayerSpells;
    static inline std::vector<PlayerSpellSlot> cachedPlayerSpellSlots;
    static inline const auto kept = GameState::Initial(cachedPlayerSpells, cachedPlayerSpellSlots);
};

} // namespace Halvesk
