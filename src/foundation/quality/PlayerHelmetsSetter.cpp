/*
 * Pairs helmets and materials by index, so the renderer at index 2 takes the material at index 2
 * of the running tier's list. The menu variant makes the same call on each of its setters.
 */
#include "foundation/quality/PlayerHelmetsSetter.h"

#include "foundation/game/Quality.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void PlayerHelmetsSetter::SetReferences() {
    const std::vector<SharedMaterial>& materials = ForQuality(helmetsMaterialsScriptableObject.HelmetsMaterialsPC,
                                                              helmetsMaterialsScriptableObject.HelmetsMaterialsMobile);
    for (std::size_t index = 0; index < helmetsRenderers.size(); ++index) {
        // Throws std::out_of_range if the list has fewer materials than there are renderers;
        // surplus materials are ignored.
        helmetsRenderers[index]->SetMaterial(MakeMaterial(*materials.at(index)));
    }
}

void HelmetsSetterInMenu::Start() {
    for (const Ref<PlayerHelmetsSetter>& setter : helmetsSetters) {
        setter->SetReferences();
    }
}

} // namespace Halvesk
