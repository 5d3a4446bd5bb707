#pragma once

#include "archery/spellbook/SpellsMenuController.h"
#include "archery/spells/AbilityType.h"
#include "content/windows/WindowKit.h"

namespace Halvesk {

/// One page of the spellbook, with the pointers that guide a new player over it.
struct SpellbookPage {
    Area window;
    SceneObject& pointerOnCard;
    SceneObject& pointerOnLearn;
    SceneObject& pointerOnUse;
};

WindowType SpellbookPageType(AbilityParticleType element);
/// The page of that element. The book must have its info text, and gets the page's cards.
SpellbookPage AddSpellbookPage(SceneObject& parent, SpellsMenuController& book, AbilityParticleType element);
/// A hidden arrow that bobs above the area.
SceneObject& AddGuidingPointer(const Area& target);

} // namespace Halvesk
