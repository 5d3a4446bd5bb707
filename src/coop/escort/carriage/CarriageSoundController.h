#pragma once

#include "environment/sound/AudioItem.h"

namespace Halvesk {

class HealthStateController;

/// The carriage's rumble, hooves and the crack of a blow. The rumble fades out when the carriage stops.
class CarriageSoundController : public Component {
public:
    // Set by the template.
    Ref<HealthStateController> healthStateController;
    AudioItem carriageMoveSound;
    AudioItem leftFrontHoofSound;
    AudioItem rightFrontHoofSound;
    AudioItem leftBackHoofSound;
    AudioItem rightBackHoofSound;
    AudioItem carriageHitSound;

    void PlayMoveSound();
    void StopMoveSound() { isFadingCarriageMoveSound = true; }
    void PlayLeftFrontHoofSound() const { leftFrontHoofSound.PlayOneShotSound(); }
    void PlayRightFrontHoofSound() const { rightFrontHoofSound.PlayOneShotSound(); }
    void PlayLeftBackHoofSound() const { leftBackHoofSound.PlayOneShotSound(); }
    void PlayRightBackHoofSound() const { rightBackHoofSound.PlayOneShotSound(); }
    void PlayHitSound() const { carriageHitSound.PlayOneShotSound(); }

    bool IsFadingCarriageMoveSound() const { return isFadingCarriageMoveSound; }

private:
    void Awake() override;
    void Update() override;

    bool isFadingCarriageMoveSound = false;
    float baseCarriageMoveSound = 1;
};

} // namespace Halvesk
