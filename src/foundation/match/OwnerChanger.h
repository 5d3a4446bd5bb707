#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// Gives its object to the master whenever it has no owner, so that somebody always writes its state.
class OwnerChanger : public NetworkedComponent {
    void Enabled() override;
    void GiveToMasterIfOwnerless();
};

} // namespace Halvesk
