#pragma once

#include "progression/equipment/EquipmentItemKey.h"

#include <set>
#include <string>
#include <string_view>

namespace Halvesk {

/// No play comes near a billion experience or gold, where a match brings a few thousand. More comes from a damaged or
/// edited store, and would leave no room to add to.
constexpr int mostExperienceOrGold = 1'000'000'000;

/// Experience or gold as a store holds it, or the nearest amount that play can reach, with a warning that names the
/// store and the value.
int SoundAmount(int amount, std::string_view store, std::string_view value);

/// How both stores list a bought item: its name and a comma.
std::string EquipmentTextOf(EquipmentItemKey key);

/// The items named in an equipment text. Empty pieces are skipped, and any other piece that names no item is left
/// out with a warning that names the store.
std::set<EquipmentItemKey> ReadEquipmentText(std::string_view text, std::string_view store);

} // namespace Halvesk
