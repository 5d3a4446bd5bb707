#pragma once

#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class MeshRenderer;

/// Gives the bow the material and size of the asset tier. The hand hangs on the bow, and is scaled the other way.
class BowToPlatformAdjuster : public Component {
public:
    static constexpr float BowScalePC = 0.04747f;
    static constexpr float BowScaleMobile = 0.04034954f;
    static constexpr float HandScalePC = 2.244f;
    static constexpr float HandScaleMobile = 2.58f;

    // Set by the template.
    Ref<SceneObject> bowHandModel;
    Ref<SceneObject> bowParentTransform;
    Ref<MeshRenderer> bowMeshRenderer;
    SharedMaterial bowMaterialMobile;
    SharedMaterial bowMaterialPC;

    void SetReferences();
};

} // namespace Halvesk
