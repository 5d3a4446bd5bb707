#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// A networked part of a shared machine whose ownership follows the player who works it.
class OwnershipChanger : public NetworkedComponent {
public:
    /// Hands this part's view to the local player.
    void SetOwnership();
};

} // namespace Halvesk
