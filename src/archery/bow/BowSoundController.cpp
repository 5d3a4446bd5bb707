/*
 * Compares the bow's tension with that of the previous frame and sets the creak's pitch, volume
 * and clip from the gain.
 */
#include "archery/bow/BowSoundController.h"

#include "archery/bow/BowController.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {
namespace {

constexpr float loudnessPerSpeed = 3;
constexpr float lowestPitch = 0.5f;
/// Tension gained in a frame, above which the quicker creak is chosen.
constexpr float quickDraw = 0.05f;

} // namespace

void BowSoundController::Update() {
    const float tension = bowController->BowAnimationNormalizedTime();
    const float speed = tension - previousTension;
    previousTension = tension;

    // A gain of 0.1 in one frame gives pitch 0.8 and volume 0.3. A still or slackening string
    // stops the sound.
    stringSound->pitch = Clamp(speed * loudnessPerSpeed + lowestPitch, lowestPitch, 1);
    stringSound->volume = Clamp01(speed * loudnessPerSpeed);
    if (speed <= 0) {
        stringSound->Stop();
    } else if (!stringSound->IsPlaying()) {
        // Chosen only when a sound starts, so a change of speed does not cut off a playing clip.
        stringSound->clip = speed > quickDraw ? StretchSoundSlow : StretchSoundSlower;
        stringSound->Play();
    }
}

} // namespace Halvesk
