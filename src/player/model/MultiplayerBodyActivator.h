#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class PlayerModelFadingController;

/// On the local player: hides its own body, and fades out the players who stand in its face.
class MultiplayerBodyActivator : public NetworkedComponent {
public:
    Ref<PlayerModelFadingController> playerModelFadingController;
    float distanceSqr = 2;

private:
    void Enabled() override;
    void Update() override;
};

} // namespace Halvesk
