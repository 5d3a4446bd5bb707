#pragma once

#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;

/// Swaps a set of meshes between their own materials and one atlas material, to compare how a scene looks and draws
/// with each. It is run by hand while material sets are tried out; the game never calls it.
class MaterialsManager : public Component {
public:
    std::vector<SharedMaterial> defaultMaterials;
    int numberOfMeshes = 0;
    bool isDefaultMaterialAssigned = false;
    std::vector<Ref<MeshRenderer>> meshes;
    SharedMaterial atlasMaterial;

    /// Remembers the first material of every mesh, unless as many are remembered already.
    void AssignDefaultMaterials();
    void SetDefaultMaterial();
    void SetAtlasMaterial();
};

/// Runs the same swap on several managers, in order.
class MaterialsManagerController : public Component {
public:
    std::vector<Ref<MaterialsManager>> materialsManagerItems;

    void TestDefaultMaterials();
    void TestAtlasMaterials();
};

} // namespace Halvesk
