#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// What others need to know of an arrow: where its head is and whose it is.
class ProjectileElementsHolder : public NetworkedComponent {
public:
    Ref<SceneObject> projectileHeadTransform;
    /// The view of the shooter's player object.
    int playerPhotonViewId = 0;

private:
    void Exchange(Stream& stream) override { stream.Value(playerPhotonViewId); }
};

} // namespace Halvesk
