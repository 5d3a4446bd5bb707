/*
 * Picks the set of parts for the current asset tier and hands its freeze effect, material,
 * renderers and shadow flag to the components that use them, keeping the skin quality for its own
 * getter. A tier without a case is logged and leaves everything as it was.
 */
#include "enemies/giants/GiantTrollReferenceSetter.h"

#include "enemies/freezing/SlowingController.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/system/Log.h"

namespace Halvesk {

void GiantTrollReferenceSetter::SetReferences() {
    const GiantTrollReferences* parts = nullptr;
    switch (GameInfoCore::GameQuality) {
    case Quality::PC: parts = &trollReferencesMobilePC; break;
    case Quality::Mobile: parts = &trollReferencesMobile; break;
    default: Log::Error("Undefined game quality !!!"); return;
    }
    slowingController->SetReferences(parts->SlowingEffect);
    skinnedMeshRenderer->SetMaterial(parts->BodyMaterial);
    skinQuality = parts->SkinQuality;
    skinnedMeshRenderer->castsShadows = parts->ShadowCastingMode;
    bodyDissapearController->SetReferences(parts->EnemyRenderers, parts->ShadowCastingMode);
}

} // namespace Halvesk
