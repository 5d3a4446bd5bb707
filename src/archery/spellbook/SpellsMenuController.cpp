/*
 * Runs the spellbook: loads cards and slots, teaches the selected spell and moves cards between
 * slots. Levels and points live in PlayerSpells and PlayerExperience, while a card placed on
 * screen lasts only once SaveSpellSlots has passed it on. SelectedSpell ties the steps together:
 * SelectSpell sets it, and learning, assigning and a slot's own SetSpell act on it. Learning
 * passes through RefusalToTeach, whose answer is shown in the info window.
 */
#include "archery/spellbook/SpellsMenuController.h"

#include "archery/slots/PlayerSpells.h"
#include "archery/spellbook/MagicElementController.h"
#include "archery/spellbook/SpellSlot.h"
#include "archery/spellbook/SpellsWindowUI.h"
#include "archery/spells/AbilityData.h"
#include "archery/spells/AbilityLevelController.h"
#include "archery/spells/Spells.h"
#include "platform/storage/Preferences.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"
#include "platform/widgets/Text.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/experience/PlayerExperienceGiver.h"
#include "ui/localization/LocalizedStringsQF.h"
#include "ui/windows/WindowController.h"

#include <algorithm>

namespace Halvesk {
namespace {

constexpr int testingExperienceStep = 5000;

/// Why the next level of the spell cannot be learnt; nothing if it can.
const std::string* RefusalToTeach(const IAbility& spell) {
    // At the highest level the required player level is -1, so this test passes and the next one
    // gives the true reason.
    if (!MagicElementController::HasRequiredLevel(spell)) {
        return &LocalizedStringsQF::txtHigherLevelNeeded;
    }
    if (PlayerSpells::GetSpellLevel(spell.AbilityData().abilityType) >= AbilityLevelController::MaxSpellLevel) {
        return &LocalizedStringsQF::txtMaxLevelReached;
    }
    if (!MagicElementController::IsRequiredSpellUnlocked(spell)) {
        return &LocalizedStringsQF::txtPreviousSpellsRequired;
    }
    return PlayerExperience::SpellPoints() > 0 ? nullptr : &LocalizedStringsQF::txtSpellPointNeeded;
}

} // namespace

void SpellsMenuController::Initialize() {
    LoadCards();
    LoadSlots();
}

// The slots are read from the preferences again, so a placement that was not saved is lost.
void SpellsMenuController::UpdatePlayerExp() {
    Initialize();
    spellsWindowUI->UpdateLevel();
}

void SpellsMenuController::SelectSpell(AbilityType abilityType) {
    const Ref<MagicElementController> card = CardNamed(EnumName(abilityType));
    if (!card) {
        return;
    }
    SelectedSpell = card;
    UnHighlightAllMagicElements();
    card->Highlight();
    spellsWindowUI->SetSpellDesription(abilityType);
    spellsWindowUI->UpdateButtonsState(card->IsElementAvailable());
}

void SpellsMenuController::UnHighlightAllMagicElements() {
    for (const Ref<MagicElementController>& card : magicElementControllers) {
        card->UnHighlight();
    }
}

void SpellsMenuController::LearnSelectedSpell() {
    if (!SelectedSpell) {
        return;
    }
    const AbilityType type = SelectedSpell->spellName;
    if (!PlayerCanLearnSelectedSpell(*Spells::Instance()->GetSpellByType(type))) {
        OnCannotLearn();
        return;
    }
    OnLearning();
    PlayerSpells::SetSpellLevel(type, PlayerSpells::GetSpellLevel(type) + 1);
    // Before SelectSpell, which sets the buttons by the card's availability.
    SelectedSpell->SetActiveImage();
    PlayerExperience::SetUsedSpellPoints(PlayerExperience::UsedSpellPoints() + 1);
    SelectSpell(type);
    SelectedSpell->inactiveColor = learnedColor;
    // SelectSpell has just highlighted the card; this paints its border and arrow in the learnt
    // colour, though it stays selected.
    SelectedSpell->UnHighlight();
    LoadCards();
}

// Places nothing: it only raises OnUsing or OnCannotUse, and the card goes into a slot through
// SpellSlot::SetSpell.
bool SpellsMenuController::AssignSpell() {
    const bool isLearnt = PlayerSpells::GetSpellLevel(SelectedSpell->spellName) > 0;
    (isLearnt ? OnUsing : OnCannotUse)();
    return isLearnt;
}

// Neither takes the card out of another slot nor saves; the caller sees to both.
void SpellsMenuController::AssignSpell(MagicElementController& spellToAssign, SlotPostion slotPosition) {
    GetSlotByPosition(slotPosition)->SetMagicElementController(spellToAssign);
}

void SpellsMenuController::SwapSpellSlot(SpellSlot& spellSlot, MagicElementController& spellToSet) {
    const auto previous = std::ranges::find_if(
        spellSlots, [&](const auto& slot) { return slot->MagicElementController() == &spellToSet; });
    // The old slot is served first, while the target still holds its card. With A in Left and B in
    // Top, putting A into Top leaves B in Left; if A was in no slot, B just drops out.
    if (previous != spellSlots.end()) {
        (*previous)->SetMagicElementController(spellSlot.MagicElementController());
    }
    spellSlot.SetMagicElementController(spellToSet);
}

void SpellsMenuController::RemoveSpellFromSlots(const MagicElementController& spellToRemove) {
    for (const Ref<SpellSlot>& slot : spellSlots) {
        if (slot->MagicElementController() == &spellToRemove) {
            slot->SetMagicElementController(nullptr);
        }
    }
}

void SpellsMenuController::SaveSpellSlots() {
    for (const Ref<SpellSlot>& slot : spellSlots) {
        if (const Ref<MagicElementController> card = slot->MagicElementController()) {
            PlayerSpells::SetSpellSlot(slot->slotPosition, card->spellName);
        } else if (PlayerSpells::HasSpellSlot(slot->slotPosition)) {
            // Without this, the spell stored for a slot that is now empty would return on the next
            // load.
            PlayerSpells::ClearSpellSlot(slot->slotPosition);
        }
    }
}

Ref<SpellSlot> SpellsMenuController::GetSlotByPosition(SlotPostion slotPosition) const {
    for (const Ref<SpellSlot>& slot : spellSlots) {
        if (slot->slotPosition == slotPosition) {
            return slot;
        }
    }
    Log::Error("Slots not attached properly");
    return nullptr;
}

void SpellsMenuController::GatherMagicElementControllers() {
    const auto cards = Object().GetAllInChildren<MagicElementController>(Inactive::Include);
    magicElementControllers.insert(magicElementControllers.end(), cards.begin(), cards.end());
}

// Repeats until a pass meets no locked spell. If B needs A but stands before it, the first pass
// skips B and teaches A, and the second teaches B. A required spell therefore needs a card here,
// or must be learnt already.
void SpellsMenuController::UnlockAllSpellsForTestingPurposes() {
    for (bool isAnyLocked = true; isAnyLocked;) {
        isAnyLocked = false;
        for (const Ref<MagicElementController>& card : magicElementControllers) {
            SelectedSpell = card;
            const IAbility& spell = *Spells::Instance()->GetSpellByType(card->spellName);
            if (!MagicElementController::IsRequiredSpellUnlocked(spell)) {
                isAnyLocked = true;
                continue;
            }
            while (PlayerSpells::GetSpellLevel(card->spellName) < AbilityLevelController::MaxSpellLevel) {
                // The skip above and the level bound leave only a missing player level or spell
                // point as refusals, hence the added experience.
                while (!PlayerCanLearnSelectedSpell(spell)) {
                    PlayerExperienceGiver::AddToStoredExperience(testingExperienceStep);
                    UpdatePlayerExp();
                }
                LearnSelectedSpell();
            }
        }
    }
}

void SpellsMenuController::LoadCards() {
    for (const Ref<MagicElementController>& card : magicElementControllers) {
        card->UpdateVisuals();
    }
    spellsWindowUI->ShowSpellPoints();
}

void SpellsMenuController::LoadSlots() {
    for (const auto& position : Enumerators<SlotPostion>()) {
        const std::string_view key = GetSlotPlayerPrefsKeyBySlotPosition(position.value);
        // Read from the preferences, not from PlayerSpells, so a spell given only through the
        // cache does not appear.
        const std::string stored = Preferences::GetString(key);
        const Ref<MagicElementController> card = CardNamed(stored);
        // Only a stored name without a card is an error; an absent preference is not.
        if (!card && Preferences::Has(key)) {
            Log::Error("Couldn't find spell GUI with spell name {}", stored);
        }
        GetSlotByPosition(position.value)->SetMagicElementController(card);
    }
}

Ref<MagicElementController> SpellsMenuController::CardNamed(std::string_view spellName) const {
    // Stored slots are matched by enumerator name, so renaming an AbilityType would orphan them.
    const auto card = std::ranges::find(magicElementControllers, spellName,
                                        [](const auto& candidate) { return EnumName(candidate->spellName); });
    return card == magicElementControllers.end() ? nullptr : *card;
}

// Not a plain query: a refusal opens the info window.
bool SpellsMenuController::PlayerCanLearnSelectedSpell(const IAbility& spell) {
    const std::string* refusal = RefusalToTeach(spell);
    if (refusal) {
        ShowInfoWindow(*refusal);
    }
    return !refusal;
}

void SpellsMenuController::ShowInfoWindow(const std::string& text) {
    infoWindowText->text = text;
    WindowController::OnOpenWindowRequest(WindowType::Lock);
}

} // namespace Halvesk
