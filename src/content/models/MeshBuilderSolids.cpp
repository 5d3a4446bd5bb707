/*
 * Turns solids given by a few sizes into rings of points or single triangles and hands them to
 * `draft`, along with the `target` they are built for. Boxes become rings of four or eight
 * corners, while rods, cones, balls and the torus become a profile that Lathe spins around Y. Such
 * rings are stacked from low to high, and their points run from +Z towards +X; a new shape has to
 * keep that order to face the same way as the others. Lumps and the flat ends of extrusions are
 * laid face by face instead.
 */
#include "content/models/MeshBuilder.h"

namespace Halvesk {
namespace {

/// A level ring around Y. With an even number of sides, it has flat sides towards Z and -Z.
void AppendRing(std::vector<Vector3>& points, float radius, float height, int sides) {
    for (int side = 0; side < sides; ++side) {
        // The half step turns the ring so that corners straddle the Z axis. Four sides give 45,
        // 135, 225 and 315 degrees. `radius` reaches to the corners, so the flat sides of such a
        // ring lie nearer, at about 0.71 of it.
        const float angle = 2 * Pi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        points.push_back({radius * std::sin(angle), height, radius * std::cos(angle)});
    }
}

// Twice the signed area of the triangle: positive when a, b, c turn anticlockwise, negative when
// clockwise, zero when they lie on one line.
float Turning(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<std::array<Vector2, 3>> Triangulated(std::vector<Vector2> outline) {
    std::vector<std::array<Vector2, 3>> triangles;
    // Each cut removes one corner, so an outline of n corners gives n - 2 triangles, and fewer
    // than three corners give none. `failures` counts the tips refused since the last cut.
    for (std::size_t tip = 0, failures = 0; outline.size() >= 3; ++tip) {
        tip %= outline.size();
        const Vector2 a = outline[(tip + outline.size() - 1) % outline.size()];
        const Vector2 b = outline[tip];
        const Vector2 c = outline[(tip + 1) % outline.size()];
        const auto isInside = [&](const Vector2& point) {
            // The corners a, b and c must not block their own ear, and the two strict tests see to
            // that: a and b score zero against the first edge, c against the second. Another
            // corner lying on the cut from c to a does block it.
            return Turning(a, b, point) > 0 && Turning(b, c, point) > 0 && Turning(c, a, point) >= 0;
        };
        // An outline that crosses itself runs out of ears.
        if ((Turning(a, b, c) >= 0 && std::ranges::none_of(outline, isInside)) || ++failures > outline.size()) {
            triangles.push_back({a, b, c});
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
            failures = 0;
        }
    }
    return triangles;
}

using Facet = std::array<Vector3, 3>;

/// A ball of 4 times `around` faces: caps of `around` over and under a zigzag belt, an icosahedron for 5.
std::vector<Facet> BeltedFacets(int around) {
    std::vector<Vector3> belt;
    for (int i = 0; i < 2 * around; ++i) {
        const float angle = Pi * static_cast<float>(i) / static_cast<float>(around);
        // Even points lie above the equator and odd ones below. Normalising puts them on the unit
        // ball, which Subdivided and the dents of AddLump build on.
        belt.push_back(Normalized({std::sin(angle), i % 2 == 0 ? 0.5f : -0.5f, std::cos(angle)}));
    }
    std::vector<Facet> facets;
    for (int i = 0; i < 2 * around; i += 2) {
        // The index wraps, so the last step joins the belt to its start: for 5 around, i = 8 takes
        // points 8, 9, 0 and 1.
        const auto at = [&](int step) { return belt[(i + step) % (2 * around)]; };
        facets.insert(
            facets.end(),
            {{Axis::Up, at(0), at(2)}, {at(0), at(1), at(2)}, {at(2), at(1), at(3)}, {Axis::Down, at(3), at(1)}});
    }
    return facets;
}

// Splits each face into four by its edge midpoints, pushed out to the unit ball, so 20 faces
// become 80. Two faces that share an edge work out the same midpoint, which leaves no crack
// between them.
std::vector<Facet> Subdivided(const std::vector<Facet>& coarse) {
    std::vector<Facet> fine;
    for (const auto& [a, b, c] : coarse) {
        const Vector3 ab = Normalized(a + b);
        const Vector3 bc = Normalized(b + c);
        const Vector3 ca = Normalized(c + a);
        fine.insert(fine.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return fine;
}

void AddLump(const MeshBuilder& builder, const Vector3& center, const Vector3& radii, const Paint& paint, int seed,
             std::span<const Facet> facets, float roughness) {
    // The seed fixes the lump. The grain is drawn before the rotation, and swapping the two draws
    // would reshape the lumps of existing seeds.
    RandomSource random(seed);
    const Vector3 grain = random.Direction() * 37;
    // The dent depends on the point alone, so faces that share a corner move it equally and stay
    // joined. A roughness of 0.16 scales points by 0.84 to 1.16, so a lump can reach a little
    // beyond its radii.
    const auto dented = [&](const Vector3& point) { return point * (1 + roughness * std::sin(Dot(point, grain))); };

    // The random turn sits inside the scaling: the ball is turned first and stretched afterwards,
    // which keeps `radii` along the builder's own axes.
    const MeshBuilder lump = builder.At(center).Scaled(radii).At({}, random.Rotation());
    for (const auto& [a, b, c] : facets) {
        lump.Face({dented(a), dented(b), dented(c)}, paint);
    }
}

} // namespace

void MeshBuilder::Box(const Vector3& center, const Vector3& size, const Paint& paint) const {
    TaperedBox({center.x, center.y - size.y / 2, center.z}, {size.x, size.z}, {size.x, size.z}, size.y, paint);
}

void MeshBuilder::BevelledBox(const Vector3& center, const Vector3& size, float bevel, const Paint& paint) const {
    const Vector3 half = size / 2;
    // Capped at half the shortest side, where opposite bevels meet; a larger cut would turn the
    // box inside out.
    const float cut = std::min({bevel, half.x, half.y, half.z});
    // A bevel finer than the target's detail is dropped. The plain box loses half the cut on each
    // side, a middle way between the full size and the bevelled edges.
    if (cut < target.finestDetail) {
        Box(center, size - cut, paint);
        return;
    }
    const float x = half.x - cut;
    const float z = half.z - cut;
    std::vector<Vector3> rings;
    // Four rings of eight points. With half sizes of 1 and a cut of 0.2 they lie at heights -1,
    // -0.8, 0.8 and 1, and reach out to 0.8, 1, 1 and 0.8. In the end rings `out` is zero, so the
    // points coincide in pairs, but eight are still needed to match the middle rings.
    for (const auto& [y, out] : {std::pair{-half.y, 0.0f}, {cut - half.y, cut}, {half.y - cut, cut}, {half.y, 0.0f}}) {
        rings.insert(rings.end(), {{x, y, z + out},
                                   {x + out, y, z},
                                   {x + out, y, -z},
                                   {x, y, -z - out},
                                   {-x, y, -z - out},
                                   {-x - out, y, -z},
                                   {-x - out, y, z},
                                   {-x, y, z + out}});
    }
    draft->AddSolid(At(center).target, rings, 8, paint);
}

// `base` is the middle of the bottom face, not of the box. The second component of `bottom`, `top`
// and `topShift` runs along Z.
void MeshBuilder::TaperedBox(const Vector3& base, const Vector2& bottom, const Vector2& top, float height,
                             const Paint& paint, const Vector2& topShift) const {
    const auto low = [&](float x, float z) {
        return Vector3{base.x + bottom.x * x / 2, base.y, base.z + bottom.y * z / 2};
    };
    const auto high = [&](float x, float z) {
        return Vector3{base.x + topShift.x + top.x * x / 2, base.y + height, base.z + topShift.y + top.y * z / 2};
    };
    const std::array corners{low(1, 1),  low(1, -1),  low(-1, -1),  low(-1, 1),
                             high(1, 1), high(1, -1), high(-1, -1), high(-1, 1)};
    draft->AddSolid(target, corners, 4, paint);
}

void MeshBuilder::Beam(const Vector3& from, const Vector3& to, const Vector2& section, const Paint& paint) const {
    const Vector3 along = to - from;
    // A beam that points straight up or down cannot take Up as its second direction as well, since
    // the two would be parallel and leave its roll open. Forward stands in.
    const bool isUpright = Length(Flat(along)) < 0.001f;
    At((from + to) / 2, LookRotation(along, isUpright ? Axis::Forward : Axis::Up))
        .Box({}, {section.x, section.y, Length(along)}, paint);
}

void MeshBuilder::Rod(const Vector3& from, const Vector3& to, float radius, const Paint& paint, int sides) const {
    TaperedRod(from, to, radius, radius, paint, sides);
}

void MeshBuilder::TaperedRod(const Vector3& from, const Vector3& to, float fromRadius, float toRadius,
                             const Paint& paint, int sides) const {
    // The profile holds radius and height, with `from` at height 0, and the rotation lays the Y
    // axis of the lathe along the rod.
    At(from, FromToRotation(Axis::Up, to - from))
        .Lathe({{fromRadius, 0}, {toRadius, Distance(from, to)}}, paint, sides);
}

void MeshBuilder::Cone(const Vector3& base, const Vector3& tip, float radius, const Paint& paint, int sides) const {
    TaperedRod(base, tip, radius, 0, paint, sides);
}

void MeshBuilder::Tube(const std::vector<TubePoint>& path, const Paint& paint, int sides) const {
    std::vector<Vector3> rings;
    Quaternion frame{};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector3 here = path[i].position;
        // Adds the directions into and out of the point, so a ring in a bend leans halfway:
        // arriving along +Y and leaving along +X gives a 45 degree tilt. At the ends the index is
        // clamped, and the point counts as its own neighbour.
        const Vector3 heading = Normalized(here - path[i == 0 ? 0 : i - 1].position) +
                                Normalized(path[std::min(i + 1, path.size() - 1)].position - here);
        // Turning each ring as little as possible keeps the tube from twisting.
        frame = FromToRotation(frame * Axis::Up, heading) * frame;
        AppendRing(rings, path[i].radius, 0, sides);
        for (Vector3& point : std::span(rings).last(sides)) {
            point = here + frame * point;
        }
    }
    draft->AddSolid(target, rings, sides, paint);
}

void MeshBuilder::Torus(const Vector3& center, float radius, float thickness, const Paint& paint, int sides) const {
    const float half = thickness / 2;
    // A diamond-shaped section. The last point must repeat the first exactly, because Lathe
    // compares them to tell a closed loop from a solid with ends.
    At(center).Lathe({{radius, -half}, {radius + half, 0}, {radius, half}, {radius - half, 0}, {radius, -half}}, paint,
                     sides);
}

void MeshBuilder::Sphere(const Vector3& center, float radius, const Paint& paint, int sides) const {
    Ellipsoid(center, Vector3{radius}, paint, sides);
}

void MeshBuilder::Ellipsoid(const Vector3& center, const Vector3& radii, const Paint& paint, int sides) const {
    // Keeps the bands about as tall as the sides are wide: 8 sides give 5 bands from pole to pole.
    // The poles are written out as zero radii, not taken from a rounded sine.
    const int bands = std::max(3, (sides + 2) / 2);
    std::vector<Vector2> profile{{0, -1}};
    for (int band = 1; band < bands; ++band) {
        const float angle = Pi * static_cast<float>(band) / static_cast<float>(bands);
        profile.push_back({std::sin(angle), -std::cos(angle)});
    }
    profile.push_back({0, 1});
    At(center).Scaled(radii).Lathe(profile, paint, sides);
}

void MeshBuilder::Lump(const Vector3& center, const Vector3& radii, const Paint& paint, int seed, bool isFine) const {
    // The unit balls are built on the first call and shared by later lumps. `fine` is made from
    // `coarse`, so it has to come second.
    static const std::vector<Facet> coarse = BeltedFacets(5);
    static const std::vector<Facet> fine = Subdivided(coarse);
    AddLump(*this, center, radii, paint, seed, isFine ? fine : coarse, isFine ? 0.09f : 0.16f);
}

void MeshBuilder::PlainLump(const Vector3& center, const Vector3& radii, const Paint& paint, int seed) const {
    static const std::vector<Facet> plain = BeltedFacets(3);
    AddLump(*this, center, radii, paint, seed, plain, 0.16f);
}

void MeshBuilder::Lathe(const std::vector<Vector2>& profile, const Paint& paint, int sides) const {
    if (target.finestDetail > 0) {
        // Limits the sides to what the widest ring can show. A radius of 0.1 has a girth of about
        // 0.63, so a finest detail of 0.1 allows 6 sides. The limit doesn't go below 4, and a
        // request for 3 stays 3. The profile must not be empty.
        const float girth = 2 * Pi * std::ranges::max(profile, {}, &Vector2::x).x;
        sides = std::min(sides, std::max(FloorToInt(girth / target.finestDetail), 4));
    }
    std::vector<Vector3> rings;
    rings.reserve(profile.size() * sides);
    for (const Vector2& point : profile) {
        AppendRing(rings, point.x, point.y, sides);
    }
    // A profile that returns to its start has no ends to close.
    if (profile.front() == profile.back()) {
        draft->AddSkin(target, rings, sides, paint);
    } else {
        draft->AddSolid(target, rings, sides, paint);
    }
}

void MeshBuilder::Extrude(const std::vector<Vector2>& outline, float thickness, const Paint& paint) const {
    std::vector<Vector2> shape = outline;
    float area = 0;
    for (std::size_t i = 2; i < shape.size(); ++i) {
        // A fan from the first corner sums to twice the signed area, for concave outlines too. A
        // clockwise outline comes out negative and is reversed, since Triangulated looks for
        // anticlockwise ears.
        area += Turning(shape[0], shape[i - 1], shape[i]);
    }
    if (area < 0) {
        std::ranges::reverse(shape);
    }

    const float half = thickness / 2;
    std::vector<Vector3> rings;
    for (const float z : {-half, half}) {
        for (const Vector2& point : shape) {
            rings.emplace_back(point, z);
        }
    }
    draft->AddSkin(target, rings, shape.size(), paint);
    Paint even = paint;
    even.mottle = 0;
    for (const auto& [a, b, c] : Triangulated(shape)) {
        Face({{a, half}, {b, half}, {c, half}}, even);
        // The back runs in the opposite order so that it faces -Z.
        Face({{c, -half}, {b, -half}, {a, -half}}, even);
    }
}

void MeshBuilder::Loft(const std::vector<std::vector<Vector3>>& rings, const Paint& paint) const {
    std::vector<Vector3> points;
    for (const std::vector<Vector3>& ring : rings) {
        points.insert(points.end(), ring.begin(), ring.end());
    }
    // The size of the first ring is used to split up the points, so there must be at least one
    // ring and all rings need equal counts.
    draft->AddSolid(target, points, rings.front().size(), paint);
}

} // namespace Halvesk
