#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class SpellsMenuController;

/// Points a new player to a card, to Learn, to Use and to the wheel, until a first spell sits in a slot.
class SpellsTutorialController : public Component {
public:
    // Set by the scene.
    Ref<SpellsMenuController> spellsMenuController;
    Ref<SceneObject> arrowOnSpellToLearn, arrowOnLearn, arrowOnUse;
    Ref<SceneObject> arrowOnSpellToLearnIce, arrowOnLearnIce, arrowOnUseIce;
    Ref<SceneObject> arrowOnAttachToSlot;

private:
    void Update() override;

    void PointToLearning();
    void PointToUsing();
    /// Hides the pages' other pointers.
    void ShowOnly(const SceneObject* pointer);
};

} // namespace Halvesk
