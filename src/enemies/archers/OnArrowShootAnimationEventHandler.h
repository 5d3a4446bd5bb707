#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Beside an archer's animator: announces the four moments of the shooting clip, on every client.
class OnArrowShootAnimationEventHandler : public Component {
public:
    Event<> OnDrawArrow;
    Event<> OnArrowAttachToString;
    Event<> OnArrowShoot;
    Event<> OnShootingFinished;

    void DrawArrow() { OnDrawArrow(); }
    void AimToTarget() { OnArrowAttachToString(); }
    void ShootArrow() { OnArrowShoot(); }
    void FinishShooting() { OnShootingFinished(); }
};

} // namespace Halvesk
