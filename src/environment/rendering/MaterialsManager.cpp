/*
 * Records the material of each mesh by index, and later puts either those or the one atlas
 * material on the meshes. AssignDefaultMaterials belongs before SetAtlasMaterial: it sets
 * numberOfMeshes, which bounds both swaps, and once the atlas is on, it would record the atlas as
 * the default.
 */
#include "environment/rendering/MaterialsManager.h"

#include "platform/rendering/MeshRenderer.h"

#include <algorithm>

namespace Halvesk {

void MaterialsManager::AssignDefaultMaterials() {
    numberOfMeshes = static_cast<int>(meshes.size());
    // Only the counts are compared: with 3 meshes and 3 recorded materials the list stays, even if
    // one mesh has been exchanged for another.
    if (std::ssize(defaultMaterials) == numberOfMeshes) {
        isDefaultMaterialAssigned = true;
        return;
    }
    defaultMaterials.clear();
    for (const Ref<MeshRenderer>& mesh : meshes) {
        defaultMaterials.push_back(mesh->GetMaterial());
    }
}

void MaterialsManager::SetDefaultMaterial() {
    // Never past either list, whichever is shorter after a change by hand.
    const int count =
        std::min({numberOfMeshes, static_cast<int>(meshes.size()), static_cast<int>(defaultMaterials.size())});
    for (int i = 0; i < count; ++i) {
        meshes[i]->SetMaterial(defaultMaterials[i]);
    }
}

void MaterialsManager::SetAtlasMaterial() {
    const int count = std::min(numberOfMeshes, static_cast<int>(meshes.size()));
    for (int i = 0; i < count; ++i) {
        meshes[i]->SetMaterial(atlasMaterial);
    }
}

void MaterialsManagerController::TestDefaultMaterials() {
    for (const Ref<MaterialsManager>& manager : materialsManagerItems) {
        manager->SetDefaultMaterial();
    }
}

void MaterialsManagerController::TestAtlasMaterials() {
    for (const Ref<MaterialsManager>& manager : materialsManagerItems) {
        manager->SetAtlasMaterial();
    }
}

} // namespace Halvesk
