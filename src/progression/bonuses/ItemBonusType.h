/*
 * Lists the bonus types, whose names are keys in items.json.
 */
#pragma once

namespace Halvesk {

enum class ItemBonusType { AxeAvoidance, CriticalHit, ExpIncrease, GoldIncrease, SpellCast };

} // namespace Halvesk
