/*
 * Takes the view for the local player, also when nobody owns it.
 */
#include "coop/siege/OwnershipChanger.h"

namespace Halvesk {

void OwnershipChanger::SetOwnership() {
    if (!IsMine() || !View()->HasOwner()) {
        View()->TransferOwnership(Network::LocalPlayer());
    }
}

} // namespace Halvesk
