#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class HealthStateController;

/// The base of the ways in which a flyer drops out of the sky when its health is gone.
class FallController : public Component {
public:
    // Set by the template.
    Ref<HealthStateController> healthStateController;

    bool IsFalling = false;

    virtual void StartFalling() = 0;
    virtual void StopFalling() = 0;

protected:
    void Enabled() override;

private:
    void FallIfDead(float health);
};

} // namespace Halvesk
