#pragma once

#include "archery/slots/SlotPostion.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class IAbility;
class Image;
class SpellInGameSlot;

/// The wheel of four spells beside the bow.
class SpellsGUI : public Component {
public:
    // Set by the template.
    std::vector<Ref<SpellInGameSlot>> spellSlots;
    Ref<Image> backgroundImage;

    /// Logs an error if there is none.
    Ref<SpellInGameSlot> GetSlotByPosition(SlotPostion position) const;
    void Show();
    void Hide();

    /// Fills the slots with what the player has chosen in the spellbook.
    void AttachSpellsToSlots();
    void AttachSpellToSlot(SlotPostion position, IAbility& spell);

    void HighlightSlot(SlotPostion position);
    void UnhighlightSlot(SlotPostion position);
    void UnhighlightAllSlots();
    bool IsHighlightened(SlotPostion position) const;
};

} // namespace Halvesk
