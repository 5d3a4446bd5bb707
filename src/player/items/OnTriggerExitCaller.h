#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace Halvesk {

/// Physics reports no exit when a collider is switched off or its object deactivated. This does, for those who asked.
class OnTriggerExitCaller : public Component {
public:
    using ExitHandler = std::function<void(Collider&)>;

    static void NotifyTriggerEnter(Collider& collider, SceneObject& caller, ExitHandler onTriggerExit);
    static void NotifyTriggerExit(Collider& collider, const SceneObject& caller);
    void CallCallbacks();

private:
    struct Waiter {
        Ref<SceneObject> caller;
        ExitHandler onTriggerExit;
    };

    static Ref<OnTriggerExitCaller> WatcherOf(const Collider& collider);

    void Update() override;
    void Disabled() override;

    Ref<Collider> myCollider;
    bool ignoreNotifyTriggerExit = false;
    std::vector<Waiter> waitingTriggersForExit;
};

} // namespace Halvesk
