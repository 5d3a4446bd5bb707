#pragma once

#include <string_view>

namespace Halvesk {

/// The four places of the spell wheel.
enum class SlotPostion { Left, Right, Top, Bottom };

/// The preference under which a slot's spell is stored. Anything but the four logs an error and gives an empty key.
std::string_view GetSlotPlayerPrefsKeyBySlotPosition(SlotPostion slotPosition);

} // namespace Halvesk
