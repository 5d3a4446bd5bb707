#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class AttackController;
class GroundEnemyAnimatorController;
class OrcCaptainController;

/// Beside an animator: at the cues near the end of a clip, picks what the enemy does next.
class AnimationsPicker : public Component {
public:
    // Set by the template.
    float chanceToPlayProvokeAnim = 0.5f;
    Ref<GroundEnemyAnimatorController> animatorController;
    Ref<AttackController> attackController;

    void DrawCaptainAnim();
    void DrawAttackAnim();
    void OnCelebrationFinishedAnimationEvent();

private:
    void Awake() override;

    Ref<OrcCaptainController> orcCaptainController;
};

} // namespace Halvesk
