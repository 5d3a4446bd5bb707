/*
 * Chooses by platform, not by quality tier: a standalone headset gets the mobile hand material,
 * anything else the PC one. The chosen settings must be set if there are any gloves.
 */
#include "foundation/quality/PlayerMenuReferenceSetter.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/model/PlayerColorSettings.h"

namespace Halvesk {

void PlayerMenuReferenceSetter::Awake() {
    const bool isMobile = IsStandaloneHeadset(GameInfoCore::CurrentPlatform);
    for (const Ref<MeshRenderer>& gauntlet : gauntletRenderers) {
        gauntlet->SetMaterial((isMobile ? playerColorSetterMobile : playerColorSetterPC)->handMaterial);
    }
}

} // namespace Halvesk
