/*
 * Ices the axe over, detaches it, bursts it and plays a breaking sound at a slightly random pitch.
 */
#include "enemies/axes/AxeFreeze.h"

#include "enemies/death/ExplodeObject.h"
#include "enemies/ground/DrawAnother.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void AxeFreeze::Freeze() {
    axeRenderer->SetMaterial(freezeMaterial);
    // Has to follow SetMaterial, and goes to the renderer's own material so that the shared one
    // keeps its value.
    axeRenderer->OwnMaterial().iceAmount = 1;
    Object().SetParent(nullptr);
    explodeObject->Explode({});
    explosionParticle.Instantiate(Object().Position()).Destroy(timeToRemoveParticles);

    audioSource->clip = DrawAnother(iceBreakSounds, indexOfIceBreakSound);
    audioSource->volume = iceBreakVolume;
    GenericPlaySoundController::PlayRandomPitchSound(audioSource, minPitch, maxPitch);
}

} // namespace Halvesk
