#include "foundation/match/OwnerChanger.h"

namespace Halvesk {

void OwnerChanger::Enabled() {
    WhileEnabled(Network::OnPlayerLeftRoom, &OwnerChanger::GiveToMasterIfOwnerless);
    GiveToMasterIfOwnerless();
}

void OwnerChanger::GiveToMasterIfOwnerless() {
    // Only the master is entitled to transfer what is nobody's.
    if (Network::InRoom() && Network::IsMaster() && !View()->HasOwner()) {
        View()->TransferOwnership(Network::Master());
    }
}

} // namespace Halvesk
