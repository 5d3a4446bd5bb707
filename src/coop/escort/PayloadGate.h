#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Carried by the cart: only a collider on an object with it opens a gate.
class PayloadGateTrigger : public Component {};

/// The end of a stage on the road. It opens, on every client, when the cart passes.
class PayloadGate : public Component {
public:
    Event<> OnGateOpened;
    /// For every gate.
    static inline Event<> OnAnyGateOpened;

    bool IsOpen() const { return isOpen; }

private:
    void TriggerEntered(Collider& other) override;

    bool isOpen = false;
};

} // namespace Halvesk
