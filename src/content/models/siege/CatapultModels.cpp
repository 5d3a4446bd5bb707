/*
 * Builds the meshes of a catapult and of what stands around it, from its plinth to the war horn
 * and the mark for a volley. Shapes without parameters are made once and kept in statics; plinth,
 * rope, horn rack and volley mark depend on their arguments and are built anew on each call, so
 * keep the result rather than ask again. Frame and arm are separate meshes: the frame has its axle
 * at CatapultPivot, and the arm is drawn around its own origin, which belongs on that axle.
 */
#include "content/models/siege/CatapultModels.h"

#include "content/models/MeshBuilder.h"

namespace Halvesk {
namespace {

constexpr Paint CatapultTimber = Paint(Palette::Wood).Mottled(0.05f);
constexpr Paint CatapultDarkTimber = Paint(Palette::DarkWood).Mottled(0.05f);
constexpr Paint CatapultIron = Paint(Palette::DarkIron).Shiny(0.4f);

// `side` must be -1 or 1, and puts the iron cap on the outer face. With the hub at x 1 and side 1
// the wheel spans 0.88 to 1.12 and the cap reaches 1.2. The callers set the hub at 0.5, the
// wheel's radius, so that it stands on the ground.
void CatapultWheel(const MeshBuilder& frame, const Vector3& hub, float side) {
    frame.Rod(hub - Vector3{0.12f * side, 0, 0}, hub + Vector3{0.12f * side, 0, 0}, 0.5f, CatapultDarkTimber, 10);
    frame.Rod(hub + Vector3{0.12f * side, 0, 0}, hub + Vector3{0.2f * side, 0, 0}, 0.14f, CatapultIron, 6);
}

} // namespace

SharedMesh CatapultFrameMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& frame) {
        for (const float side : {-1.0f, 1.0f}) {
            const float x = 0.62f * side;
            frame.Beam({x, 0.5f, -2.1f}, {x, 0.5f, 2.0f}, {0.26f, 0.3f}, CatapultTimber);
            CatapultWheel(frame, {1.0f * side, 0.5f, -1.45f}, side);
            CatapultWheel(frame, {1.0f * side, 0.5f, 1.35f}, side);
            // The uprights that carry the stop, braced from the front.
            frame.Beam({x, 0.5f, -0.55f}, {x, 3.45f, 0.6f}, {0.22f, 0.22f}, CatapultTimber);
            frame.Beam({x, 0.5f, 1.75f}, {x, 3.3f, 0.65f}, {0.18f, 0.18f}, CatapultDarkTimber);
            frame.Beam({x, 0.5f, -1.95f}, {x, 1.55f, -0.5f}, {0.16f, 0.16f}, CatapultDarkTimber);
            frame.Box({x, CatapultPivot.y, CatapultPivot.z}, {0.3f, 0.3f, 0.3f}, CatapultIron);
        }
        // The crossbeams end at 0.75, flush with the outer faces of the rails: 0.62 plus half of
        // 0.26.
        for (const float z : {-1.9f, -0.4f, 1.8f}) {
            frame.Beam({-0.75f, 0.5f, z}, {0.75f, 0.5f, z}, {0.24f, 0.24f}, CatapultDarkTimber);
        }
        // The axles end at 1.05, inside the wheels, so that their ends stay hidden.
        frame.Rod({-1.05f, 0.5f, -1.45f}, {1.05f, 0.5f, -1.45f}, 0.08f, CatapultIron);
        frame.Rod({-1.05f, 0.5f, 1.35f}, {1.05f, 0.5f, 1.35f}, 0.08f, CatapultIron);
        frame.Rod({-0.75f, CatapultPivot.y, CatapultPivot.z}, {0.75f, CatapultPivot.y, CatapultPivot.z}, 0.1f,
                  CatapultIron);
        // The stop that the arm strikes, padded with straw.
        frame.Beam({-0.8f, 3.4f, 0.62f}, {0.8f, 3.4f, 0.62f}, {0.26f, 0.26f}, CatapultTimber);
        // The straw reaches back to z 0.31, while the beam's rear face lies at 0.49, so the arm
        // meets the padding first.
        frame.Ellipsoid({0, 3.35f, 0.45f}, {0.3f, 0.22f, 0.14f}, Paint(Palette::Straw).Mottled(0.1f));
        // The winch, wound with rope.
        frame.Rod({-0.62f, CatapultWinch.y, CatapultWinch.z}, {0.62f, CatapultWinch.y, CatapultWinch.z}, 0.16f,
                  CatapultDarkTimber, 8);
        frame.Rod({-0.3f, CatapultWinch.y, CatapultWinch.z}, {0.3f, CatapultWinch.y, CatapultWinch.z}, 0.21f,
                  Paint(Palette::Rope).Mottled(0.08f), 8);
        frame.Beam({0.75f, CatapultWinch.y, CatapultWinch.z}, {0.75f, CatapultWinch.y + 0.55f, CatapultWinch.z - 0.1f},
                   {0.08f, 0.08f}, CatapultIron);
    });
    return mesh;
}

SharedMesh CatapultArmMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& arm) {
        // The arm points along -Z from its pivot, with a short stub in front. It stops 0.2 before
        // the bucket's centre, which lies at the full CatapultArmLength.
        arm.Beam({0, 0, 0.35f}, {0, 0.05f, -CatapultArmLength + 0.2f}, {0.22f, 0.26f}, CatapultTimber);
        arm.Box({0, 0, 0}, {0.34f, 0.34f, 0.34f}, CatapultIron);
        for (const float z : {-0.9f, -1.8f}) {
            arm.Box({0, 0.02f, z}, {0.26f, 0.3f, 0.08f}, CatapultIron);
        }
        // The bucket: a shallow bowl bound with iron.
        const MeshBuilder bucket = arm.At({0, 0.12f, -CatapultArmLength});
        // The last point turns back in from 0.62 to 0.56, which gives the bowl a thick lip for the
        // iron ring.
        bucket.Lathe({{0.1f, 0}, {0.5f, 0.12f}, {0.62f, 0.38f}, {0.56f, 0.42f}}, CatapultDarkTimber, 10);
        bucket.Torus({0, 0.38f, 0}, 0.6f, 0.05f, CatapultIron, 12);
    });
    return mesh;
}

// The deck lies at about height 0 and `depth` is how far the stone goes down from there, so it
// must be above 0.
SharedMesh CatapultPlinthMesh(float depth) {
    return BuildMesh([depth](const MeshBuilder& plinth) {
        const float width = 2 * CatapultPlinthHalfWidth;
        const float length = CatapultPlinthFront - CatapultPlinthBack;
        const float middle = (CatapultPlinthFront + CatapultPlinthBack) / 2;
        const Paint core = Paint(Palette::Stone.Shaded(0.8f)).Mottled(0.08f);
        plinth.Box({0, -depth / 2, middle}, {width, depth, length}, core);

        // Courses of dressed blocks a little proud of the core, each course set half a block along from the one
        // below, no two neighbours of quite the same stone.
        constexpr float Course = 1;
        /// Below that the bastion stands among the walls, or in the ground.
        constexpr float CoursedDepth = 10;
        constexpr float Proud = 0.06f;
        constexpr float Joint = 0.05f;
        const Paint stones[] = {Paint(Palette::Stone).Mottled(0.1f), Paint(Palette::Stone.Shaded(0.9f)).Mottled(0.1f),
                                Paint(Lerp(Palette::Stone, Palette::PaleStone, 0.35f)).Mottled(0.1f)};
        // Lays one course along one face. `from` is the face's starting corner, `along` and `out`
        // its direction and its normal, `top` the course's upper edge. Both directions must be
        // unit vectors along an axis, because the block's size is made from their absolute values.
        const auto blocks = [&](const Vector3& from, const Vector3& along, float span, const Vector3& out, int row,
                                float top) {
            // Fits whole blocks of about 1.6 to the face, and at least one: a span of 8 gives five
            // blocks of 1.6.
            const int count = std::max(1, RoundToInt(span / 1.6f));
            const float size = span / static_cast<float>(count);
            const float shift = row % 2 == 0 ? 0 : size / 2;
            // Runs one index past `count`, because a shifted course needs an extra block to reach
            // the end. With a span of 8, an odd row starts with a half block from 0 to 0.8 and
            // ends with one from 7.2 to 8. In an even row the extra block has no length, and the
            // test below drops it.
            for (int index = 0; index <= count; ++index) {
                const float start = std::max(0.0f, static_cast<float>(index) * size - shift);
                const float end = std::min(span, static_cast<float>(index + 1) * size - shift);
                if (end - start < 0.2f) {
                    continue;
                }
                // The block's inner face touches the core and its outer face stands out by Proud.
                // Joint comes off the length and the height, so that the core shows as a dark line
                // between the blocks.
                const Vector3 centre =
                    from + along * ((start + end) / 2) + out * (Proud / 2) + Axis::Up * (top - Course / 2);
                const Vector3 extent =
                    glm::abs(along) * (end - start - Joint) + glm::abs(out) * Proud + Axis::Up * (Course - Joint);
                plinth.Box(centre, extent, stones[(row + index) % 3]);
            }
        };
        const float back = CatapultPlinthBack;
        const float front = CatapultPlinthFront;
        const float half = CatapultPlinthHalfWidth;
        // A depth of 2.5 gives rows 0 to 2; from a depth of 10 on there are ten rows, and bare
        // core below them.
        for (int row = 0; static_cast<float>(row) * Course < std::min(depth, CoursedDepth); ++row) {
            // The first course begins at -0.25, exactly at the underside of the coping.
            const float top = -0.25f - static_cast<float>(row) * Course;
            blocks({-half, 0, front}, Axis::Right, width, Axis::Forward, row, top);
            // The back and right faces count one row ahead, so that their half-block shift falls
            // in the other courses than on the front and left.
            blocks({-half, 0, back}, Axis::Right, width, -Axis::Forward, row + 1, top);
            blocks({-half, 0, back}, Axis::Forward, length, -Axis::Right, row, top);
            blocks({half, 0, back}, Axis::Forward, length, Axis::Right, row + 1, top);
        }

        // A coping that overhangs the courses, and a deck of planks under the catapult.
        plinth.Box({0, -0.12f, middle}, {width + 0.3f, 0.26f, length + 0.3f}, Paint(Palette::PaleStone).Mottled(0.05f));
        // Planks of 0.38 every 0.42 leave gaps of 0.04.
        for (float x = -half + 0.35f; x < half - 0.2f; x += 0.42f) {
            plinth.Box({x, 0.02f, middle}, {0.38f, 0.04f, length - 0.5f}, Paint(Palette::Wood).Mottled(0.12f));
        }
        // A low parapet at the front, below the arm's swing, and merlons along the sides, low enough to pass under
        // the lever's rope and the resting bucket.
        plinth.Box({0, 0.3f, front - 0.1f}, {width, 0.6f, 0.3f}, Paint(Palette::PaleStone).Mottled(0.05f));
        for (const float side : {-1.0f, 1.0f}) {
            // Blocks of 0.55 every 1.1 leave gaps as long as themselves. The last centre lies more
            // than 0.6 behind the front, which keeps the merlon clear of the parapet's rear face
            // at 0.25.
            for (float z = back + 0.45f; z < front - 0.6f; z += 1.1f) {
                plinth.Box({side * (half - 0.05f), 0.22f, z}, {0.3f, 0.44f, 0.55f},
                           Paint(Palette::PaleStone).Mottled(0.06f));
            }
        }
    });
}

SharedMesh CatapultRockMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& rock) {
        rock.Lump({}, {0.36f, 0.32f, 0.34f}, Paint(Palette::DarkStone).Mottled(0.12f), 7, true);
    });
    return mesh;
}

SharedMesh CatapultLeverPostMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& post) {
        post.Box({0, 0.05f, 0}, {0.5f, 0.1f, 0.5f}, CatapultDarkTimber);
        post.Beam({0, 0.1f, 0}, {0, 1.3f, 0}, {0.2f, 0.2f}, CatapultTimber);
        post.Rod({-0.16f, 1.2f, 0}, {0.16f, 1.2f, 0}, 0.05f, CatapultIron);
    });
    return mesh;
}

// The origin lies 0.1 above the lower end, so a turn about it swings the grip one way and the
// short stub the other.
SharedMesh CatapultLeverHandleMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& handle) {
        handle.Beam({0, -0.1f, 0}, {0, 1.05f, 0}, {0.09f, 0.09f}, CatapultIron);
        handle.Rod({0, 0.95f, 0}, {0, 1.35f, 0}, 0.07f, Paint(Palette::DarkLeather), 8);
        handle.Sphere({0, 1.38f, 0}, 0.09f, Paint(Palette::Red).Shiny(0.2f), 8);
    });
    return mesh;
}

SharedMesh SaggingRopeMesh(const Vector3& from, const Vector3& to, float sag) {
    return BuildMesh([&](const MeshBuilder& rope) {
        std::vector<TubePoint> path;
        for (int i = 0; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8;
            // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the rope meets `from`
            // and `to` exactly and `sag` is its drop halfway. A sag of 0.5 lowers the point at a
            // quarter of the way by 0.375.
            path.push_back({Lerp(from, to, t) + Axis::Down * (sag * 4 * t * (1 - t)), 0.045f});
        }
        rope.Tube(path, Paint(Palette::Rope).Mottled(0.05f), 5);
    });
}

SharedMesh WarHornMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& horn) {
        std::vector<TubePoint> path;
        for (int i = 0; i <= 10; ++i) {
            const float t = static_cast<float>(i) / 10;
            // The horn rises and then dips again, as 2.6 radians is a little less than half a
            // turn. Its radius grows with the square of t, from 0.035 to 0.165, so most of the
            // flare comes near the mouth.
            path.push_back({{0, 0.22f * std::sin(t * 2.6f), 0.85f * t}, 0.035f + 0.13f * t * t});
        }
        horn.Tube(path, Paint(Palette::Bone).Mottled(0.06f), 10);
        horn.Rod({0, 0, -0.06f}, {0, 0, 0.04f}, 0.045f, Paint(Palette::Bronze).Shiny(0.6f), 8);
        for (const float t : {0.35f, 0.7f, 0.97f}) {
            // Repeats the path's formula to find the horn's middle, and below it the radius plus
            // 0.005 so that the band shows. Change the curve or the flare in both places, or the
            // bands slip off the horn.
            const Vector3 at{0, 0.22f * std::sin(t * 2.6f), 0.85f * t};
            horn.At(at, Euler(90, 0, 0)).Torus({}, 0.04f + 0.13f * t * t, 0.018f, Paint(Palette::Bronze).Shiny(0.6f));
        }
        horn.Tube({{{0, 0.02f, 0.2f}, 0.012f}, {{0, 0.3f, 0.45f}, 0.012f}, {{0, 0.26f, 0.7f}, 0.012f}},
                  Paint(Palette::DarkLeather), 4);
    });
    return mesh;
}

// `height` is a reference for the posts and pegs, not the full height: the pegs sit 0.12 below it
// and the red board ends 0.7 above it.
SharedMesh HornRackMesh(float height) {
    return BuildMesh([height](const MeshBuilder& rack) {
        rack.Box({0, 0.06f, 0}, {0.9f, 0.12f, 0.5f}, CatapultDarkTimber);
        for (const float x : {-0.35f, 0.35f}) {
            rack.Beam({x, 0.1f, 0}, {x, height + 0.1f, 0}, {0.1f, 0.1f}, CatapultTimber);
            rack.Beam({x, height - 0.12f, -0.05f}, {x, height - 0.12f, 0.16f}, {0.06f, 0.06f}, CatapultIron);
        }
        rack.Beam({-0.4f, height + 0.12f, 0}, {0.4f, height + 0.12f, 0}, {0.1f, 0.1f}, CatapultTimber);
        rack.Box({0, height + 0.45f, 0}, {0.5f, 0.5f, 0.05f}, Paint(Palette::Red).Mottled(0.05f));
        rack.Box({0, height + 0.45f, 0.03f}, {0.2f, 0.2f, 0.02f}, Paint(Palette::Gold).Shiny(0.5f));
    });
}

// The rings' and bars' lengths grow with `radius` but their thickness does not. A radius of 3
// gives an inner ring of 1.35 and a cross 0.9 long; the outer ring reaches 0.12 beyond the radius.
SharedMesh VolleyMarkMesh(float radius) {
    return BuildMesh([radius](const MeshBuilder& mark) {
        const Paint glow = Paint(Palette::Amber).Glowing(0.8f).Untinted();
        mark.Torus({0, 0.15f, 0}, radius, 0.12f, glow, 24);
        mark.Torus({0, 0.15f, 0}, radius * 0.45f, 0.08f, glow, 16);
        mark.Box({0, 0.15f, 0}, {radius * 0.3f, 0.05f, 0.12f}, glow);
        mark.Box({0, 0.15f, 0}, {0.12f, 0.05f, radius * 0.3f}, glow);
    });
}

} // namespace Halvesk
