/*
 * Moves the axe toward the camera by a fixed step each frame, then snaps it there and plays the
 * impact. play1 is cleared on arrival, so the first frame away from the camera again restarts the
 * flight sound.
 */
#include "environment/sound/Sound_Manager.h"

#include "environment/sound/GenericPlaySoundController.h"

namespace Halvesk {

void Sound_Manager::Update() {
    constexpr float Arrived = 1e-10f;
    constexpr float Reach = 0.5f;
    constexpr float StepPerFrame = 0.1f;
    // Throws when there are fewer than two sources below the object.
    AudioSource& flight = *sources.at(0);
    AudioSource& impact = *sources.at(1);

    const Vector3 way = playerCamera->Position() - axe->Position();
    if (SquaredLength(way) < Arrived) {
        flight.Stop();
        play1 = false;
        return;
    }
    if (std::abs(way.x) > Reach || std::abs(way.z) > Reach) {
        // Height is left alone until the snap below, which takes the camera's whole position.
        axe->Move({way.x > 0 ? StepPerFrame : -StepPerFrame, 0, way.z > 0 ? StepPerFrame : -StepPerFrame});
        flight.pitch = AmbientRandom.Range(1.0f, 1.2f);
    } else if (way.x != 0 || way.z != 0) {
        axe->SetPosition(playerCamera->Position());
        if (!impact.IsPlaying()) {
            impact.Play();
        }
    }
    if (!play1) {
        flight.Play();
        play1 = true;
    }
}

} // namespace Halvesk
