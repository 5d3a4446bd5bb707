/*
 * Swaps two meshes to a shared atlas material and back through the controller, and checks that the
 * manager holds on to the materials it remembered first.
 */
#include "environment/rendering/MaterialsManager.h"
#include "platform/rendering/MeshRenderer.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using MaterialsManagerTest = SceneTest;

TEST_F(MaterialsManagerTest, MeshesSwapBetweenTheirOwnMaterialsAndTheAtlasAndBack) {
    // Two different materials, so that a mesh given back the other's would be noticed.
    const std::vector<SharedMaterial> own{MakeMaterial({.color = Colors::White}), MakeMaterial({.glow = 1})};
    auto& controller = NewObject("Materials").Add<MaterialsManagerController>();
    auto& manager = NewObject("Set").Add<MaterialsManager>();
    for (const SharedMaterial& material : own) {
        manager.meshes.emplace_back(NewObject("Mesh").Add<MeshRenderer>(std::make_shared<Mesh>(), material));
    }
    manager.atlasMaterial = MakeMaterial({.iceAmount = 1});
    controller.materialsManagerItems = {manager};

    // Called while the meshes still wear their own materials, which is what gets remembered.
    manager.AssignDefaultMaterials();
    EXPECT_EQ(manager.numberOfMeshes, 2);
    EXPECT_EQ(manager.defaultMaterials, own);
    EXPECT_FALSE(manager.isDefaultMaterialAssigned);
    controller.TestAtlasMaterials();
    for (const Ref<MeshRenderer>& mesh : manager.meshes) {
        EXPECT_EQ(mesh->GetMaterial(), manager.atlasMaterial);
    }
    // Now both meshes wear the atlas. Remembering again would lose the originals, but two are
    // already held for two meshes, so the list stays as it is.
    manager.AssignDefaultMaterials();
    EXPECT_TRUE(manager.isDefaultMaterialAssigned) << "as many are remembered: the atlas is not taken for them";
    controller.TestDefaultMaterials();
    EXPECT_EQ(manager.meshes[0]->GetMaterial(), own[0]);
    EXPECT_EQ(manager.meshes[1]->GetMaterial(), own[1]);
}

} // namespace
} // namespace Halvesk
