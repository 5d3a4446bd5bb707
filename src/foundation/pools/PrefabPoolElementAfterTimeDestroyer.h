#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Returns its object to the local pool a while after each activation.
class PrefabPoolElementAfterTimeDestroyer : public Component {
public:
    float secondsToDestroy = 0;

private:
    void Enabled() override { StartRoutine(ReturnAfterTime()); }
    Routine ReturnAfterTime();
};

} // namespace Halvesk
