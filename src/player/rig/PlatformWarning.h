#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class FloatingTextController;

/// A trigger beyond a platform's edge, which sends back a local player whose head enters it.
class PlatformWarning : public Component {
public:
    static inline Event<> OnLocalPlayerEnter;
    static inline Event<> OnLocalPlayerExit;

    /// Found in the scene when it is not set.
    Ref<FloatingTextController> floatingText;

    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
};

} // namespace Halvesk
