/*
 * Adds up frame time on every client, but lets only the master remove the object, through the
 * network, once timeToDestroy is reached.
 */
#include "foundation/objects/LifetimeDestroyer.h"

#include "platform/network/Network.h"

namespace Halvesk {

void LifetimeDestroyer::Update() {
    currentLifeTime += Time::Delta();
    if (currentLifeTime >= timeToDestroy && Network::IsMaster()) {
        Network::Destroy(Object());
    }
}

} // namespace Halvesk
