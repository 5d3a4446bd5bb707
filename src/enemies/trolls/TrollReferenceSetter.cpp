/*
 * Picks one of two sets of troll parts by the game's quality and applies it to the slowing effect,
 * the body and the helmet.
 */
#include "enemies/trolls/TrollReferenceSetter.h"

#include "enemies/freezing/SlowingController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/system/Log.h"

namespace Halvesk {

void TrollReferenceSetter::SetReferences() {
    const TrollReferences* parts = nullptr;
    switch (GameInfoCore::GameQuality) {
    case Quality::PC: parts = &trollReferencesMobilePC; break;
    case Quality::Mobile: parts = &trollReferencesMobile; break;
    // An unknown quality changes nothing, so the troll keeps the look it had.
    default: Log::Error("Undefined game quality !!!"); return;
    }
    slowingController->SetReferences(parts->BodyVisualEffect);
    // The body's renderer needs two material slots: the additional material in 0, the body's own
    // in 1.
    skinnedMeshRenderer->SetMaterial(parts->addMaterial, 0);
    skinnedMeshRenderer->SetMaterial(parts->bodyMaterial, 1);
    // Only remembered for the getter; the renderer isn't given it.
    skinQuality = parts->skinQuality;
    skinnedMeshRenderer->castsShadows = parts->ShadowCastingMode;
    if (helmetRenderer) {
        helmetRenderer->castsShadows = parts->ShadowCastingMode;
        helmetRenderer->SetMaterial(parts->helmetMaterial);
    }
}

} // namespace Halvesk
