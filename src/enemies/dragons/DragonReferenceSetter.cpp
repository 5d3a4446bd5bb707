/*
 * Chooses one of two sets of dragon parts by the game quality and hands its material and shadow
 * setting to the body, its animator to two controllers and its particles to the attack.
 */
#include "enemies/dragons/DragonReferenceSetter.h"

#include "enemies/dragons/DragonControllers.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/system/Log.h"

namespace Halvesk {

void DragonReferenceSetter::SetReferences() {
    const DragonReferences* parts = nullptr;
    switch (GameInfoCore::GameQuality) {
    case Quality::PC: parts = &dragonReferencesPC; break;
    case Quality::Mobile: parts = &dragonReferencesMobile; break;
    // Returning here keeps the null `parts` from being used; the dragon's references stay as they
    // were.
    default: Log::Error("Undefined game quality !!!"); return;
    }
    if (bodySkinnedMeshRenderer) {
        bodySkinnedMeshRenderer->SetMaterial(parts->bodyMaterial);
        bodySkinnedMeshRenderer->castsShadows = parts->ShadowCastingMode;
    }
    animatorController->SetReferences(parts->animator);
    animatorStateController->SetReferences(parts->animator);
    dragonAttackController->SetReferences(parts->breathParticles);
}

} // namespace Halvesk
