#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;
struct PlayerColorSettings;

/// Dyes the gloves of the main menu in the target platform's colours.
class PlayerMenuReferenceSetter : public Component {
public:
    std::vector<Ref<MeshRenderer>> gauntletRenderers;
    const PlayerColorSettings* playerColorSetterMobile = nullptr;
    const PlayerColorSettings* playerColorSetterPC = nullptr;

private:
    void Awake() override;
};

} // namespace Halvesk
