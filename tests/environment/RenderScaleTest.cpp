#include "platform/rendering/RenderScale.h"
#include "backends/opengl/OffscreenRenderer.h"
#include "content/models/MeshBuilder.h"
#include "environment/rendering/RenderTextureChanger.h"
#include "platform/rendering/Camera.h"
#include "support/SceneTest.h"

#include <array>
#include <optional>

namespace Halvesk {
namespace {

class RenderScaleTest : public SceneTest {
protected:
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    /// A camera before a wall of forty narrow columns, each of its own colour, that fills the view from side to side.
    void SetUp() override {
        SceneTest::SetUp();
        camera = NewObject("Head").Add<Camera>();
        camera->background = Color{0, 0, 1};
        static const SharedMesh column = BuildMesh([](const MeshBuilder& mesh) { mesh.Box({}, {1, 60, 1}, Paint()); });
        for (int i = 0; i < 40; ++i) {
            const float share = static_cast<float>(i) / 40;
            NewObject("Column", {-40 + 2.0f * static_cast<float>(i), 0, 30})
                .Add<MeshRenderer>(column, MakeMaterial({.color = {share, 0.5f, 1 - share}, .shading = Shading::Unlit}))
                .Object()
                .SetLocalScale({2, 1, 1});
        }
    }

    /// How often the colour changes along the middle row, from left to right.
    static int ChangesAcross(const Bitmap& picture) {
        int changes = 0;
        const PackedColor* row = &picture.pixels[static_cast<std::size_t>(Height / 2) * Width];
        for (int x = 1; x < Width; ++x) {
            const PackedColor& left = row[x - 1];
            changes += left.r != row[x].r || left.g != row[x].g || left.b != row[x].b;
        }
        return changes;
    }

    static bool SameColour(const PackedColor& a, const PackedColor& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }

    Ref<Camera> camera;
};

TEST_F(RenderScaleTest, TheLowResolutionSwitchDrawsTheWholeViewInCoarseBlocksAndTheNextCallRestoresIt) {
    OffscreenRenderer renderer(Width, Height);
    const Bitmap full = renderer.Render();
    ASSERT_GE(ChangesAcross(full), 39) << "every column shows at full resolution";

    RenderTextureChanger::ChangeRenderScale();
    EXPECT_TRUE(RenderTextureChanger::isTextureChanged);
    EXPECT_EQ(RenderScale::Current(), RenderScale::Least);
    EXPECT_EQ(Camera::Main(), camera) << "the view is taken up again by the same camera";
    EXPECT_TRUE(camera->IsEnabled());

    // A hundredth of 1280 by 720 is 13 by 8 pixels, each stretched over a block of the window.
    const Bitmap coarse = renderer.Render();
    EXPECT_LE(ChangesAcross(coarse), 12);
    EXPECT_GE(ChangesAcross(coarse), 6) << "the blocks still show the columns' colours";
    // Each pixel shows the small picture's pixel under its centre, so every block is of one colour.
    std::array<std::optional<PackedColor>, 13 * 8> blocks;
    int mismatches = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const int column = static_cast<int>((static_cast<float>(x) + 0.5f) * 13 / Width);
            const int row = static_cast<int>((static_cast<float>(y) + 0.5f) * 8 / Height);
            std::optional<PackedColor>& block = blocks[static_cast<std::size_t>(row * 13 + column)];
            const PackedColor& pixel = coarse.pixels[static_cast<std::size_t>(y) * Width + x];
            if (!block) {
                block = pixel;
            }
            mismatches += !SameColour(*block, pixel);
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Drawn over the whole target, not its corner alone: the far corner no longer holds the full picture's pixel.
    const std::size_t farCorner = static_cast<std::size_t>(Height - 1) * Width + Width - 1;
    const std::size_t blockStart = static_cast<std::size_t>(Height - 1) * Width + Width - 80;
    EXPECT_TRUE(SameColour(coarse.pixels[farCorner], coarse.pixels[blockStart]));

    RenderTextureChanger::ChangeRenderScale();
    EXPECT_FALSE(RenderTextureChanger::isTextureChanged);
    EXPECT_EQ(RenderScale::Current(), RenderScale::Full);
    const Bitmap again = renderer.Render();
    EXPECT_EQ(ChangesAcross(again), ChangesAcross(full));
    EXPECT_TRUE(std::ranges::equal(again.pixels, full.pixels, SameColour)) << "two calls come back to the full picture";
}

} // namespace
} // namespace Halvesk
