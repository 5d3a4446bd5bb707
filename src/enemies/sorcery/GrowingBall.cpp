/*
 * Shows a ball swelling in the thrower's hand on every client. The start of a throw sends an RPC
 * that runs the Grow routine, while the object's release, death and freezing all end in HideBall.
 * They share the handle `growing`, so at most one routine scales the ball at a time.
 */
#include "enemies/sorcery/GrowingBall.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/axes/EnemyThrowingController.h"
#include "enemies/axes/OrcAxeAnimationEvents.h"
#include "enemies/freezing/FreezeController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/audio/AudioSource.h"
#include "platform/system/Time.h"

namespace Halvesk {

void GrowingBall::DeclareCalls(RemoteCalls<GrowingBall>& calls) {
    calls.Add<&GrowingBall::StartGrowingBallRPC>("StartGrowingBallRPC", From::Master);
}

Ref<SceneObject> GrowingBall::BallToGrow() const {
    return GameInfoCore::GameQuality == Quality::Mobile ? mobileBallToGrow : ballToGrow;
}

Ref<OrcAxeAnimationEvents> GrowingBall::OrcThrowingAxeAnimationEvents() const {
    return GameInfoCore::GameQuality == Quality::Mobile ? mobileOrcThrowingAxeAnimationEvents
                                                        : orcThrowingAxeAnimationEvents;
}

void GrowingBall::ResetElement() {
    // Stopped first, because a routine still running would scale the ball up again on its next
    // frame.
    growing.Stop();
    BallToGrow()->SetLocalScale(0);
    BallToGrow()->SetActive(false);
}

void GrowingBall::Enabled() {
    WhileEnabled(orcThrowingAxeController->StartedThrowing,
                 [this] { Call<&GrowingBall::StartGrowingBallRPC>(To::All); });
    WhileEnabled(OrcThrowingAxeAnimationEvents()->ObjectThrown, &GrowingBall::HideBall);
    WhileEnabled(healthController->OnDied, [this](Ref<HealthStateController>) { PutOut(); });
    WhileEnabled(freezeController->OnFreeze, &GrowingBall::PutOut);
}

void GrowingBall::StartGrowingBallRPC() {
    growing.Stop();
    growing = StartRoutine(Grow());
}

Routine GrowingBall::Grow() {
    castAudio->clip = castClip;
    castAudio->Play();
    SceneObject& ball = *BallToGrow();
    ball.SetLocalScale(0);
    ball.SetActive(true);
    timer = 0;
    // With a duration of 0.5 s and frames of 0.1 s, the timer rises by 0.2 a frame. The last step
    // may overshoot 1, so the ramp can be read past its end.
    while (timer < 1) {
        co_await NextFrame();
        timer += Time::Delta() / animationDuration;
        ball.SetLocalScale(animation.At(timer) * ballTargetSize);
    }
    castAudio->PlayOneShot(releaseClip);
}

// Stopping the routine early also skips the release clip at its end. The cast clip plays on, since
// silencing the source is left to PutOut.
void GrowingBall::HideBall() {
    BallToGrow()->SetActive(false);
    growing.Stop();
}

void GrowingBall::PutOut() {
    HideBall();
    castAudio->Stop();
}

} // namespace Halvesk
