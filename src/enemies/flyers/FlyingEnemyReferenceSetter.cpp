/*
 * Picks one of a flyer's two part sets by the game's quality and hands it to the controllers that
 * animate, freeze, kill and clear away the flyer. The same fall goes to the freeze and the kill
 * controller, so both drive one fall. The last step leaves that fall's object active and turns off
 * the other tier's.
 */
#include "enemies/flyers/FlyingEnemyReferenceSetter.h"

#include "enemies/flyers/FlyingEnemyControllers.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "enemies/lifecycle/FallController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/system/Log.h"

namespace Halvesk {

void FlyingEnemyReferenceSetter::SetReferences() {
    const WyvernReferences* parts = nullptr;
    switch (GameInfoCore::GameQuality) {
    case Quality::Mobile: parts = &wyvernReferencesMobile; break;
    case Quality::PC: parts = &wyvernReferencesPC; break;
    // An unknown quality leaves before anything is handed out, so the controllers keep what they
    // had.
    default: Log::Error("Undefined game quality !!!"); return;
    }
    wyvernAnimatorController->SetReferences(parts->Animator);
    bodyDissapearController->SetReferences(parts->EnemyRenderers, parts->ShadowCastingMode);
    flyingEnemyFreezeController->SetReferences(parts->DefaultMaterial, parts->Renderers, parts->IceToBeBroken,
                                               parts->CollidersToEnable, parts->ObjectsToDisable,
                                               parts->FallController);
    enemyAnimatorStateController->SetReferences(parts->Animator);
    wyvernArrowKilledController->SetReferences(parts->FallController);
    // Only the chosen fall watches the health, so that a flyer killed on another screen falls here once.
    for (const WyvernReferences* tier : {&wyvernReferencesPC, &wyvernReferencesMobile}) {
        if (tier->FallController) {
            // If both tiers name the same fall, both comparisons hold and it stays active.
            tier->FallController->Object().SetActive(tier->FallController == parts->FallController);
        }
    }
}

} // namespace Halvesk
