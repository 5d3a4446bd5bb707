#pragma once

#include "foundation/quality/ISettable.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;

/// One material for each helmet, on each tier.
struct ScriptableObjectPlayerHelmets {
    std::vector<SharedMaterial> HelmetsMaterialsPC;
    std::vector<SharedMaterial> HelmetsMaterialsMobile;
};

/// Gives every helmet the material of the running tier.
class PlayerHelmetsSetter : public Component, public ISettable {
public:
    ScriptableObjectPlayerHelmets helmetsMaterialsScriptableObject;
    std::vector<Ref<MeshRenderer>> helmetsRenderers;

    void SetReferences() override;
};

/// Has the main menu's helmets take their materials when its object starts.
class HelmetsSetterInMenu : public Component {
public:
    std::vector<Ref<PlayerHelmetsSetter>> helmetsSetters;

private:
    void Start() override;
};

} // namespace Halvesk
