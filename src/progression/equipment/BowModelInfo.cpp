/*
 * Shows or hides one look of a bow: the plain bow and the look's parts take its material, then all
 * its objects are switched together.
 */
#include "progression/equipment/BowModelInfo.h"

#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void BowModelInfo::ShowModel() {
    if (const Ref<MeshRenderer> plainBow = Bow->Get<MeshRenderer>()) {
        plainBow->SetMaterial(BowMaterial);
    }
    for (const Ref<SceneObject>& part : BowParts) {
        // Parts can still be hidden here, as they are activated only after the materials are set.
        for (const Ref<MeshRenderer>& renderer : part->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            renderer->SetMaterial(BowMaterial);
        }
    }
    SetObjectsActive(true);
    // Set on each show, because the plain bow is shared and the look before may have turned its
    // mesh off.
    SetDefaultBowVisibility(!hideDefaultModel);
}

void BowModelInfo::SetDefaultBowVisibility(bool visible) {
    if (const Ref<MeshRenderer> plainBow = Bow->Get<MeshRenderer>()) {
        plainBow->SetEnabled(visible);
    }
}

void BowModelInfo::SetObjectsActive(bool active) {
    for (const auto* objects : {&BowParts, &BowAdditionalElements}) {
        for (const Ref<SceneObject>& object : *objects) {
            object->SetActive(active);
        }
    }
    Bow->SetActive(active);
}

} // namespace Halvesk
