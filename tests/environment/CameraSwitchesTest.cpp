/*
 * Renders a pool of water off screen and counts the pixels that change over a second of game time,
 * to show that a component on the camera can still the ripples for its own view. The same count is
 * taken without the component, with it, and after its removal. The shader switch is global, so it
 * must be on only while that camera draws.
 */
#include "environment/rendering/CameraSwitches.h"
#include "backends/opengl/OffscreenRenderer.h"
#include "content/models/MeshBuilder.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ShaderKeywords.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

/// A camera looking down at a pool of water that fills its view.
class CameraSwitchesTest : public SceneTest {
protected:
    static constexpr int Width = 320;
    static constexpr int Height = 180;

    CameraSwitchesTest() {
        static const SharedMesh pool = BuildMesh([](const MeshBuilder& water) {
            // The quad is turned by 90 degrees to lie flat, and is large enough to leave no edge
            // in the view.
            water.At({}, Euler(90, 0, 0)).Quad({}, {200, 200}, Palette::Water);
        });
        NewObject("Pool").Add<MeshRenderer>(pool,
                                            MakeMaterial({.shading = Shading::Water, .blending = Blending::Alpha}));
        SceneObject& head = NewObject("Head", {0, 6, 0});
        head.SetRotation(Euler(60, 0, 0));
        camera = head.Add<Camera>();
    }

    /// How much two pictures taken a second of game time apart differ.
    int ChangedPixelsOverASecond(OffscreenRenderer& renderer) {
        const Bitmap before = renderer.Render();
        Step(1);
        const Bitmap after = renderer.Render();
        int changed = 0;
        for (std::size_t i = 0; i < before.pixels.size(); ++i) {
            const PackedColor& a = before.pixels[i];
            const PackedColor& b = after.pixels[i];
            // A pixel counts once however many of its channels differ; alpha is ignored.
            changed += a.r != b.r || a.g != b.g || a.b != b.b;
        }
        return changed;
    }

    Ref<Camera> camera;
};

TEST_F(CameraSwitchesTest, ACameraThatSwitchesDistortionOffForItsViewSeesStillWaterAndLeavesTheSwitchOff) {
    OffscreenRenderer renderer(Width, Height);
    // At least a tenth of the picture, 320 * 180 / 10 = 5760 pixels, has to change. Without this
    // the stillness below would prove nothing.
    ASSERT_GT(ChangedPixelsOverASecond(renderer), Width * Height / 10) << "ripples move";

    camera->Object().Add<Halvesk::Test>();
    int views = 0;
    // Adds one only if the switch is already on before drawing. The count below renders twice, so
    // 2 means that it was on for both pictures.
    camera->OnPreRender.Add(camera, [&] { views += ShaderKeywords::IsEnabled(ShaderKeywords::DistortOff); });
    EXPECT_EQ(ChangedPixelsOverASecond(renderer), 0);
    EXPECT_EQ(views, 2) << "on as each view is drawn";
    EXPECT_FALSE(ShaderKeywords::IsEnabled(ShaderKeywords::DistortOff)) << "and off after it";

    camera->Object().Get<Halvesk::Test>()->Destroy();
    // The camera stays and only the component goes, so returning ripples show that it alone had
    // stilled them.
    StepFrames();
    EXPECT_GT(ChangedPixelsOverASecond(renderer), Width * Height / 10);
}

} // namespace
} // namespace Halvesk
