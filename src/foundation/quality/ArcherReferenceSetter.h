#pragma once

#include "enemies/archers/OrcArcherController.h"
#include "foundation/game/Quality.h"
#include "foundation/quality/ISettable.h"

namespace Halvesk {

/// Hands an orc archer the shooting parts of the running asset tier.
class ArcherReferenceSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<OrcArcherController> orcArcherController;
    Ref<EnemyArrowShootController> enemyArrowShootControllerPC;
    Ref<EnemyArrowShootController> enemyArrowShootControllerMobile;
    Ref<OnArrowShootAnimationEventHandler> onArrowShootAnimationEventHandlerPC;
    Ref<OnArrowShootAnimationEventHandler> onArrowShootAnimationEventHandlerMobile;

    void SetReferences() override {
        orcArcherController->SetReferences(
            ForQuality(enemyArrowShootControllerPC, enemyArrowShootControllerMobile),
            ForQuality(onArrowShootAnimationEventHandlerPC, onArrowShootAnimationEventHandlerMobile));
    }
};

} // namespace Halvesk
