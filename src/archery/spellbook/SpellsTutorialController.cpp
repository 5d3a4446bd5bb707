/*
 * Points arrows at the next step of a first lesson: learn a spell, use it, put it into a slot. The
 * step is not remembered but worked out at each update from the slots, the used points and the
 * spell points, in that order, so a filled slot hides the arrows whatever the points say. The open
 * page and the visible button then decide which arrow applies.
 */
#include "archery/spellbook/SpellsTutorialController.h"

#include "archery/slots/PlayerSpells.h"
#include "archery/spellbook/MagicElementController.h"
#include "archery/spellbook/SpellSlot.h"
#include "archery/spellbook/SpellsMenuController.h"
#include "archery/spellbook/SpellsWindowUI.h"
#include "progression/experience/PlayerExperience.h"

#include <algorithm>

namespace Halvesk {

void SpellsTutorialController::Update() {
    const bool isAnySlotFilled = std::ranges::any_of(
        spellsMenuController->spellSlots, [](const auto& slot) { return slot->MagicElementController() != nullptr; });
    if (isAnySlotFilled) {
        ShowOnly(nullptr);
        // Not among the arrows that ShowOnly handles, so it is switched on its own.
        arrowOnAttachToSlot->SetActive(false);
    } else if (PlayerExperience::UsedSpellPoints() > 0) {
        PointToUsing();
    } else if (PlayerExperience::SpellPoints() > 0) {
        PointToLearning();
    }
    if (!spellsMenuController->spellsWindowUI->useButton->IsActiveSelf()) {
        // Comes last, so it also withdraws an arrow left from an earlier update.
        arrowOnUse->SetActive(false);
    }
}

void SpellsTutorialController::PointToLearning() {
    const bool isFirePage = spellsMenuController->fireCard->IsActive();
    if (spellsMenuController->spellsWindowUI->learnButton->IsActiveSelf()) {
        ShowOnly(isFirePage ? arrowOnLearn : arrowOnLearnIce);
    } else {
        ShowOnly(isFirePage ? arrowOnSpellToLearn : arrowOnSpellToLearnIce);
    }
}

void SpellsTutorialController::PointToUsing() {
    const SpellsMenuController& book = *spellsMenuController;
    if (book.wheelMenu->IsActive()) {
        ShowOnly(nullptr);
        arrowOnAttachToSlot->SetActive(true);
    } else if (book.spellsWindowUI->useButton->IsActiveSelf()) {
        // The page is part of each test, so with both spells learnt the arrow follows the page
        // that is open.
        if (PlayerSpells::GetSpellLevel(AbilityType::FireArrow) > 0 && book.fireCard->IsActive()) {
            ShowOnly(arrowOnUse);
        } else if (PlayerSpells::GetSpellLevel(AbilityType::FreezingArrow) > 0 && book.iceCard->IsActive()) {
            ShowOnly(arrowOnUseIce);
        }
        arrowOnAttachToSlot->SetActive(false);
    }
}

void SpellsTutorialController::ShowOnly(const SceneObject* pointer) {
    for (const Ref<SceneObject>& arrow :
         {arrowOnSpellToLearn, arrowOnLearn, arrowOnUse, arrowOnSpellToLearnIce, arrowOnLearnIce, arrowOnUseIce}) {
        // A null pointer matches no arrow and so hides them all.
        arrow->SetActive(arrow == pointer);
    }
}

} // namespace Halvesk
