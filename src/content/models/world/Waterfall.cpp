/*
 * Builds a waterfall from one curved grid of points and paints the foam for its veil. The grid
 * gives its corners to the glowing water and to the veil, and its measures to the spray, so that
 * all of them keep to the same fall. The foam is painted apart from this, as a picture that
 * repeats.
 */
#include "content/models/world/Waterfall.h"

#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/SpritePainter.h"

namespace Halvesk {
namespace {

/// The curved sheet of water, as a grid of strands side by side and drops one below the other.
struct FallingSheet {
    static constexpr float Strands = 7;
    static constexpr float Drops = 6;

    float width;
    float height;
    float setback;

    // Share runs from 0 at the lip to 1 at the foot. The height falls with its square: at drop 3
    // of 6, a fall 12 high is still at 12 * (1 - 0.25) = 9. The sine depends on the strand alone,
    // so a fold runs unbroken from top to bottom.
    Vector3 At(float strand, float drop) const {
        const float share = drop / Drops;
        return {width * (strand / Strands - 0.5f) * (0.7f + 0.3f * share), height * (1 - share * share),
                setback * (share - 1) + 0.4f * std::sin(strand * 2.4f)};
    }

    // The corners go round the patch from its upper left, the order in which BuildVeil lists its
    // texture corners.
    std::array<Vector3, 4> Patch(float strand, float drop) const {
        return {At(strand, drop), At(strand + 1, drop), At(strand + 1, drop + 1), At(strand, drop + 1)};
    }
};

void BuildFallingWater(const Site& site, const FallingSheet& sheet) {
    for (float strand = 0; strand < FallingSheet::Strands; ++strand) {
        const Color water = Lerp(Palette::Water, Palette::Ice, 0.7f + 0.3f * std::sin(strand * 4));
        for (float drop = 0; drop < FallingSheet::Drops; ++drop) {
            const auto [a, b, c, d] = sheet.Patch(strand, drop);
            site.backdrop.Sheet({a, b, c, d}, Paint(water).Glowing(0.3f));
        }
    }
}

/// Lies just in front of the water. The drops grow longer downwards, so foam that scrolls evenly gathers speed.
SharedMesh BuildVeil(const Site& site, const FallingSheet& sheet) {
    constexpr Vector3 gap{0, 0.15f, 0.3f};
    // Whole pictures over the whole veil, 2 across and 3 down.
    constexpr Vector2 picturesPerPatch{2 / FallingSheet::Strands, 3 / FallingSheet::Drops};
    MeshDraft veil;
    for (float strand = 0; strand < FallingSheet::Strands; ++strand) {
        for (float drop = 0; drop < FallingSheet::Drops; ++drop) {
            std::array<Vector3, 4> corners = sheet.Patch(strand, drop);
            std::array<Vector2, 4> uvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
            for (std::size_t corner = 0; corner < corners.size(); ++corner) {
                corners[corner] = site.WorldPoint(corners[corner] + gap);
                // Neighbouring patches get equal coordinates on their shared edge, so no seam
                // shows. Strand 2 and drop 1 start at (2 * 2/7, 1 * 3/6), about (0.57, 0.5).
                uvs[corner] = (uvs[corner] + Vector2{strand, drop}) * picturesPerPatch;
            }
            veil.AddFace({}, corners, Paint(Palette::Snow).Glowing(0.6f), uvs);
        }
    }
    return veil.Build(true);
}

void AddSprayAndMist(const Site& site, const FallingSheet& sheet) {
    constexpr float Gravity = 12;
    // The time of a fall from rest: a height of 24 takes sqrt(48 / 12) = 2 seconds. The height
    // must be above zero, as the next line divides by this.
    const float seconds = std::sqrt(2 * sheet.height / Gravity);
    // Taking away the origin's world point leaves a pure direction. The spray covers the setback
    // and 1 more in the time it falls.
    const Vector3 outwards = (site.WorldPoint({0, 0, sheet.setback + 1}) - site.WorldPoint({})) / seconds;
    site.AddParticles({0, sheet.height, -sheet.setback}, {.rate = 30,
                                                          .radius = sheet.width * 0.35f,
                                                          .speed = 0,
                                                          .minDrift = outwards,
                                                          .maxDrift = outwards,
                                                          .gravity = Gravity,
                                                          .lifetime = seconds,
                                                          .size = {0.6f, 1.2f},
                                                          .color = Palette::Snow.WithAlpha(0.8f),
                                                          .stretch = 0.25f});
    ParticleSettings mist = Particles::Smoke(sheet.width * 0.45f);
    mist.radius = sheet.width * 0.4f;
    mist.lifetime = {1.2f, 2};
    mist.rate = 8;
    mist.color = Palette::Snow.WithAlpha(0.55f);
    site.AddParticles({}, mist);
}

} // namespace

void BuildWaterfall(const Site& site, float width, float height, float setback) {
    const FallingSheet sheet{width, height, setback};
    BuildFallingWater(site, sheet);
    AddSprayAndMist(site, sheet);
    site.AddWaterfall({}, BuildVeil(site, sheet));
}

const Sprite& FoamSprite() {
    static const Sprite foam = PaintSprite([](SpritePainter& painter) {
        painter.Pattern([](const Vector2& point) {
            constexpr float Lanes = 9;
            const float across = (point.x + 1) / 2 * Lanes;
            const float lane = std::floor(across);
            // The squared lane number shifts neighbouring lanes unevenly, so their streaks don't
            // line up. Over a height of 2 the sine makes one full turn, so the top meets the
            // bottom.
            const float along = std::sin(Pi * point.y + lane * lane * 2.4f);
            return Colors::White.WithAlpha(SmoothStep(0, 1, 3 * (std::sin(Pi * (across - lane)) + along - 0.8f)));
        });
    });
    return foam;
}

} // namespace Halvesk
