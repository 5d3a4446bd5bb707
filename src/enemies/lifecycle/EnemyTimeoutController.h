#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Removes an enemy that has outlived its map's limit, so that a stuck one cannot hold up the match. A scene that is
/// not in the catalogue of maps has no limit.
class EnemyTimeoutController : public Component, public IResetable {
public:
    // Set by the template.
    float additionalTimeToDestroy = 0;

    void ResetElement() override { currentTime = 0; }

private:
    void Enabled() override;
    void Update() override;

    float timeToDestroy = Infinity;
    float currentTime = 0;
};

} // namespace Halvesk
