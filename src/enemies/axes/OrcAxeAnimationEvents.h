#pragma once

#include "enemies/axes/EnemyThrowingController.h"

namespace Halvesk {

/// Beside an axeman's animator: hears the moments of the throwing and sword-drawing clips.
class OrcAxeAnimationEvents : public Component {
public:
    Event<> ObjectThrown;

    // Set by the template.
    Ref<EnemyThrowingController> orcThrowingAxeController;

    void StartAxeFly() {
        orcThrowingAxeController->StartAxeFly();
        ObjectThrown();
    }

    void ActivateSwordFromBackAfterThrowingAxe() { orcThrowingAxeController->SetSwordDrawn(true); }
};

} // namespace Halvesk
