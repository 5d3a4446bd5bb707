/*
 * Saves spell levels and slot contents in the preferences, with two lists in memory in front of
 * them. Reads try the list first and fill it from the preferences on a miss. SetSpellLevel and
 * SetSpellSlot write to both, the SetCached methods to memory alone. A change made to the
 * preferences by another route therefore goes unnoticed until the lists are cleared. Levels are
 * stored under the enumerator's name, so renaming an AbilityType loses its saved level.
 */
#include "archery/slots/PlayerSpells.h"

#include "archery/spells/AbilityData.h"
#include "archery/spells/AbilityLevelController.h"
#include "platform/storage/Preferences.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"

#include <algorithm>
#include <cmath>

namespace Halvesk {
namespace {

constexpr float baseCooldownDivider = 0.8f;

} // namespace

int PlayerSpells::GetSpellLevel(AbilityType spellType) {
    const auto cached = std::ranges::find(cachedPlayerSpells, spellType, &PlayerSpell::spellType);
    if (cached != cachedPlayerSpells.end()) {
        return cached->level;
    }
    const int stored = Preferences::GetInt(EnumName(spellType));
    // Bounds a damaged or edited value: a stored -3 counts as 0. The result is cached but not
    // written back, so the warning returns when the cache is next filled.
    const int level = std::clamp(stored, 0, AbilityLevelController::MaxSpellLevel);
    if (level != stored) {
        Log::Warning("the preferences: the level {} of {} cannot be right, so it counts as {}", stored,
                     EnumName(spellType), level);
    }
    cachedPlayerSpells.push_back({spellType, level});
    return level;
}

void PlayerSpells::SetSpellLevel(AbilityType spellType, int level) {
    Preferences::SetInt(EnumName(spellType), level);
    SetCachedSpellLevel(spellType, level);
}

void PlayerSpells::SetCachedSpellLevel(AbilityType spellType, int level) {
    const auto cached = std::ranges::find(cachedPlayerSpells, spellType, &PlayerSpell::spellType);
    if (cached != cachedPlayerSpells.end()) {
        cached->level = level;
    } else {
        cachedPlayerSpells.push_back({spellType, level});
    }
}

std::optional<PlayerSpellSlot> PlayerSpells::GetSpellSlotBySlotPosition(SlotPostion slotPosition) {
    const auto cached = std::ranges::find(cachedPlayerSpellSlots, slotPosition, &PlayerSpellSlot::slotPosition);
    if (cached != cachedPlayerSpellSlots.end()) {
        return *cached;
    }
    const std::string stored = Preferences::GetString(GetSlotPlayerPrefsKeyBySlotPosition(slotPosition));
    // An empty slot is not cached, so each query for it reads the preferences again.
    if (stored.empty()) {
        return std::nullopt;
    }
    // A stored name that matches no AbilityType counts as FireArrow.
    cachedPlayerSpellSlots.push_back({slotPosition, ParseEnum<AbilityType>(stored).value_or(AbilityType::FireArrow)});
    return cachedPlayerSpellSlots.back();
}

void PlayerSpells::SetSpellSlot(SlotPostion slotPosition, AbilityType spell) {
    Preferences::SetString(GetSlotPlayerPrefsKeyBySlotPosition(slotPosition), EnumName(spell));
    SetCachedSpellSlot(slotPosition, spell);
}

void PlayerSpells::SetCachedSpellSlot(SlotPostion slotPosition, AbilityType spell) {
    const auto cached = std::ranges::find(cachedPlayerSpellSlots, slotPosition, &PlayerSpellSlot::slotPosition);
    if (cached != cachedPlayerSpellSlots.end()) {
        cached->spellType = spell;
    } else {
        cachedPlayerSpellSlots.push_back({slotPosition, spell});
    }
}

void PlayerSpells::ClearSpellSlot(SlotPostion slotPosition) {
    Preferences::Delete(GetSlotPlayerPrefsKeyBySlotPosition(slotPosition));
    // The cached entry must go as well, since reads look there first and would still find the
    // spell.
    std::erase_if(cachedPlayerSpellSlots,
                  [&](const PlayerSpellSlot& slot) { return slot.slotPosition == slotPosition; });
}

// Leaves the preferences alone, so the next reads load the saved values afresh.
void PlayerSpells::ClearCachedSpellsAndSpellsSlots() {
    cachedPlayerSpells.clear();
    cachedPlayerSpellSlots.clear();
}

void PlayerSpells::ClearSpellsData() {
    for (const auto& position : Enumerators<SlotPostion>()) {
        ClearSpellSlot(position.value);
    }
    for (const auto& spell : Enumerators<AbilityType>()) {
        Preferences::Delete(spell.name);
    }
    // Only the levels are left to clear, as ClearSpellSlot has already emptied the slot list one
    // position at a time.
    cachedPlayerSpells.clear();
}

int PlayerSpells::GetCooldownValue(const AbilityData& abilityData) {
    const int level = GetSpellLevel(abilityData.abilityType);
    // Level 0 is treated as level 1, where the bare power would give 1 and so the full cooldown. A
    // maximum of 10 gives 8 at levels 0 and 1, and 6.4, cut to 6, at level 2.
    const float factor = level == 0 ? baseCooldownDivider : std::pow(baseCooldownDivider, static_cast<float>(level));
    return static_cast<int>(abilityData.maxCooldown * factor);
}

} // namespace Halvesk
