#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class AudioSource;
class PlayerController;

/// A kill rings for the killer, higher with each kill since the last of his own deaths on this client's count, and a
/// low note sounds for the victim.
class KillNotificationSoundController : public NetworkedComponent {
public:
    // Set by the scene.
    Ref<AudioSource> killNotifiactionSource;
    Ref<AudioSource> beingKilledNotificationSource;
    float currentSoundPitch = 0.7f;
    float initialSoundPitch = 0.7f;
    float maxSoundPitch = 1.5f;
    int killingStreakCount = 0;
    float pitchKillingStreakGain = 0.1f;

    void SetKillNotificationSound(Ref<PlayerController> victim, Ref<PlayerController> killer);

    static void DeclareCalls(RemoteCalls<KillNotificationSoundController>& calls);

private:
    void Awake() override;

    void RpcResetKillNotificationSound();
    void RpcPlayKillNotifiactionSound();
};

} // namespace Halvesk
