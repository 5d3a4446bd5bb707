#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class ArrowFlyController;

/// On a collider's object: takes the place of an arrow's standard stop.
class ArrowHitCustomBehaviour : public Component {
public:
    virtual void ReactOnArrowHit(ArrowFlyController& arrow) = 0;
    /// An arrow that passes is neither attached to the object nor recorded as stuck in it.
    virtual bool LetsPass(const ArrowFlyController&) const { return false; }
};

/// Catches the arrow only after this frame's animation, so that it sticks where the object is seen.
class ArrowHitOnLateUpdateAttacher : public ArrowHitCustomBehaviour {
public:
    void ReactOnArrowHit(ArrowFlyController& arrow) override;

private:
    void LateUpdate() override;

    bool attachOnLateUpdate = false;
    Ref<ArrowFlyController> arrowFlyController;
};

/// On a player's head, which stops every arrow but the player's own.
class ArrowHitOwnHead : public ArrowHitCustomBehaviour {
public:
    void ReactOnArrowHit(ArrowFlyController& arrow) override;
    bool LetsPass(const ArrowFlyController& arrow) const override;
};

} // namespace Halvesk
