#include "environment/rendering/TerrainTextureController.h"
#include "platform/terrain/SplatTerrain.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

class TerrainTextureTest : public SceneTest {
protected:
    /// Each cell's weight of paint p is the cell's number, x + 10 z, plus p / 10, so that a weight tells which cell and
    /// paint were read.
    static SplatTerrain& AddTerrain(int width, int height, const Vector3& corner, const Vector3& size) {
        constexpr int Paints = 3;
        std::vector<float> weights;
        for (int z = 0; z < height; ++z) {
            for (int x = 0; x < width; ++x) {
                for (int paint = 0; paint < Paints; ++paint) {
                    weights.push_back(static_cast<float>(x + 10 * z) + static_cast<float>(paint) / 10);
                }
            }
        }
        auto& terrain = Spawn([](SceneObject&) {}).Add<SplatTerrain>();
        terrain.Object().SetPosition(corner);
        terrain.size = size;
        terrain.SetAlphamap(width, height, Paints, std::move(weights));
        return terrain;
    }
};

TEST_F(TerrainTextureTest, APointReadsItsNearestCellKeptWithinTheMapAndAnUnknownPaintWeighsNothing) {
    // Four cells along X over 100 units, two along Z over 50, from (10, 0, 20).
    AddTerrain(4, 2, {10, 0, 20}, {100, 5, 50});
    auto& controller = NewObject("Ground").Add<TerrainTextureController>();
    StepFrames();
    EXPECT_EQ(controller.alphamapSize.width, 4);
    EXPECT_THAT(controller.terrainPosition, IsNear({10, 0, 20}));

    struct Case {
        Vector3 position;
        int paint;
        float weight;
    };
    for (const auto& [position, paint, weight] : {
             Case{{10, 0, 20}, 0, 0},        // the corner
             Case{{22, 0, 20}, 1, 0.1f},     // under half a cell's width from it
             Case{{23, 0, 20}, 2, 1.2f},     // past half of it: the next cell
             Case{{60, 0, 45}, 0, 12},       // the middle, rounded up on both sides
             Case{{-500, 0, -500}, 1, 0.1f}, // before the map: its first cell, not one outside it
             Case{{109, 0, 69}, 0, 13},      // the far corner
             Case{{900, 0, 900}, 2, 13.2f},  // far beyond it: still its last cell
             Case{{60, 0, 45}, -1, 0},       // unknown paints
             Case{{60, 0, 45}, 3, 0},
         }) {
        EXPECT_FLOAT_EQ(controller.GetTerrainTextureWeight(position, paint), weight)
            << testing::PrintToString(position) << " paint " << paint;
    }
}

TEST_F(TerrainTextureTest, AFineMapIsReadNoFurtherThanIndex512AndNoTerrainWeighsNothing) {
    auto& without = NewObject("Before").Add<TerrainTextureController>();
    StepFrames();
    AddTerrain(600, 1, {}, {600, 1, 1});
    auto& with = NewObject("After").Add<TerrainTextureController>();
    StepFrames();
    EXPECT_EQ(without.GetTerrainTextureWeight({5, 0, 0}, 0), 0) << "there was no terrain when it started";
    EXPECT_FLOAT_EQ(with.GetTerrainTextureWeight({300, 0, 0}, 0), 300);
    EXPECT_FLOAT_EQ(with.GetTerrainTextureWeight({590, 0, 0}, 0), 512);
}

} // namespace
} // namespace Halvesk
