/*
 * Turns an arrow's hit on a player into two remote calls, one to the victim's owner and one to the
 * killer's. Each receiving client changes its own killingStreakCount and plays its own source, so
 * the count is local to that client and is not streamed. The victim's call clears the count, and
 * the killer's raises it and derives the pitch from it.
 */
#include "pvp/kills/KillNotificationSoundController.h"

#include "archery/arrow/ArrowPlayerHitController.h"
#include "platform/audio/AudioSource.h"
#include "player/PlayerController.h"

#include <algorithm>

namespace Halvesk {

void KillNotificationSoundController::DeclareCalls(RemoteCalls<KillNotificationSoundController>& calls) {
    calls.Add<&KillNotificationSoundController::RpcResetKillNotificationSound>("RpcResetKillNotificationSound",
                                                                               From::Anyone);
    calls.Add<&KillNotificationSoundController::RpcPlayKillNotifiactionSound>("RpcPlayKillNotifiactionSound",
                                                                              From::Anyone);
}

void KillNotificationSoundController::Awake() {
    ArrowPlayerHitController::OnArrowHitPlayer.Add(this, &KillNotificationSoundController::SetKillNotificationSound);
}

void KillNotificationSoundController::SetKillNotificationSound(Ref<PlayerController> victim,
                                                               Ref<PlayerController> killer) {
    Call<&KillNotificationSoundController::RpcResetKillNotificationSound>(victim->Owner());
    Call<&KillNotificationSoundController::RpcPlayKillNotifiactionSound>(killer->Owner());
}

void KillNotificationSoundController::RpcResetKillNotificationSound() {
    killingStreakCount = 0;
    beingKilledNotificationSource->Play();
}

// The count goes up before the pitch is worked out, so the first kill already sounds above the
// initial pitch. With the default values it plays at 0.7 + 0.1 * 1 = 0.8, the eighth reaches 1.5,
// and later ones stay at that cap.
void KillNotificationSoundController::RpcPlayKillNotifiactionSound() {
    ++killingStreakCount;
    currentSoundPitch =
        std::min(initialSoundPitch + pitchKillingStreakGain * static_cast<float>(killingStreakCount), maxSoundPitch);
    killNotifiactionSource->pitch = currentSoundPitch;
    killNotifiactionSource->Play();
}

} // namespace Halvesk
