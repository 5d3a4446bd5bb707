#pragma once

#include "archery/slots/SlotPostion.h"
#include "platform/network/NetworkedComponent.h"

#include <optional>

namespace Halvesk {

class BowController;
class InputAction;
class SpellInGameSlot;
class SpellsGUI;
class TouchpadSelectController;

/// Lets the owner choose the spell for the nocked arrow, for as long as the stick is pushed towards its slot.
class SpellSelectController : public NetworkedComponent {
public:
    // Set by the template.
    Ref<BowController> bowController;
    Ref<SpellsGUI> spellsGUI;
    Ref<TouchpadSelectController> touchpadSelectController;
    Ref<InputAction> interactionInput;

    /// The chosen sector; empty unless its slot holds a spell that is ready.
    std::optional<int> ActiveSpellIndex;

    SpellInGameSlot& ActiveSpellInSlot() const;
    /// The name of the chosen spell's template.
    const std::string& GetActiveSpellName() const;
    void SetSpellOnCooldown();
    void InitializeWithPlayer();

    static SlotPostion GetSlotPositionByIndex(std::optional<int> index);

private:
    void Update() override;

    bool SelectSpellAndSpellCanBeSelected() const;
    void SelectActiveSpell(int selectedIndex);
    void ShowGUI();
    void RemoveActiveSpell();

    bool isVisible = false;
};

} // namespace Halvesk
