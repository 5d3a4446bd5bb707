#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class PlayerDeathController;

/// Streams the dead flag, so that a player's copies turn into ghosts and back.
class PlayerDeathControllerNetwork : public NetworkedComponent, public IResetable {
public:
    void SetReferences(Ref<PlayerDeathController> controller) { playerDeathController = controller; }
    void ResetElement() override;

private:
    void Exchange(Stream& stream) override;

    Ref<PlayerDeathController> playerDeathController;
};

} // namespace Halvesk
