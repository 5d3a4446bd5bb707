/*
 * Switches its object off at start if the network is offline.
 */
#include "progression/equipment/HelmetActivator.h"

#include "platform/network/Network.h"

namespace Halvesk {

void HelmetActivator::Start() {
    if (Network::IsOffline()) {
        Object().SetActive(false);
    }
}

} // namespace Halvesk
