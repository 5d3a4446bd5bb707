#include "foundation/match/OwnerChanger.h"

namespace Halvesk {

void OwnerChanger::Enabled() {
    WhileEnabled(Network::OnPlayerLeftRoom, &OwnerChanger::GiveToMasterIfOwnerless);
    GiveToMasterIfOwnerless();
}

void OwnerChanger::GiveToMasterIfOwnerless() {
    const bool isOwnerless = !Owner() || Owner()->HasLeft();
    // Only the master is entitled to transfer what is nobody's.
    if (isOwnerless && Network::InRoom() && Network::IsMaster()) {
        View()->TransferOwnership(Network::Master());
    }
}

} // namespace Halvesk
