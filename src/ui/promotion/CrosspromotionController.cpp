/*
 * Runs a promotional character from greeting to departure. The activator tests each frame whether
 * the player faces him and calls Activate once, which starts the welcome. Argue records the
 * refusal and starts the walk, during which Update speeds up the spline walker until the object is
 * destroyed.
 */
#include "ui/promotion/CrosspromotionController.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "ui/promotion/SplineWalker.h"

namespace Halvesk {

void CrosspromotionController::Awake() {
    // Set by Argue on an earlier occasion.
    if (SettingsUtility::IsPromoHidden()) {
        Object().Destroy();
    }
}

void CrosspromotionController::Activate() {
    Log::Error("Activate");
    isActivated = true;
    StartRoutine(Welcome());
}

Routine CrosspromotionController::Welcome() {
    co_await RealSeconds(0.5f);
    audioSource->PlayOneShot(Random.Pick(welcominClip));
    animator->SetTrigger("Welcome");
}

void CrosspromotionController::OnClicked() {
    // Repeated clicks do not pile up clips over one another or over the welcome.
    if (!audioSource->IsPlaying()) {
        audioSource->PlayOneShot(Random.Pick(onClickedClips));
    }
}

void CrosspromotionController::OpenURL() {
    Application::OpenAddress(storePage);
}

void CrosspromotionController::Argue() {
    animator->SetBool("Argue", true);
    audioSource->PlayOneShot(Random.Pick(deniedClip));
    signAnimator->SetTrigger("Fall");
    // Recorded before the walk, so leaving the scene halfway does not bring him back.
    SettingsUtility::SetIsPromoHidden(true);
    StartRoutine(WalkAway());
}

Routine CrosspromotionController::WalkAway() {
    co_await RealSeconds(3);
    walker->SetEnabled(true);
    isWalking = true;
    animator->SetBool("Walk", true);
    signAnimator->Object().SetActive(false);
    // Counted after the three seconds above, so with the default of 20 he is gone 23 seconds after
    // Argue.
    co_await RealSeconds(timeToDestroy);
    Object().Destroy();
}

void CrosspromotionController::Update() {
    constexpr float SpeedUpPerFrame = 1.004f;
    // Growth is by frame, not by second: from 1 to 1.5 takes 102 frames, and the last step may end
    // slightly above the target.
    if (isWalking && walker->speed < targetSpeed) {
        walker->speed *= SpeedUpPerFrame;
    }
}

void CrosspromotionActivator::Update() {
    if (!crosspromotionController || crosspromotionController->IsActivated()) {
        return;
    }
    const Vector3 towards = Normalized(crosspromotionController->Object().Position() - Object().Position());
    // Distance plays no part, as the direction is normalized. Straight ahead gives 1; 45 degrees
    // aside gives about 0.71, which is not enough.
    if (Dot(Object().Forward(), towards) > dotTreshold) {
        crosspromotionController->Activate();
    }
}

} // namespace Halvesk
