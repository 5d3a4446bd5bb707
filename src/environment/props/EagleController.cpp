/*
 * Runs a single routine from the start that cross-fades through four clips, beginning them about
 * 1, 5, 8 and 8.3 seconds in. Without an animator the waits still pass, but nothing plays.
 */
#include "environment/props/EagleController.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Routine.h"

namespace Halvesk {

void EagleController::Start() {
    StartRoutine(Act());
}

Routine EagleController::Act() {
    co_await Seconds(1);
    EatYourWind();
    co_await Seconds(4);
    LookAround();
    co_await Seconds(3);
    Hop();
    // As long as one cross-fade, so the flight starts blending in just when the hop has fully
    // taken over.
    co_await Seconds(0.3f);
    Fly();
}

void EagleController::EatYourWind() {
    if (EagleAnimation) {
        EagleAnimation->CrossFade("idleFloor2", CrossFadeSeconds);
    }
}

void EagleController::LookAround() {
    if (EagleAnimation) {
        EagleAnimation->CrossFade("idleFloor1", CrossFadeSeconds, 0, 0.5f);
    }
}

void EagleController::Hop() {
    if (EagleAnimation) {
        EagleAnimation->CrossFade("hop", CrossFadeSeconds);
    }
}

void EagleController::Fly() {
    if (EagleAnimation) {
        EagleAnimation->CrossFade("flyNormal", CrossFadeSeconds);
    }
}

} // namespace Halvesk
