/*
 * Colours an arrow's trail for its owner and controls when it shows. TrailInitializer asks for the
 * colour each time it is enabled, while ArrowVisibilityEnabler switches trail and mesh together.
 * The end of a flight turns the trail off through the event that Enabled subscribes to.
 */
#include "archery/looks/TrailRendererEnabler.h"

#include "archery/arrow/ArrowFlyController.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/TrailRenderer.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/model/PlayerColorSetter.h"
#include "player/model/PlayerColorSettings.h"

namespace Halvesk {

Gradient TrailColorSetter::GetTrailColor(int playerId) const {
    const PlayerColorSettings* settings = PlayerColorSetter::SettingsOf(playerId);
    return settings ? settings->trailColor : Gradient{};
}

void TrailRendererEnabler::InitializeTrail() {
    const Ref<PlayerControllerCore> player = PlayersManager::Instance()->GetPlayerControllerByPhotonPlayer(Owner());
    // A player can exist before its id is known, which shows as a negative id; the colour then
    // waits for the event.
    if (player && player->PlayerId() >= 0) {
        SetTrailColorForPlayer(player);
    } else {
        WhileEnabled(PlayerController::OnPlayerIdSet, &TrailRendererEnabler::SetTrailColorForPlayer);
    }
}

void TrailRendererEnabler::SetTrailColorForPlayer(Ref<PlayerControllerCore> player) {
    // The event is raised for other players as well, so those who do not own this arrow are passed
    // over.
    if (player->Owner() == Owner()) {
        trailOnArrow->gradient = trailColorSetter->GetTrailColor(player->PlayerId());
    }
}

void TrailRendererEnabler::TurnOffTrailRenderer() {
    // Clearing the flag keeps the trail on after the flight, until ResetElement sets it again for
    // the next use.
    if (shouldBeDisabledOnCollision) {
        EnableTrailRenderer(false);
    }
}

void TrailRendererEnabler::EnableTrailRenderer(bool isEnabled) {
    trailOnArrow->Object().SetActive(isEnabled);
    trailOnArrow->SetEnabled(isEnabled);
}

void TrailRendererEnabler::ResetElement() {
    // Removes the line of the last flight, so it does not show when the arrow is used again.
    trailOnArrow->Clear();
    shouldBeDisabledOnCollision = true;
    EnableTrailRenderer(false);
}

void TrailRendererEnabler::Enabled() {
    WhileEnabled(arrowFlyController->OnStopFlying, &TrailRendererEnabler::TurnOffTrailRenderer);
}

void ArrowVisibilityEnabler::EnableArrowVisiblity(bool isEnabled) {
    arrowRenderer->SetEnabled(isEnabled);
    EnableArrowTrail(isEnabled);
}

} // namespace Halvesk
