/*
 * A change of the wave index enables the body's fading component, but only while that component's
 * own object is active; others are left alone.
 */
#include "coop/waves/DissapearOnWaveEnd.h"

#include "coop/waves/WavesController.h"
#include "enemies/lifecycle/BodyDissapearController.h"

namespace Halvesk {

void DissapearOnWaveEnd::Enabled() {
    WhileEnabled(WavesController::OnActiveWaveIndexChange, &DissapearOnWaveEnd::StartFading);
}

void DissapearOnWaveEnd::StartFading() {
    if (bodyDissapearController->Object().IsActiveSelf()) {
        bodyDissapearController->SetEnabled(true);
    }
}

} // namespace Halvesk
