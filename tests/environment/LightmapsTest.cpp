/*
 * Checks that a map's baked light reaches a still mesh on the tier that bakes, and that other
 * tiers keep the lightmaps the scene already has. The fixture builds one wall in two halves, of
 * which only the left has lightmap coordinates, so one picture compares both kinds of light. The
 * switcher reads the map and the tier when it is spawned, so tests set these first. The current
 * map and the list of lightmaps are global state.
 */
#include "backends/opengl/OffscreenRenderer.h"
#include "content/models/MeshBuilder.h"
#include "content/models/SpritePainter.h"
#include "environment/rendering/LightMapSwitcher.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/game/ProjectSettings.h"
#include "foundation/maps/Maps.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

/// A test scene: a white wall before a camera, whose left half is a still mesh that takes its light from the map's one
/// baked texture, a plain red, and whose right half is lit by the sun and the sky.
class LightmapsTest : public SceneTest {
protected:
    LightmapsTest() {
        baked = PaintSprite([](SpritePainter& paint) { paint.Box({}, {2, 2}, Color{0.9f, 0.1f, 0.1f}); }, 8);
        Map& map = maps.Maplist.emplace_back();
        map.MapName = MapNames::ElvenTown;
        // Only the PC data names a baked texture; the mobile data keeps its defaults.
        map.qualitySettingsDataPC = {.bakedGlobalIllumination = true, .lightmapColors = {baked}};
        GameInfoCore::MapInfo = &map;
        settings.GameQuality = Quality::PC;

        const SharedMesh wall = BuildMesh([](const MeshBuilder& mesh) { mesh.Quad({}, {10, 10}, Colors::White); });
        // A copy of the mesh, because the right half uses the original, which must stay without
        // the second coordinates.
        auto stillWall = std::make_shared<Mesh>(*wall);
        for (const MeshVertex& vertex : stillWall->vertices) {
            // The ordinary coordinates serve for the lightmap too, which spreads the baked texture
            // once over the wall.
            stillWall->lightmapUvs.push_back(vertex.uv);
        }
        still = NewObject("Still", {-5, 0, 10}).Add<MeshRenderer>(stillWall);
        // Picks the first entry of the scene's lightmaps, which exists only once a switcher has
        // filled the list.
        still->lightmapIndex = 0;
        NewObject("Lit", {5, 0, 10}).Add<MeshRenderer>(wall);
        NewObject("Head").Add<Camera>().background = Colors::Black;
    }
    // The pointer leads into this fixture's own list of maps, so it must not outlive the fixture.
    ~LightmapsTest() override { GameInfoCore::MapInfo = nullptr; }

    void AddSwitcher() {
        Spawn([this](SceneObject& root) {
            auto& switcher = root.Add<LightMapSwitcher>();
            switcher.maps = &maps;
            switcher.projectSettings = &settings;
        });
    }

    // Reads the middle row. In a picture 320 wide, a share of 0.25 is column 80 in the left half
    // and 0.75 is column 240 in the right.
    static PackedColor At(const Bitmap& picture, float shareAcross) {
        return picture.pixels[static_cast<std::size_t>(picture.height / 2) * picture.width +
                              static_cast<std::size_t>(shareAcross * static_cast<float>(picture.width))];
    }

    Maps maps;
    ProjectSettingsCore settings;
    Sprite baked;
    Ref<MeshRenderer> still;
};

TEST_F(LightmapsTest, AStillMeshTakesItsLightFromTheMapsBakedTextureOnItsTier) {
    OffscreenRenderer renderer(320, 180);
    const PackedColor before = At(renderer.Render(), 0.25f);
    // Green tells the two lights apart: a white wall in the sun has much of it, the red baked
    // light hardly any.
    EXPECT_GT(before.g, 150) << "lit by the sun until there is a lightmap: " << int(before.r) << " " << int(before.g);

    AddSwitcher();
    ASSERT_EQ(LightmapSettings::lightmaps.size(), 1u);
    EXPECT_EQ(LightmapSettings::lightmaps[0].lightmapColor, baked);
    const Bitmap picture = renderer.Render();
    const PackedColor left = At(picture, 0.25f);
    const PackedColor right = At(picture, 0.75f);
    EXPECT_GT(left.r, 150);
    EXPECT_LT(left.g, 110) << "red, as the baked light is";
    EXPECT_GT(right.g, 150) << "a mesh without the second coordinates keeps the sun's light";
}

TEST_F(LightmapsTest, AMapLitInRealTimeOnTheTierLeavesTheScenesLightmapsAlone) {
    // A lightmap from before, different from the map's, so that both clearing and replacing the
    // list would be noticed.
    const LightmapData earlier{PaintSprite([](SpritePainter& paint) { paint.Disc({}, 1, Colors::White); }, 8)};
    LightmapSettings::lightmaps = {earlier};
    settings.GameQuality = Quality::Mobile;
    AddSwitcher();
    ASSERT_EQ(LightmapSettings::lightmaps.size(), 1u);
    EXPECT_EQ(LightmapSettings::lightmaps[0].lightmapColor, earlier.lightmapColor);

    // The designer's variant, by a scene's name: that map bakes on the PC tier.
    settings.GameQuality = Quality::PC;
    // With no current map, only the name passed below can lead to the baked texture.
    GameInfoCore::MapInfo = nullptr;
    auto& switcher = *Scenes::Find<LightMapSwitcher>();
    switcher.SetMapLightmapsInEditor("ElvenTown");
    EXPECT_EQ(LightmapSettings::lightmaps[0].lightmapColor, baked);
}

} // namespace
} // namespace Halvesk
