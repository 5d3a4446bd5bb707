#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class RouteController;

/// Has the master remove an enemy at the end of its route, or the next master if that one leaves first.
class OnRouteFinishedEnemyDestroyer : public Component, public IResetable {
public:
    // Set by the template.
    Ref<RouteController> routeController;

    void ResetElement() override { wasDestroyed = false; }

private:
    void Enabled() override;

    void DestroyEnemy();
    void RemoveIfDue();

    bool wasDestroyed = false;
};

} // namespace Halvesk
