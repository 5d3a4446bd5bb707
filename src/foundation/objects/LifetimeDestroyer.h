#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Has the master destroy its networked object at a certain age. Every client counts, so a new master carries on.
class LifetimeDestroyer : public Component, public IResetable {
public:
    float timeToDestroy = 10;

    void ResetElement() override { currentLifeTime = 0; }

private:
    void Update() override;

    float currentLifeTime = 0;
};

} // namespace Halvesk
