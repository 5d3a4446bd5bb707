/*
 * Turns the stick into a spell choice for the owner's wheel. Each update, a push that is allowed
 * picks a sector and redraws the wheel, and anything else closes it and drops the choice. The
 * choice lives in ActiveSpellIndex, from which the slot, the name and the cooldown are looked up.
 */
#include "archery/slots/SpellSelectController.h"

#include "archery/bow/BowController.h"
#include "archery/slots/SpellInGameSlot.h"
#include "archery/slots/SpellsGUI.h"
#include "archery/slots/TouchpadSelectController.h"
#include "archery/spells/AbilityData.h"
#include "archery/spells/IAbility.h"
#include "devtools/TesterMenu.h"
#include "platform/input/InputAction.h"

namespace Halvesk {
namespace {

constexpr float minTouchpadDeviation = 0.3f;

} // namespace

SpellInGameSlot& SpellSelectController::ActiveSpellInSlot() const {
    return *spellsGUI->GetSlotByPosition(GetSlotPositionByIndex(ActiveSpellIndex));
}

const std::string& SpellSelectController::GetActiveSpellName() const {
    return ActiveSpellInSlot().Spell()->AbilityData().prefab.Name();
}

// Call it while a spell is chosen: an empty index reads as sector 0, so the top slot would get the
// cooldown.
void SpellSelectController::SetSpellOnCooldown() {
    ActiveSpellInSlot().ResetCooldownTime();
}

void SpellSelectController::InitializeWithPlayer() {
    if (IsMine()) {
        spellsGUI->AttachSpellsToSlots();
    }
}

SlotPostion SpellSelectController::GetSlotPositionByIndex(std::optional<int> index) {
    switch (index.value_or(0)) {
    case 1: return SlotPostion::Left;
    case 2: return SlotPostion::Bottom;
    case 3: return SlotPostion::Right;
    default: return SlotPostion::Top;
    }
}

void SpellSelectController::Update() {
    if (!IsMine()) {
        return;
    }
    if (SelectSpellAndSpellCanBeSelected()) {
        SelectActiveSpell(touchpadSelectController->GetSelectedItemIndex(interactionInput->Axes()));
        ShowGUI();
    } else if (isVisible) {
        // Runs once per closing, as it clears isVisible.
        RemoveActiveSpell();
    }
}

bool SpellSelectController::SelectSpellAndSpellCanBeSelected() const {
    const Vector2 stick = interactionInput->Axes();
    // A push beyond 0.3 on one axis is also longer than 0.3, so the sector lookup that follows
    // does not answer nothingSelectedValue.
    const bool isPushed = std::abs(stick.x) > minTouchpadDeviation || std::abs(stick.y) > minTouchpadDeviation;
    return isPushed && (TesterMenu::IsAutoShoot || bowController->IsArrowAttached());
}

void SpellSelectController::SelectActiveSpell(int selectedIndex) {
    const SpellInGameSlot& slot = *spellsGUI->GetSlotByPosition(GetSlotPositionByIndex(selectedIndex));
    // Checked anew each update, so a slot becomes choosable under a held stick once its cooldown
    // ends.
    ActiveSpellIndex = slot.Spell() && slot.IsCooldownFinished() ? std::optional(selectedIndex) : std::nullopt;
}

void SpellSelectController::ShowGUI() {
    isVisible = true;
    spellsGUI->Show();
    spellsGUI->UnhighlightAllSlots();
    if (ActiveSpellIndex) {
        spellsGUI->HighlightSlot(GetSlotPositionByIndex(ActiveSpellIndex));
    }
}

void SpellSelectController::RemoveActiveSpell() {
    isVisible = false;
    ActiveSpellIndex.reset();
    spellsGUI->Hide();
    spellsGUI->UnhighlightAllSlots();
}

} // namespace Halvesk
