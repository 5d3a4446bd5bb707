#pragma once

#include "archery/slots/SlotPostion.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class Image;
class MagicElementController;
class SpellsMenuController;

/// One quarter of the spellbook's wheel.
class SpellSlot : public Component {
public:
    // Set by the scene.
    SlotPostion slotPosition = SlotPostion::Left;
    Ref<Image> slotImage;
    Ref<SpellsMenuController> spellsMenuController;

    /// The card in this slot, if any.
    Ref<Halvesk::MagicElementController> MagicElementController() const { return magicElementController; }
    void SetMagicElementController(Ref<Halvesk::MagicElementController> card);
    /// Puts the selected card here, and saves all slots.
    void SetSpell();

private:
    Ref<Halvesk::MagicElementController> magicElementController;
};

} // namespace Halvesk
