/*
 * Checks what is drawn, in two ways. Some tests build a DrawList straight from the scene and count
 * calls and instances, which shows batching, culling and the choice of meshes without a picture.
 * The others render into a bitmap of 100 by 100 pixels and compare single pixels with colours
 * worked out by hand. In the plain view a point lands 50 * x / z pixels to the right of the middle
 * and 50 * y / z above it, and the sampled pixels follow from that.
 */
#include "backends/opengl/OffscreenRenderer.h"
#include "content/models/MeshBuilder.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/GraphicsQuality.h"
#include "platform/rendering/LineRenderer.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "support/SceneTest.h"

#include <map>
#include <set>

namespace Halvesk {
namespace {

constexpr Color PureRed{1, 0, 0};
constexpr Color PureBlue{0, 0, 1};
constexpr Lens AgainstBlack{.background = Colors::Black};

class DrawingTest : public SceneTest {
protected:
    static constexpr int Side = 100;

    static MeshRenderer& AddCube(const Vector3& position, const Material& material = {}) {
        // Built on first use and shared by the cubes of later tests too.
        static const SharedMesh cube = BuildMesh([](const MeshBuilder& mesh) { mesh.Box({}, {2, 2, 2}, Paint()); });
        return NewObject("Cube", position).Add<MeshRenderer>(cube, MakeMaterial(material));
    }

    /// `x` runs to the right and `y` down.
    static Vector3 Pixel(const Bitmap& picture, int x = Side / 2, int y = Side / 2) {
        const PackedColor pixel = picture.pixels[y * Side + x];
        // The bytes are brought to a range of 0 to 1, so that they compare directly with colours.
        return Vector3{pixel.r, pixel.g, pixel.b} / 255;
    }
};

TEST_F(DrawingTest, ACrowdOfJointedFiguresIsOneCallAndItsShadowAnother) {
    const SharedMesh figure = BuildMesh([](const MeshBuilder& mesh) {
        mesh.Box({}, {1, 1, 1}, Paint());
        mesh.OnBone(1).Box({}, {1, 1, 1}, Paint());
    });
    for (int i = 0; i < 100; ++i) {
        // The first 70 stand ahead of the eye and the other 30 behind it.
        SceneObject& body = NewObject("Figure", {0, 0, i < 70 ? 20 : -20});
        MeshRenderer& renderer = body.Add<MeshRenderer>(figure);
        // The bones are matched by index, so the box built on bone 1 follows the arm.
        renderer.bones = {body, body.AddChild("Arm")};
        // Each figure gets a material of its own, set to fade though nothing is faded yet. They
        // must still count as solid and share one call.
        renderer.OwnMaterial().blending = Blending::Fade;
        // The amount rises with the index and so marks each figure, which lets the order of the
        // instances be checked below.
        renderer.Properties().iceAmount = static_cast<float>(i) / 100;
    }

    DrawList list;
    // The light comes from behind the eye and travels forwards, so the shadows of the 30 figures
    // behind fall into the view.
    auto& sunBehind = NewObject().Add<Atmosphere>(AtmosphereSettings{.toSun = {0, 0.2f, -1}});
    list.Build(std::array{Eye{}}, {});
    ASSERT_EQ(list.solidCalls.size(), 1u);
    ASSERT_EQ(list.shadowCalls.size(), 1u);
    EXPECT_EQ(list.solidCalls[0].count, 70u) << "those behind the eye are culled";
    EXPECT_EQ(list.shadowCalls[0].count, 100u) << "but still cast shadows";
    const auto instancesOf = [&list](const DrawCall& call) {
        return std::span(list.instances).subspan(call.first, call.count);
    };
    EXPECT_TRUE(std::ranges::is_sorted(instancesOf(list.solidCalls[0]), {}, &MeshInstance::iceAmount))
        << "a batch keeps the order in which its parts were drawn";

    // The old sun has to go first, so that the new one is the only one in the scene.
    sunBehind.Object().DestroyNow();
    // The sun is now ahead, and the shadows of those behind fall further back, out of sight.
    NewObject().Add<Atmosphere>(AtmosphereSettings{.toSun = {0, 0.2f, 1}});
    list.Build(std::array{Eye{}}, {});
    EXPECT_EQ(list.shadowCalls[0].count, 70u) << "unless those fall away from the view";

    // The second eye looks the opposite way and sees the 30 that the first one misses.
    list.Build(std::array{Eye{}, Eye{{{}, Euler(0, 180, 0)}}}, {});
    EXPECT_EQ(list.solidCalls[0].count, 100u) << "either eye will do";
}

TEST_F(DrawingTest, AStandaloneHeadsetDrawsFarFiguresInTheirPlainerMesh) {
    const SharedMesh fine = BuildMesh([](const MeshBuilder& mesh) { mesh.Sphere({}, 0.5f, Paint()); });
    const SharedMesh plain = BuildMesh([](const MeshBuilder& mesh) { mesh.Box({}, {1, 1, 1}, Paint()); });
    const auto addFigure = [&](float distance, const SharedMesh& plainer) {
        // The mesh that casts the shadow is also the one that takes the place of the fine mesh at
        // a distance.
        NewObject("Figure", {0, 0, distance}).Add<MeshRenderer>(fine).shadowMesh = plainer;
    };
    addFigure(5, plain);
    addFigure(GraphicsQuality::PlainFiguresBeyond + 5, plain);
    addFigure(GraphicsQuality::PlainFiguresBeyond + 10, nullptr);
    NewObject().Add<Atmosphere>(AtmosphereSettings{.toSun = {0, 1, -1}});
    const auto drawnCounts = [&](int level) {
        GraphicsQuality::level = level;
        DrawList list;
        list.Build(std::array{Eye{}}, {});
        std::map<const Mesh*, std::uint32_t> counts;
        for (const DrawCall& call : list.solidCalls) {
            // Several calls may draw the same mesh, so their counts are added up.
            counts[call.mesh->get()] += call.count;
        }
        std::uint32_t plainShadows = 0;
        for (const DrawCall& call : list.shadowCalls) {
            plainShadows += call.mesh->get() == plain.get() ? call.count : 0;
        }
        // Two of the three figures have a plainer mesh for their shadow, at whatever distance they
        // are.
        EXPECT_EQ(plainShadows, 2u) << "the shadows are cast as on every tier";
        // A mesh that was not drawn has no entry yet, and reading it gives 0.
        return std::pair{counts[fine.get()], counts[plain.get()]};
    };

    EXPECT_EQ(drawnCounts(GraphicsQuality::Desktop), std::pair(3u, 0u));
    for (const int level : {GraphicsQuality::Standalone, GraphicsQuality::Lowest}) {
        EXPECT_EQ(drawnCounts(level), std::pair(2u, 1u))
            << "the near figure, and the far one that has no plainer mesh, keep theirs at level " << level;
    }
}

TEST_F(DrawingTest, ThingsAppearWhereAndInTheColourTheyShould) {
    OffscreenRenderer renderer(Side, Side);
    const Color ochre{0.8f, 0.5f, 0.2f};
    AddCube({5, 5, 10}, {.color = ochre, .shading = Shading::Unlit});
    const Vector3 shown{ochre.r, ochre.g, ochre.b};

    const Bitmap centered = renderer.Render(Eye{}, AgainstBlack);
    // The cube's middle is at x / z = y / z = 0.5, which is 25 pixels right of the middle and 25
    // above it.
    EXPECT_THAT(Pixel(centered, 75, 25), IsNear(shown, 0.01f));
    EXPECT_THAT(Pixel(centered, 25, 25), IsNear({}));
    // This eye spans -0.1 to 1.9, so 0.5 lies at (0.5 + 0.1) / 2 = 0.3 of the width, at pixel 30.
    EXPECT_THAT(Pixel(renderer.Render(Eye{.left = -0.1f, .right = 1.9f}, AgainstBlack), 30, 25), IsNear(shown, 0.01f));
    // The mask leaves out only the lowest layer, which is the cube's, and the background shows in
    // its place.
    EXPECT_THAT(Pixel(renderer.Render(Eye{}, {.cullingMask = ~1u, .background = PureBlue}), 75, 25), IsNear({0, 0, 1}));
}

TEST_F(DrawingTest, TheQualityLevelDecidesHowFinelyEdgesAreSmoothed) {
    OffscreenRenderer renderer(Side, Side);
    // The turn makes the edges cross pixels at a slant, so that smoothing has something to mix.
    // Unlit, the cube itself has a single shade.
    AddCube({0, 0, 3}, {.shading = Shading::Unlit}).Object().Rotate({0, 0, 10});
    const auto shadesAt = [&](int level) {
        GraphicsQuality::level = level;
        std::set<int> shades;
        for (const PackedColor& pixel : renderer.Render(Eye{}, AgainstBlack).pixels) {
            shades.insert(pixel.r);
        }
        return shades.size();
    };
    EXPECT_GT(shadesAt(GraphicsQuality::Desktop), 2u);
    // Without smoothing a pixel is either background or cube, which makes exactly two shades.
    EXPECT_EQ(shadesAt(GraphicsQuality::Lowest), 2u);
}

TEST_F(DrawingTest, MirroredThingsAreLitAlikeAndShadowsFallAwayFromTheSun) {
    OffscreenRenderer renderer(Side, Side);
    NewObject().Add<Atmosphere>(AtmosphereSettings{.toSun = {1, 0, -1}});
    SceneObject& wall = AddCube({0, 0, 10}, {.color = Color::Hex(0x808080)}).Object();
    const Vector3 sunlit = Pixel(renderer.Render(Eye{}));
    // A negative scale reverses the winding of the triangles. If culling or normals ignored that,
    // the wall would vanish or be lit from the wrong side.
    wall.SetLocalScale({-8, 8, 1});
    EXPECT_THAT(Pixel(renderer.Render(Eye{})), IsNear(sunlit, 0.01f));

    // The light moves 4 to the left while it goes 4 deeper, so the shadow of this cube falls
    // around x = 0 on the wall. The cube itself is drawn about pixel 90 and does not cover the
    // middle.
    AddCube({4, 0, 5});
    const Bitmap picture = renderer.Render(Eye{});
    EXPECT_LT(Pixel(picture).g, sunlit.g * 0.75f);
    // This point of the wall is to the left of the shadow and keeps its full light.
    EXPECT_THAT(Pixel(picture, 25, 50), IsNear(sunlit, 0.01f));
}

TEST_F(DrawingTest, SeeThroughThingsBlendFromFarToNearAndFadeOnTheirOwn) {
    OffscreenRenderer renderer(Side, Side);
    MeshRenderer& front = AddCube({0, 0, 5}, {.color = PureRed, .shading = Shading::Unlit, .blending = Blending::Fade});
    MeshRenderer& back = AddCube({0, 0, 10});
    back.SetMaterial(front.GetMaterial());
    // The two shared one material until here. Asking for its own gives the back cube a copy, so
    // the front one stays red.
    back.OwnMaterial().color = PureBlue.WithAlpha(0.5f);
    EXPECT_THAT(Pixel(renderer.Render(Eye{}, AgainstBlack)), IsNear({1, 0, 0}));

    front.Properties().opacity = 0.5f;
    // Half of blue over black gives {0, 0, 0.5}, and half of red over that gives {0.5, 0, 0.25}.
    // The other order would give {0.25, 0, 0.5}.
    EXPECT_THAT(Pixel(renderer.Render(Eye{}, AgainstBlack)), IsNear({0.5f, 0, 0.25f}, 0.02f));

    // The higher order draws the back cube last, and being on top lets it show although it lies
    // deeper. The result is the other order of blending.
    back.OwnMaterial().drawOrder = 1;
    back.OwnMaterial().isOnTop = true;
    EXPECT_THAT(Pixel(renderer.Render(Eye{}, AgainstBlack)), IsNear({0.25f, 0, 0.5f}, 0.02f));
}

TEST_F(DrawingTest, TheViewIsBlackWithoutACameraAndTakesItsEffects) {
    OffscreenRenderer renderer(Side, Side);
    // With no eye given, the view comes from a camera in the scene, and there is none yet.
    EXPECT_THAT(Pixel(renderer.Render()), IsNear({}));

    SceneObject& head = NewObject();
    head.Add<Camera>().background = PureBlue;
    ViewOverlay& overlay = head.Add<ViewOverlay>();
    overlay.color = PureRed;
    // The corner is sampled because an effect has to reach the whole view, up to its edge.
    EXPECT_THAT(Pixel(renderer.Render(), 0, 0), IsNear({1, 0, 0}, 0.02f));
    overlay.SetEnabled(false);
    EXPECT_THAT(Pixel(renderer.Render(), 0, 0), IsNear({0, 0, 1}));

    // Pure blue has a fourteenth of white's light, which a display shows at about 30%.
    GrayscaleImageEffect& gray = head.Add<GrayscaleImageEffect>();
    EXPECT_THAT(Pixel(renderer.Render(), 0, 0), IsNear(Vector3(0.30f), 0.02f));
    gray.amount = 0.5f;
    // Half the effect lies midway between {0, 0, 1} and {0.3, 0.3, 0.3}.
    EXPECT_THAT(Pixel(renderer.Render(), 0, 0), IsNear({0.15f, 0.15f, 0.65f}, 0.02f));
    overlay.SetEnabled(true);
    // The red stays pure while the gray effect is still half on, so the overlay must be laid over
    // the picture after it.
    EXPECT_THAT(Pixel(renderer.Render(), 0, 0), IsNear({1, 0, 0}, 0.02f));
    gray.SetEnabled(false);
    overlay.SetEnabled(false);
    EXPECT_THAT(Pixel(renderer.Render(), 0, 0), IsNear({0, 0, 1}));
}

TEST_F(DrawingTest, ParticlesAreQuadsThatTheGraphicsCardMakesFacingTheEyeOrStretchedAlongTheirFlight) {
    OffscreenRenderer renderer(Side, Side);
    // A still disc 4 across, 10 ahead: 20 pixels across in this view.
    const ParticleSettings still{.playsWhenEnabled = false,
                                 .speed = 0,
                                 .lifetime = 100,
                                 .size = 4,
                                 .color = PureRed,
                                 .look = ParticleLook::Disc};
    ParticleSystem& dot = NewObject("Dot", {0, 0, 10}).Add<ParticleSystem>(still);
    dot.Emit(1);

    const Bitmap picture = renderer.Render(Eye{}, AgainstBlack);
    EXPECT_THAT(Pixel(picture), IsNear({1, 0, 0}, 0.05f));
    // The disc's radius is 10 pixels, so points 7 from the middle are inside it and points 13 away
    // are outside.
    for (const auto& [x, y] : {std::pair{57, 50}, {43, 50}, {50, 57}, {50, 43}}) {
        EXPECT_THAT(Pixel(picture, x, y), IsNear({1, 0, 0}, 0.05f)) << x << " " << y;
    }
    for (const auto& [x, y] : {std::pair{63, 50}, {37, 50}, {50, 63}, {50, 37}}) {
        EXPECT_THAT(Pixel(picture, x, y), IsNear({})) << x << " " << y;
    }
    const DrawList& list = renderer.LastList();
    ASSERT_EQ(list.blendedCalls.size(), 1u);
    EXPECT_EQ(list.quadRecords, std::vector<std::uint32_t>{DrawList::ParticleRecord}) << "one record for the particle";
    EXPECT_EQ(list.TriangleCount(), 2 + 2);

    // Flying right at 10 a second and stretched over 0.2 s, it reaches 1 further each way along its flight.
    dot.Clear();
    dot.speed = 10;
    dot.direction = Axis::Right;
    dot.cone = 0;
    dot.stretch = 0.2f;
    // No frame runs before the picture is taken, so the particle is stretched but still where it
    // was emitted.
    dot.Emit(1);
    const Bitmap stretched = renderer.Render(Eye{}, AgainstBlack);
    // The half length is now 2 + 1 = 3, or 15 pixels, while the half height stays at 10. So 13 to
    // the side is covered and 18 is not, and 13 above or below is still empty.
    for (const auto& [x, y] : {std::pair{63, 50}, {37, 50}, {50, 57}}) {
        EXPECT_THAT(Pixel(stretched, x, y), IsNear({1, 0, 0}, 0.05f)) << x << " " << y;
    }
    for (const auto& [x, y] : {std::pair{68, 50}, {50, 63}, {50, 37}}) {
        EXPECT_THAT(Pixel(stretched, x, y), IsNear({})) << x << " " << y;
    }

    // Out of view, a system is left out whole.
    dot.Clear();
    // The system moves before it emits, so that the new particle is born behind the eye.
    dot.Object().SetPosition({0, 0, -10});
    dot.Emit(1);
    EXPECT_THAT(Pixel(renderer.Render(Eye{}, AgainstBlack)), IsNear({}));
    EXPECT_TRUE(renderer.LastList().quadRecords.empty());
}

TEST_F(DrawingTest, ARibbonRunsThroughItsPointsWithTheGraphicsCardTurningItsWidthToTheEye) {
    OffscreenRenderer renderer(Side, Side);
    // Across the view 10 ahead and bent down at its right end, 2 wide: 10 pixels.
    LineRenderer& line = NewObject("Line").Add<LineRenderer>();
    // In the picture the points are at {30, 50}, {50, 50} and {70, 70}.
    line.points = {{-4, 0, 10}, {0, 0, 10}, {4, -4, 10}};
    line.startWidth = line.endWidth = 2;
    line.gradient = Gradient{{0, PureRed}, {1, PureRed}};

    const Bitmap picture = renderer.Render(Eye{}, AgainstBlack);
    // Along its middle it is whole; it fades towards its edges.
    for (const auto& [x, y] : {std::pair{35, 50}, {50, 50}, {60, 60}}) {
        EXPECT_THAT(Pixel(picture, x, y), IsNear({1, 0, 0}, 0.05f)) << x << " " << y;
    }
    // These are 8 above and below the first stretch, whose half width is 5, then above the bent
    // end, and before the start.
    for (const auto& [x, y] : {std::pair{35, 58}, {35, 42}, {65, 50}, {25, 50}}) {
        EXPECT_THAT(Pixel(picture, x, y), IsNear({})) << x << " " << y;
    }
    EXPECT_EQ(renderer.LastList().quadRecords,
              (std::vector<std::uint32_t>{1 | DrawList::RibbonRecord, 2 | DrawList::RibbonRecord}))
        << "a record for each stretch between two points";
}

TEST_F(DrawingTest, TextOfEveryScriptHasItsOwnShape) {
    OffscreenRenderer renderer(Side, Side);
    SceneObject& sign = NewObject();
    sign.Add<ScreenCanvas>();
    Text& label = sign.Add<Text>();
    // A single character then fills the height of the picture and has enough pixels to compare.
    label.fontSize = ScreenCanvas::Height;

    const auto inkOf = [&](const char* text) {
        label.text = text;
        const Bitmap picture = renderer.Render(Eye{}, AgainstBlack);
        // Counting only pixels above half brightness keeps faint edges from adding to the ink.
        return std::ranges::count_if(picture.pixels, [](const PackedColor& pixel) { return pixel.g > 127; });
    };
    // A font without these would show the same empty box for each of a pair.
    for (const auto& [light, heavy] : {std::pair{"i", "M"}, {"一", "圍"}, {"이", "뷁"}, {"一", "<b>一</b>"}}) {
        EXPECT_GT(inkOf(light), 100) << light;
        // Each call draws its text anew, so it does not matter which of the two is evaluated
        // first.
        EXPECT_GT(inkOf(heavy), inkOf(light) * 1.2) << heavy;
    }
}

} // namespace
} // namespace Halvesk
