#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/audio/AudioClip.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/rendering/Gradient.h"

namespace Halvesk {

class AudioSource;
class EnemyThrowingController;
class FreezeController;
class HealthStateController;
class OrcAxeAnimationEvents;

/// A sorcerer's magic swelling in his hand while he winds up to throw it. The master's throw starts it on every
/// screen; the clip's release, his death or his freezing puts it out.
class GrowingBall : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<HealthStateController> healthController;
    Ref<FreezeController> freezeController;
    Ref<EnemyThrowingController> orcThrowingAxeController;
    Ref<OrcAxeAnimationEvents> orcThrowingAxeAnimationEvents;
    Ref<OrcAxeAnimationEvents> mobileOrcThrowingAxeAnimationEvents;
    Ref<SceneObject> ballToGrow;
    Ref<SceneObject> mobileBallToGrow;
    float ballTargetSize = 0.5f;
    float animationDuration = 0.5f; ///< Seconds.
    Ramp<float> animation{{0, 0}, {1, 1}};
    Ref<AudioSource> castAudio;
    AudioClipRef castClip;
    AudioClipRef releaseClip;

    /// The hand ball of the running asset tier.
    Ref<SceneObject> BallToGrow() const;
    Ref<OrcAxeAnimationEvents> OrcThrowingAxeAnimationEvents() const;
    bool IsGrowing() const { return growing.IsRunning(); }

    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<GrowingBall>& calls);

private:
    void Enabled() override;

    void StartGrowingBallRPC();
    Routine Grow();
    void HideBall();
    void PutOut();

    float timer = 0;
    RoutineHandle growing;
};

} // namespace Halvesk
