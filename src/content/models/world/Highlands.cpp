/*
 * Landmarks for bare high ground, put together from simple shapes that are added to the builders
 * of the site passed in. The crag is a stack of shrinking random blocks, and it hands back the
 * point where the stack ended so that a caller can place something there. The two fire baskets
 * have stands of their own but share one helper for coals, flames, smoke and lamp, to which they
 * pass the height and radius of the fire.
 */
#include "content/models/world/Highlands.h"

#include "content/models/ParticlePresets.h"

namespace Halvesk {
namespace {

/// The coals heaped in a basket of that radius, and the fire over them.
void BuildFireIn(const Site& site, const Vector3& top, float radius) {
    // The heap follows the radius so that it stays inside the rim: the brazier's 0.7 gives coals
    // of radius 0.665, where its basket is about 0.84. Its lamp gets 10 + 0.7 * 6 = 14.2, the
    // beacon's 18.4.
    site.backdrop.At(top).Lathe({{radius * 0.95f, 0}, {radius * 0.5f, radius * 0.3f}, {0, radius * 0.4f}},
                                Paint(Palette::Fire).Glowing().Mottled(0.2f), 7);
    site.AddParticles(top + Axis::Up * 0.3f, Particles::Fire(radius * 1.4f));
    site.AddParticles(top + Axis::Up * (radius * 2.4f), Particles::Smoke(radius * 1.2f));
    site.AddLamp(top + Axis::Up * 1.2f, Palette::Fire.Shaded(1.3f), 10 + radius * 6);
}

} // namespace

Vector3 BuildCrag(const Site& site, const Color& rock, float height, RandomSource& random) {
    const float width = height / 4;
    const float leanX = random.Range(-0.08f, 0.08f) * width;
    const float leanZ = random.Range(-0.08f, 0.08f) * width;
    float y = -2;
    int block = 0;
    // The stack ends with the first block that carries y to the height. At a height of 40 with
    // middling rolls of 0.26, y climbs from -2 by 9.6, 8.0, 6.8 and so on, and passes 40 with the
    // seventh block.
    for (float share = 1; y < height; share *= 0.84f, ++block) {
        const float tall = random.Range(0.22f, 0.3f) * height * share;
        const Vector2 bottom{width * share * random.Range(0.9f, 1.1f), width * share * random.Range(0.75f, 0.95f)};
        const Vector2 top = bottom * random.Range(0.72f, 0.86f);
        const Vector3 base{leanX * static_cast<float>(block), y, leanZ * static_cast<float>(block)};
        const Paint face = Paint(rock.Shaded(random.Range(0.82f, 1.04f))).Mottled(0.08f);
        site.stone.At(base, Euler(random.Range(-4.0f, 4.0f), random.Range(0.0f, 360.0f), random.Range(-4.0f, 4.0f)))
            .TaperedBox({}, bottom, top, tall, face, {random.Range(-0.1f, 0.1f) * width, 0});
        // A ledge juts from the joint, where the rock has split.
        const float around = random.Range(0.0f, 360.0f);
        const Vector3 ledge = base + Euler(0, around, 0) * Vector3{0, tall * 0.95f, bottom.y * 0.45f};
        site.stone.Lump(ledge, {bottom.x * 0.45f, tall * 0.14f, bottom.y * 0.35f}, face, random.Range(0, 50));
        // The next block starts inside the top of this one, so that the two overlap although they
        // tilt differently; the ledge at 0.95 covers that joint.
        y += tall * 0.92f;
    }
    // The scree at its foot.
    for (int stone = 0; stone < 5; ++stone) {
        const Vector3 place = Euler(0, random.Range(0.0f, 360.0f), 0) * Vector3{0, 0, width * random.Range(0.6f, 0.9f)};
        site.stone.Lump(place, Vector3{1, 0.55f, 0.85f} * (width * random.Range(0.12f, 0.22f)),
                        Paint(rock.Shaded(0.9f)).Mottled(0.08f), random.Range(0, 50));
    }
    // Both y and the block count have moved on by now, so this is where one more block would have
    // stood.
    return {leanX * static_cast<float>(block), y, leanZ * static_cast<float>(block)};
}

void BuildBrazier(const Site& site, const BuildingStyle& style) {
    const Paint iron = Paint(Palette::Iron).Shiny();
    for (float angle = 0; angle < 360; angle += 120) {
        const Quaternion turn = Euler(0, angle, 0);
        site.wood.Rod(turn * Vector3{0, 0, 0.8f} + Axis::Down * 0.3f, turn * Vector3{0, 2.3f, 0.25f}, 0.07f, iron, 4);
    }
    site.wood.Lathe({{0.2f, 2.1f}, {0.75f, 2.5f}, {0.85f, 2.85f}}, iron, 8);
    site.wood.Torus({0, 2.85f, 0}, 0.85f, 0.06f, Paint(style.ornament).Shiny(), 8);
    BuildFireIn(site, {0, 2.8f, 0}, 0.7f);
}

void BuildBeacon(const Site& site, const BuildingStyle& style) {
    const Paint stone = Paint(style.stone).Mottled(0.06f);
    site.stone.Lathe({{1.6f, -0.5f}, {1.6f, 2.6f}, {1.9f, 2.9f}, {1.9f, 3.3f}}, stone, 8);
    site.wood.Lathe({{1.0f, 3.3f}, {1.5f, 4.2f}, {1.7f, 4.9f}}, Paint(Palette::Iron).Shiny(), 10);
    BuildFireIn(site, {0, 4.8f, 0}, 1.4f);
}

} // namespace Halvesk
