/*
 * Builds two fixed meshes: an armourer's stall, and a wooden head for showing helmets. The helpers
 * draw the counter, the awning and the goods into the builder they are given, so the stall's
 * function decides where the chest and the barrel stand. Both meshes are built on the first call
 * and shared after that.
 */
#include "content/models/equipment/ShopStall.h"

#include "content/models/MeshBuilder.h"

namespace Halvesk {
namespace {

constexpr float stallHalfWidth = 1.75f;
constexpr float stallHalfDepth = 1.1f;
constexpr float stallFrontHeight = 5.5f;
constexpr float stallBackHeight = 6.2f;

void BuildStallCounter(const MeshBuilder& stall) {
    constexpr int planks = 7;
    // Seven planks over a width of 3.5 lie 0.5 apart. Each is drawn 0.04 narrower to leave a gap,
    // and their middles run from -1.5 to 1.5.
    constexpr float plankWidth = 2 * stallHalfWidth / planks;
    constexpr float height = StallCounterHeight - 0.22f;
    for (int plank = 0; plank < planks; ++plank) {
        const float x = -stallHalfWidth + plankWidth * (static_cast<float>(plank) + 0.5f);
        stall.Box({x, height / 2, 0}, {plankWidth - 0.04f, height, 2 * stallHalfDepth - 0.3f},
                  Palette::Wood.Shaded(plank % 2 == 0 ? 1 : 0.9f));
    }
    stall.BevelledBox({0, height + 0.05f, 0}, {2 * stallHalfWidth + 0.3f, 0.14f, 2 * stallHalfDepth + 0.2f}, 0.03f,
                      Palette::DarkWood);
    // The turntable rises from inside the counter top, which ends at 1.8, to StallCounterHeight at
    // 1.9. Its gold rim stays just below that, clear of what stands on it.
    stall.Rod({0, height, 0}, {0, StallCounterHeight, 0}, 0.95f, Palette::Red, 16);
    stall.Torus({0, StallCounterHeight - 0.05f, 0}, 0.95f, 0.045f, Paint(Palette::Gold).Shiny(), 16);
}

void BuildStallAwning(const MeshBuilder& stall) {
    for (const MeshBuilder& side : stall.BothSides()) {
        side.Beam({stallHalfWidth, 0, -stallHalfDepth}, {stallHalfWidth, stallFrontHeight, -stallHalfDepth},
                  {0.16f, 0.16f}, Palette::DarkWood);
        side.Beam({stallHalfWidth, 0, stallHalfDepth}, {stallHalfWidth, stallBackHeight, stallHalfDepth},
                  {0.16f, 0.16f}, Palette::DarkWood);
    }
    // A plain cloth behind the display, against which any item stands out.
    stall.Box({0, 3.9f, stallHalfDepth + 0.05f}, {2 * stallHalfWidth, 4.5f, 0.04f},
              Paint(Palette::Sand).Glowing(0.25f));

    constexpr int stripes = 7;
    constexpr float reach = stallHalfWidth + 0.25f;
    constexpr float width = 2 * reach / stripes;
    constexpr float front = -stallHalfDepth - 0.3f;
    constexpr float back = stallHalfDepth + 0.2f;
    // These two heights keep the sloping cloth about 0.05 above the tops of the posts, so that
    // they don't poke through it.
    constexpr float eaves = stallFrontHeight - 0.04f;
    constexpr float ridge = stallBackHeight + 0.12f;
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const float left = -reach + width * static_cast<float>(stripe);
        const float right = left + width;
        const Paint cloth = Paint(stripe % 2 == 0 ? Palette::Red : Palette::Linen).Glowing(0.15f);
        stall.Sheet({{left, eaves, front}, {left, ridge, back}, {right, ridge, back}, {right, eaves, front}}, cloth);
        stall.Sheet({{left, eaves, front},
                     {right, eaves, front},
                     {right, eaves - 0.25f, front},
                     {left + width / 2, eaves - 0.45f, front},
                     {left, eaves - 0.25f, front}},
                    cloth);
    }
}

void BuildGoldChest(const MeshBuilder& chest) {
    chest.BevelledBox({0, 0.4f, 0}, {1.4f, 0.8f, 0.9f}, 0.04f, Palette::DarkWood);
    // This frame sits on the hinge, at the back edge of the box, so 105 degrees opens the lid 15
    // past upright. The lid is shifted by half its depth to reach forward from there.
    chest.At({0, 0.8f, 0.45f}, Euler(105, 0, 0))
        .BevelledBox({0, 0.1f, -0.45f}, {1.4f, 0.22f, 0.9f}, 0.08f, Palette::DarkWood);
    for (const MeshBuilder& side : chest.BothSides()) {
        side.Box({0.45f, 0.39f, 0}, {0.12f, 0.8f, 0.94f}, Paint(Palette::Bronze).Shiny());
    }
    chest.Lump({0, 0.8f, 0}, {0.62f, 0.26f, 0.38f}, Paint(Palette::Gold).Shiny().Mottled(0.2f).Glowing(0.2f), 3, true);
}

void BuildArrowBarrel(const MeshBuilder& barrel) {
    barrel.Lathe({{0.42f, 0}, {0.54f, 0.7f}, {0.44f, 1.4f}}, Paint(Palette::Wood).Mottled(), 10);
    // The barrel's radius is about 0.47 at the lower height and 0.48 at the upper, so one size of
    // hoop fits both.
    for (const float height : {0.3f, 1.1f}) {
        barrel.Torus({0, height, 0}, 0.48f, 0.035f, Palette::DarkIron, 10);
    }
    // Steps of 51 degrees spread the seven arrows around nearly a full circle. Even at a tilt of
    // 14, a shaft passes the rim 0.25 from the middle, well inside its radius of 0.44.
    for (int arrow = 0; arrow < 7; ++arrow) {
        const MeshBuilder shaft =
            barrel.At({0, 0.4f, 0}, Euler(0, 51 * static_cast<float>(arrow), 0) * Euler(arrow % 2 == 0 ? 14 : 8, 0, 0));
        shaft.Rod({}, {0, 2, 0}, 0.018f, Palette::PaleWood, 4);
        shaft.Sheet({{0, 1.6f, 0}, {-0.08f, 1.95f, 0}, {0.08f, 1.95f, 0}},
                    arrow % 3 == 0 ? Palette::Red : Palette::Linen);
    }
}

} // namespace

SharedMesh ShopStallMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& stall) {
        BuildStallCounter(stall);
        BuildStallAwning(stall);
        // The chest and the barrel stand on the -X side, past the counter top's edge at x = -1.9.
        BuildGoldChest(stall.At({-2.8f, 0, -1}, Euler(0, -25, 0)));
        BuildArrowBarrel(stall.At({-2.6f, 0, 0.7f}));
    });
    return mesh;
}

SharedMesh HelmetStandMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& stand) {
        stand.Ellipsoid({}, {0.19f, 0.25f, 0.21f}, Palette::PaleWood, 10);
        // The origin is the middle of the skull, so the post's foot lies at -HelmetStandHeight,
        // and its upper end runs into the head.
        stand.Lathe({{0.24f, -HelmetStandHeight},
                     {0.22f, 0.04f - HelmetStandHeight},
                     {0.05f, 0.1f - HelmetStandHeight},
                     {0.06f, -0.2f}},
                    Palette::DarkWood, 10);
    });
    return mesh;
}

} // namespace Halvesk
