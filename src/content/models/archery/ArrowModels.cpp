/*
 * Builds the arrow and bolt meshes, which lie along X with their tips at ArrowTipX. BuildArrow
 * makes three of them from a style, and the ballista bolt is put together by hand. Each public
 * function builds its mesh on the first call and hands out the same one afterwards.
 */
#include "content/models/archery/ArrowModels.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"

namespace Halvesk {
namespace {

struct ArrowStyle {
    Paint shaft;
    Paint head;
    Paint feathers;
    float radius;
    int sides;
    bool isBarbed;
};

SharedMesh BuildArrow(const ArrowStyle& style) {
    return BuildMesh([&](const MeshBuilder& arrow) {
        constexpr float neck = ArrowTipX - 0.2f;
        const float radius = style.radius;
        // The shaft and head are marked untinted but the feathers are not, which leaves the
        // feathers as the part that a tint can colour.
        arrow.Rod({ArrowNockX, 0, 0}, {neck, 0, 0}, radius, style.shaft.Untinted(), style.sides);
        arrow.Rod({0.06f, 0, 0}, {0.16f, 0, 0}, radius * 1.2f, style.feathers, style.sides);

        // Flattens the head to 0.45 of its height. Two cones share a base at neck + 0.04, a long
        // one to the tip and a short one backwards, so no open base shows.
        const MeshBuilder head = arrow.Scaled({1, 0.45f, 1});
        head.Cone({neck + 0.04f, 0, 0}, {ArrowTipX, 0, 0}, radius * 3.6f, style.head.Untinted(), 4);
        head.Cone({neck + 0.04f, 0, 0}, {neck - 0.04f, 0, 0}, radius * 3.6f, style.head.Untinted(), 4);
        if (style.isBarbed) {
            // The wide end faces backwards, so its corners stand out behind the head as barbs.
            head.Cone({neck - 0.16f, 0, 0}, {neck + 0.02f, 0, 0}, radius * 3.2f, style.head.Untinted(), 4);
        }

        for (const float turn : {0.0f, 120.0f, 240.0f}) {
            arrow.At({ArrowNockX + 0.05f, 0, 0}, Euler(turn, 0, 0))
                .Sheet({{0.03f, 0, 0}, {0, radius * 4.6f, 0}, {0.17f, radius * 4.2f, 0}, {0.32f, 0, 0}},
                       style.feathers);
        }
    });
}

// White, so that a tint shows in its own colour.
constexpr Paint dyedFeathers = Paint(Colors::White).Glowing(0.25f);

} // namespace

SharedMesh ArrowMesh() {
    static const SharedMesh mesh =
        BuildArrow({Palette::PaleWood, Paint(Palette::Steel).Shiny(), dyedFeathers, 0.016f, 6, false});
    return mesh;
}

SharedMesh PlainArrowMesh() {
    // Three sides instead of six make this the cheaper mesh.
    static const SharedMesh mesh = BuildArrow({Palette::PaleWood, Palette::Steel, dyedFeathers, 0.018f, 3, false});
    return mesh;
}

SharedMesh BallistaBoltMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& bolt) {
        constexpr float tail = ArrowTipX - 2.9f;
        const Paint iron = Paint(Palette::Iron).Shiny(0.5f);
        bolt.Rod({tail, 0, 0}, {ArrowTipX - 0.4f, 0, 0}, 0.055f, Palette::Wood, 6);
        // Starts 0.05 behind the front end of the shaft, so the two overlap without a gap.
        bolt.Cone({ArrowTipX - 0.45f, 0, 0}, {ArrowTipX, 0, 0}, 0.11f, iron, 4);
        bolt.Rod({ArrowTipX - 0.5f, 0, 0}, {ArrowTipX - 0.4f, 0, 0}, 0.075f, iron, 6);
        for (const float roll : {0.0f, 120.0f, 240.0f}) {
            // The fins are outlined in the XY plane and then rolled around the shaft. They start
            // at 0.05, just inside its radius of 0.055, so they join it.
            bolt.At({}, Euler(roll, 0, 0))
                .Extrude({{tail, 0.05f}, {tail + 0.55f, 0.05f}, {tail + 0.2f, 0.2f}, {tail - 0.05f, 0.2f}}, 0.015f,
                         Palette::PaleWood);
        }
    });
    return mesh;
}

SharedMesh OrcArrowMesh() {
    static const SharedMesh mesh = BuildArrow({Palette::Charcoal, Palette::Rust, Palette::Red, 0.028f, 4, true});
    return mesh;
}

} // namespace Halvesk
