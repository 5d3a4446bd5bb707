#pragma once

#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"
#include "progression/equipment/EquipmentItemKey.h"

#include <vector>

namespace Halvesk {

/// The look of one bow. All looks share a bow's main objects, and differ by its material and by parts of their own.
class BowModelInfo : public Component {
public:
    /// One place where the bow is seen.
    struct Placement {
        Ref<SceneObject> Bow;
        Ref<SceneObject> BowHandle;
        /// Shown with this look, and given its material.
        std::vector<Ref<SceneObject>> BowParts;
        /// Shown with this look as they are.
        std::vector<Ref<SceneObject>> BowAdditionalElements;
    };

    EquipmentItemKey equipmentItemKey = DefaultBow;
    SharedMaterial BowMaterial;
    /// The bow that is shot with or displayed, and the one that is carried while a menu is open. Any object may be
    /// absent.
    Placement main;
    Placement menu;
    /// The look replaces the main objects' own meshes.
    bool hideDefaultModel = false;

    void ShowModel();
    void HideModel();
    void SetDefaultBowVisibility(bool visible);
};

} // namespace Halvesk
