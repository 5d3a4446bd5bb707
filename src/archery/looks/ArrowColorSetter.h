#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class MeshRenderer;

/// Gives an arrow the material of its owner's colour. On the mobile tier all arrows look alike.
class ArrowColorSetter : public NetworkedComponent, public IResetable {
public:
    Ref<MeshRenderer> arrowMeshRenderer;

    void ResetElement() override { isColorSet = false; }

private:
    void Enabled() override;

    Routine TakeOwnersColor();

    bool isColorSet = false;
};

} // namespace Halvesk
