/*
 * Names the preference key for each slot position; spells chosen earlier are stored under these
 * exact strings, so a changed one would no longer find them.
 */
#include "archery/slots/SlotPostion.h"

#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace Halvesk {

std::string_view GetSlotPlayerPrefsKeyBySlotPosition(SlotPostion slotPosition) {
    switch (slotPosition) {
    case SlotPostion::Left: return "Left Slot";
    case SlotPostion::Right: return "Right Slot";
    case SlotPostion::Top: return "Top Slot";
    case SlotPostion::Bottom: return "Bottom Slot";
    }
    Log::Error("Couldn't get PlayerPrefsKey for slot position {}", ToText(slotPosition));
    return {};
}

} // namespace Halvesk
