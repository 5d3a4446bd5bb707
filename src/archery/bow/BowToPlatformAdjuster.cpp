/*
 * Picks material, hand scale and bow scale by asset tier, keeping the bow's handedness.
 */
#include "archery/bow/BowToPlatformAdjuster.h"

#include "foundation/game/Quality.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void BowToPlatformAdjuster::SetReferences() {
    bowMeshRenderer->SetMaterial(ForQuality(bowMaterialPC, bowMaterialMobile));
    bowHandModel->SetLocalScale(ForQuality(HandScalePC, HandScaleMobile));

    const Vector3 scale = bowParentTransform->LocalScale();
    // Keeps only the signs of the old scale, so a bow mirrored in X stays mirrored: on PC its X
    // scale becomes -0.04747.
    const Vector3 mirror{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
    bowParentTransform->SetLocalScale(mirror * ForQuality(BowScalePC, BowScaleMobile));
}

} // namespace Halvesk
