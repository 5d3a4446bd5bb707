/*
 * Runs a cycle of thunder in rainy rooms and ties the sky's exposure to an object's being enabled.
 * Enabling draws the first break; the update counts it out, draws the next and starts the routine
 * that shows the bolt and plays the sound.
 */
#include "environment/weather/Thunders.h"

#include "environment/sound/GenericPlaySoundController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/Atmosphere.h"

namespace Halvesk {

void Thunders::Enabled() {
    if (RoomPropertiesController::IsRain()) {
        DrawBreak();
    } else {
        Object().SetActive(false);
    }
}

void Thunders::Update() {
    timer += Time::Delta();
    if (timer > thunderBreakDuration) {
        timer = 0;
        DrawBreak();
        StartRoutine(Thunder());
    }
}

void Thunders::DrawBreak() {
    thunderBreakDuration = AmbientRandom.Range(minTimeOffset, maxTimeOffset);
}

Routine Thunders::Thunder() {
    // The bolt shows for a second and the sound starts halfway. Breaks must stay longer than that,
    // or the end of one thunder would hide the bolt of the next.
    constexpr float HalfOfFlash = 0.5f;
    lightingBoltParticle->SetActive(true);
    co_await Seconds(HalfOfFlash);
    GenericPlaySoundController::PlayRandomSoundFromList(thunderClips, thunderSoundSource);
    co_await Seconds(HalfOfFlash);
    lightingBoltParticle->SetActive(false);
}

void SkyboxExposureSwitch::Enabled() {
    Atmosphere::Current().exposure = thunderIntensity;
}

void SkyboxExposureSwitch::Disabled() {
    Atmosphere::Current().exposure = normalIntensity;
}

} // namespace Halvesk
