/*
 * Adds a child object to its owner at the start of the scene and gives it either a solid mesh or a
 * single line to draw. Cubes and spheres come from unit shapes that the child's local scale brings
 * to size, while the mesh kinds borrow the owner's own mesh or its bounds. The helpers build
 * geometry only; Start chooses among them and works out the scale. Nothing follows later changes
 * of the settings, as they are read once.
 */
#include "devtools/debug/DebugShapeDrawer.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/rendering/LineRenderer.h"
#include "platform/rendering/MeshDraft.h"
#include "platform/rendering/MeshRenderer.h"

#include <array>
#include <cmath>

namespace Halvesk {
namespace {

constexpr int SphereRings = 8;
constexpr int SphereSides = 12;
constexpr float LineWidth = 0.12f;

/// A cube of side 1 about the origin.
SharedMesh CubeMesh() {
    // Built on the first call and shared by every cube marker after that.
    static const SharedMesh mesh = [] {
        MeshDraft draft;
        // Two rings of four corners, at z -0.5 and 0.5. Both go round in the same order, so that
        // each corner has its partner four places on.
        const std::array<Vector3, 8> rings{Vector3{-0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                                           {0.5f, -0.5f, -0.5f},         {-0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f},
                                           {0.5f, 0.5f, 0.5f},           {0.5f, -0.5f, 0.5f}};
        draft.AddSolid({}, rings, 4, Colors::White);
        return draft.Build(false);
    }();
    return mesh;
}

// Ring 0 is the top pole and ring 8 the bottom one. Ring 4, side 3 is 90 degrees down and 90
// around, which gives (0, 0, 1).
Vector3 OnSphere(int ring, int side) {
    const float down = Radians(180.0f * static_cast<float>(ring) / SphereRings);
    const float around = Radians(360.0f * static_cast<float>(side) / SphereSides);
    return {std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around)};
}

/// A sphere of radius 1.
SharedMesh SphereMesh() {
    static const SharedMesh mesh = [] {
        MeshDraft draft;
        std::vector<Vector3> rings;
        // The poles are left out, as all twelve sides would fall on one point there. Seven rings
        // of twelve make 84 points.
        for (int ring = 1; ring < SphereRings; ++ring) {
            for (int side = 0; side < SphereSides; ++side) {
                rings.push_back(OnSphere(ring, side));
            }
        }
        draft.AddSolid({}, rings, SphereSides, Colors::White);
        return draft.Build(true);
    }();
    return mesh;
}

/// The twelve edges of a box, as one line that runs along some of them twice.
std::vector<Vector3> BoxLines(const Vector3& min, const Vector3& max) {
    const auto corner = [&](int x, int y, int z) {
        return Vector3{x ? max.x : min.x, y ? max.y : min.y, z ? max.z : min.z};
    };
    // No single stroke covers a box without repeating edges. These 16 points make 15 segments,
    // three of which go back along the edge just drawn: at corners (1, 0, 0), (1, 1, 0) and (0, 1,
    // 0).
    return {corner(0, 0, 0), corner(1, 0, 0), corner(1, 1, 0), corner(0, 1, 0), corner(0, 0, 0), corner(0, 0, 1),
            corner(1, 0, 1), corner(1, 0, 0), corner(1, 0, 1), corner(1, 1, 1), corner(1, 1, 0), corner(1, 1, 1),
            corner(0, 1, 1), corner(0, 1, 0), corner(0, 1, 1), corner(0, 0, 1)};
}

/// Three circles about the axes.
std::vector<Vector3> SphereLines() {
    std::vector<Vector3> points;
    for (int axis = 0; axis < 3; ++axis) {
        // Steps of 15 degrees, with the last index included: side 24 is 360 degrees, back at the
        // start, which closes the circle. Each circle has 25 points.
        for (int side = 0; side <= SphereSides * 2; ++side) {
            const float around = Radians(180.0f * static_cast<float>(side) / SphereSides);
            const Vector2 circle{std::cos(around), std::sin(around)};
            points.push_back(axis == 0   ? Vector3{circle.x, circle.y, 0}
                             : axis == 1 ? Vector3{0, circle.x, circle.y}
                                         : Vector3{circle.x, 0, circle.y});
        }
    }
    return points;
}

void AddSolid(SceneObject& shape, SharedMesh mesh, const Color& color) {
    auto& renderer = shape.Add<MeshRenderer>(
        std::move(mesh), MakeMaterial({.color = color, .shading = Shading::Unlit, .blending = Blending::Alpha}));
    renderer.castsShadows = false;
}

void AddLines(SceneObject& shape, std::vector<Vector3> points, const Color& color) {
    auto& lines = shape.Add<LineRenderer>();
    lines.points = std::move(points);
    // The points are in the shape's own space, so its rotation and scale apply to them.
    lines.isLocal = true;
    lines.startWidth = LineWidth;
    lines.endWidth = LineWidth;
    lines.gradient = Gradient(color);
}

} // namespace

void DebugShapeDrawer::Start() {
    if (GameInfoCore::isReleaseBuild) {
        return;
    }
    SceneObject& owner = Object();
    const Vector3 scale = owner.LocalScale() * objectToDrawScaleMultiplier;
    const Vector3 inherited = owner.Scale();
    // The scales below are divided by this one, so a zero on any axis would leave nothing usable.
    if (inherited.x == 0 || inherited.y == 0 || inherited.z == 0) {
        return;
    }
    SceneObject& shape = owner.AddChild("DebugShape");
    const Ref<MeshRenderer> ownMesh = owner.Get<MeshRenderer>();
    const bool isMesh = shapeToBeDrawn == ShapeToBeDrawn::mesh || shapeToBeDrawn == ShapeToBeDrawn::wireMesh;
    if (isMesh && ownMesh && ownMesh->mesh) {
        // With the object's rotation, in the object's scale times the multiplier.
        shape.SetLocalScale(Vector3(objectToDrawScaleMultiplier));
        if (shapeToBeDrawn == ShapeToBeDrawn::mesh) {
            AddSolid(shape, ownMesh->mesh, shapeDebuggerColor);
        } else {
            AddLines(shape, BoxLines(ownMesh->mesh->bounds.min, ownMesh->mesh->bounds.max), shapeDebuggerColor);
        }
        return;
    }
    // Square to the world, and of the size that the object's own scale gives, whatever its parents' scale.
    shape.SetRotation({});
    switch (shapeToBeDrawn) {
    case ShapeToBeDrawn::cube:
        // The child inherits the owner's full scale, so dividing by it cancels it. An owner of
        // local scale 2 under a parent of scale 3 inherits 6; the child gets 2 / 6, and the cube
        // ends with side 2.
        shape.SetLocalScale(scale / inherited);
        AddSolid(shape, CubeMesh(), shapeDebuggerColor);
        break;
    case ShapeToBeDrawn::sphere:
        // Only x counts, on all three axes, so an uneven scale still gives a round sphere. The
        // unit sphere has radius 1, so an x of 2 gives radius 2.
        shape.SetLocalScale(Vector3(scale.x) / inherited);
        AddSolid(shape, SphereMesh(), shapeDebuggerColor);
        break;
    case ShapeToBeDrawn::wireSphere:
        shape.SetLocalScale(Vector3(scale.x) / inherited);
        AddLines(shape, SphereLines(), shapeDebuggerColor);
        break;
    // Besides the wire cube, the mesh kinds end here when the object has no mesh to show.
    default:
        shape.SetLocalScale(scale / inherited);
        AddLines(shape, BoxLines(Vector3(-0.5f), Vector3(0.5f)), shapeDebuggerColor);
        break;
    }
}

} // namespace Halvesk
