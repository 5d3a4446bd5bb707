#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Animator;
class BezierArrowFollower;

/// An arrow that shows itself, runs along the road to show where the enemy will come, and hides again.
class MovingDirectionArrowController : public Component {
public:
    /// How long it takes to fade before it hides.
    static constexpr float HidingSeconds = 3;

    // Set by the scene.
    Ref<BezierArrowFollower> routeFollower;
    float speed = 70;
    Ref<SceneObject> arrowModel;
    /// With the flag "ShouldAppear".
    Ref<Animator> animator;

    /// Raised as an arrow reaches the end of its way, just before it deactivates itself.
    static inline Event<MovingDirectionArrowController&> OnEndReached;

    void Appear(bool shouldActivate);
    void Disappear(bool shouldDeactivate);

private:
    /// Listens to its follower from its first frame on, once the scene has set it.
    void Start() override;
    void FixedUpdate() override;
    void ReportReachedEnd();
    /// Once it has faded.
    void HideSelf();
    void DeactivateSelf();

    RoutineHandle hiding;
    RoutineHandle deactivating;
};

} // namespace Halvesk
