/*
 * Builds what stands about at night: a lantern, a dead tree, a bank of fog and a gravestone. They
 * don't depend on one another, and each adds its parts straight to the site it is given. The tree
 * and the gravestone draw their variations from the caller's random source, while the lantern and
 * the fog look the same for the same arguments.
 */
#include "content/models/world/Nightfall.h"

#include "content/models/ParticlePresets.h"
#include "platform/math/Random.h"

namespace Halvesk {

void BuildLantern(const Site& site, const Color& light) {
    site.wood.Tube(
        {{{0, -0.8f, 0}, 0.2f}, {{0.15f, 2.4f, 0}, 0.15f}, {{-0.1f, 4.6f, 0}, 0.12f}, {{0.2f, 5.2f, 0.3f}, 0.1f}},
        Palette::DarkWood, 5);
    site.wood.Beam({0, 4.9f, 0.1f}, {0, 5.1f, 1.6f}, {0.14f, 0.14f}, Palette::DarkWood);
    site.trim.Beam({0, 5.05f, 1.45f}, {0, 4.45f, 1.45f}, {0.04f, 0.04f}, Palette::DarkIron);
    // Hung so that its cap, which ends at 4.6, takes in the lower end of the iron hanger at 4.45.
    // The tray, glass and cap below all have 4 sides, so their corners line up, and the glass
    // fills the gap from 0.12 to 0.6.
    const Site lantern = site.At({0, 3.7f, 1.45f});
    lantern.trim.Lathe({{0.22f, 0}, {0.3f, 0.1f}, {0.3f, 0.12f}}, Palette::DarkIron, 4);
    lantern.backdrop.Lathe({{0.24f, 0.12f}, {0.26f, 0.6f}}, Paint(light).Glowing(), 4);
    lantern.trim.Lathe({{0.34f, 0.6f}, {0.05f, 0.9f}}, Palette::DarkIron, 4);
    lantern.AddParticles({0, 0.38f, 0}, Particles::Halo(light.WithAlpha(0.7f), 1.6f));
    lantern.AddLamp({0, 0.3f, 0}, light, 11);
}

void BuildDeadTree(const Site& site, const Color& bark, RandomSource& random) {
    const Paint paint = Paint(bark).Mottled(0.12f);
    const float lean = random.Range(-6.0f, 6.0f);
    // Limbs and roots are built in this leaning frame too, so that they stay joined to the trunk
    // however it tilts.
    const MeshBuilder trunk = site.bark.At({}, Euler(lean, random.Range(0.0f, 360.0f), 0));
    trunk.Tube({{{0, -1.2f, 0}, 0.9f},
                {{0.2f, 1.5f, 0}, 0.6f},
                {{-0.3f, 5, 0.2f}, 0.42f},
                {{0.2f, 8.5f, 0}, 0.25f},
                {{0.5f, 10.5f, -0.2f}, 0.08f}},
               paint, 5);
    // Limbs that reach out and up, each with a twig or two that turns back.
    const int limbs = random.Range(4, 7);
    for (int limb = 0; limb < limbs; ++limb) {
        // Even spacing with a shift of up to 20 degrees keeps limbs from bunching: four limbs stay
        // at least 50 degrees apart.
        const float angle = 360.0f * static_cast<float>(limb) / static_cast<float>(limbs) + random.Range(-20.0f, 20.0f);
        const float height = random.Range(3.5f, 8.0f);
        const float reach = random.Range(2.2f, 4.2f);
        // On the axis, so that the limb's thick end is buried in the trunk.
        const Vector3 root{0, height, 0};
        const Vector3 bend = root + Vector3{std::sin(Radians(angle)) * reach * 0.6f, reach * 0.45f,
                                            std::cos(Radians(angle)) * reach * 0.6f};
        const Vector3 tip =
            bend + Vector3{std::sin(Radians(angle + 30)) * reach * 0.5f, reach * random.Range(0.1f, 0.6f),
                           std::cos(Radians(angle + 30)) * reach * 0.5f};
        trunk.Tube({{root, 0.22f}, {bend, 0.13f}, {tip, 0.04f}}, paint, 4);
        trunk.Cone(bend, bend + Vector3{std::sin(Radians(angle - 50)), 1.1f, std::cos(Radians(angle - 50))}, 0.07f,
                   paint, 3);
    }
    // Roots that grip the ground.
    for (int root = 0; root < 4; ++root) {
        const float angle = 90.0f * static_cast<float>(root) + random.Range(-25.0f, 25.0f);
        trunk.Cone({0, 0.4f, 0}, {std::sin(Radians(angle)) * 1.4f, -0.4f, std::cos(Radians(angle)) * 1.4f}, 0.3f, paint,
                   3);
    }
}

// Starts from the smoke preset, and what isn't set here stays as the preset has it. At a width of
// 30 the puffs are 10.5 to 16.5 across, wide enough to overlap into one bank.
void BuildFogBank(const Site& site, const Color& mist, float width) {
    ParticleSettings fog = Particles::Smoke(width / 6);
    fog.rate = 1.2f;
    // About what the rate keeps alive: 1.2 a second for 11.5 seconds on average makes 13.8. Raise
    // the rate or the lifetime and this cap holds the fog back.
    fog.maxParticles = 14;
    fog.box = {width, 0.6f, width * 0.6f};
    fog.radius = 0;
    fog.speed = {0.05f, 0.2f};
    fog.minDrift = {0.2f, 0, -0.1f};
    fog.maxDrift = {0.6f, 0.05f, 0.1f};
    fog.lifetime = {9, 14};
    fog.size = {width * 0.35f, width * 0.55f};
    fog.sizeOverLife = {{0, 0.6f}, {1, 1}};
    fog.color = mist.WithAlpha(0.28f);
    site.AddParticles({0, 0.8f, 0}, fog);
}

void BuildGravestone(const Site& site, const Color& stone, RandomSource& random) {
    const MeshBuilder slab =
        site.stone.At({}, Euler(random.Range(-8.0f, 8.0f), random.Range(-15.0f, 15.0f), random.Range(-6.0f, 6.0f)));
    const Paint paint = Paint(stone).Mottled(0.15f);
    slab.Box({0, 0.4f, 0}, {0.8f, 1.4f, 0.22f}, paint);
    // Flattened to 0.28, the rounded top is 0.22 deep and 0.8 wide at its base, which fits the
    // slab beneath.
    slab.At({0, 1.1f, 0}).Scaled({1, 1, 0.28f}).Lathe({{0.4f, 0}, {0.28f, 0.18f}, {0, 0.26f}}, paint, 6);
    if (random.Chance(0.4f)) {
        // The flat stone is added to the site and not to the slab, so it stays level while the
        // headstone leans.
        site.stone.Box({0, 0.02f, 1.1f}, {0.9f, 0.2f, 1.9f}, Paint(stone.Shaded(0.8f)).Mottled(0.1f));
    }
}

} // namespace Halvesk
