#pragma once

#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"
#include "progression/equipment/EquipmentItemKey.h"

#include <vector>

namespace Halvesk {

/// The look of one bow. The looks of a hand share its plain bow, and differ by material and by parts of their own.
class BowModelInfo : public Component {
public:
    EquipmentItemKey equipmentItemKey = DefaultBow;
    /// The plain bow. It is shown with every look, and given the look's material.
    Ref<SceneObject> Bow;
    SharedMaterial BowMaterial;
    /// Shown with this look, and given its material.
    std::vector<Ref<SceneObject>> BowParts;
    /// Shown with this look as they are.
    std::vector<Ref<SceneObject>> BowAdditionalElements;
    /// The parts take the place of the plain bow's mesh.
    bool hideDefaultModel = false;

    void ShowModel();
    void HideModel() { SetObjectsActive(false); }
    void SetDefaultBowVisibility(bool visible);

private:
    void SetObjectsActive(bool active);
};

} // namespace Halvesk
