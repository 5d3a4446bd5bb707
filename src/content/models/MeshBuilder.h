#pragma once

#include "content/models/Palette.h"
#include "platform/rendering/MeshDraft.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

/// A point on the path of a tube, and the tube's radius there.
struct TubePoint {
    Vector3 position{};
    float radius = 0;
};

/// Makes a flat-shaded, coloured mesh from simple solids. A builder is a cheap handle: At, Mirrored and OnBone give
/// another handle that adds to the same mesh from another place.
///
///     SharedMesh MalletMesh() {
///         static const SharedMesh mesh = BuildMesh([](const MeshBuilder& mallet) {
///             mallet.Rod({0, 0, 0}, {0, 1, 0}, 0.05f, Palette::Wood);
///             mallet.At({0, 1, 0}, Euler(0, 0, 5)).Box({}, {0.5f, 0.2f, 0.2f}, Paint(Palette::Iron).Shiny());
///         });
///         return mesh;
///     }
class MeshBuilder {
public:
    MeshBuilder();

    /// Moved, turned and scaled within this builder's space.
    MeshBuilder At(const Vector3& position, const Quaternion& rotation = {}, float scale = 1) const;
    MeshBuilder Scaled(const Vector3& scale) const;
    /// With X reversed.
    MeshBuilder Mirrored() const { return Scaled({-1, 1, 1}); }
    /// `for (const MeshBuilder& side : body.BothSides())` makes the right side and its mirror image.
    std::array<MeshBuilder, 2> BothSides() const { return {*this, Mirrored()}; }
    /// Adds parts that follow `MeshRenderer::bones[bone]`, in that bone's own space.
    MeshBuilder OnBone(int bone) const;
    /// Leaves out the solids and bevels that are smaller than that, and gives round shapes no narrower sides.
    MeshBuilder WithoutDetailUnder(float size) const;
    /// Adds parts that another material slot draws.
    MeshBuilder InSlot(int slot) const;
    /// Adds to the other builder's mesh from this builder's place, where both meshes share their space.
    MeshBuilder InMeshOf(const MeshBuilder& other) const;

    void Box(const Vector3& center, const Vector3& size, const Paint& paint) const;
    /// A box with its edges cut off.
    void BevelledBox(const Vector3& center, const Vector3& size, float bevel, const Paint& paint) const;
    /// Stands on `base`, and changes from one width and depth to another. A top of no depth makes a roof or a blade.
    void TaperedBox(const Vector3& base, const Vector2& bottom, const Vector2& top, float height, const Paint& paint,
                    const Vector2& topShift = {}) const;
    /// A box between two points; `section` is its width and thickness.
    void Beam(const Vector3& from, const Vector3& to, const Vector2& section, const Paint& paint) const;

    void Rod(const Vector3& from, const Vector3& to, float radius, const Paint& paint, int sides = 6) const;
    void TaperedRod(const Vector3& from, const Vector3& to, float fromRadius, float toRadius, const Paint& paint,
                    int sides = 6) const;
    void Cone(const Vector3& base, const Vector3& tip, float radius, const Paint& paint, int sides = 6) const;
    /// A bent rod: a horn, a branch, a bow's limb.
    void Tube(const std::vector<TubePoint>& path, const Paint& paint, int sides = 6) const;
    /// Lies level around the centre.
    void Torus(const Vector3& center, float radius, float thickness, const Paint& paint, int sides = 12) const;

    void Sphere(const Vector3& center, float radius, const Paint& paint, int sides = 8) const;
    void Ellipsoid(const Vector3& center, const Vector3& radii, const Paint& paint, int sides = 8) const;
    /// An uneven ball of 20 faces, or 80 if `isFine`: a rock, a bush. Each seed gives another.
    void Lump(const Vector3& center, const Vector3& radii, const Paint& paint, int seed = 0, bool isFine = false) const;
    /// The same of 12 faces, for what is drawn small or far off on a slow machine.
    void PlainLump(const Vector3& center, const Vector3& radii, const Paint& paint, int seed = 0) const;

    /// Turns a profile of (radius, height) points about Y. The ends are closed, unless the profile returns to its
    /// first point; such a one goes up on the outside.
    void Lathe(const std::vector<Vector2>& profile, const Paint& paint, int sides = 8) const;
    /// A flat shape in the XY plane, which may be concave and run either way, given a thickness around Z = 0.
    void Extrude(const std::vector<Vector2>& outline, float thickness, const Paint& paint) const;
    /// Joins convex rings of equally many points, which may run either way, and closes the ends.
    void Loft(const std::vector<std::vector<Vector3>>& rings, const Paint& paint) const;

    /// A convex face, seen from the side on which its corners run clockwise.
    void Face(std::initializer_list<Vector3> corners, const Paint& paint) const;
    /// A convex face that is seen from both sides: a feather, a flag.
    void Sheet(std::initializer_list<Vector3> corners, const Paint& paint) const;
    /// A rectangle in the XY plane, seen from -Z, over which a material's texture is spread.
    void Quad(const Vector3& center, const Vector2& size, const Paint& paint) const;
    /// A copy of a finished mesh, with its colours multiplied.
    void Add(const SharedMesh& mesh, const Color& tint = {}) const;

    SharedMesh Build() const;
    /// Without facets: for bubbles and domes.
    SharedMesh BuildSmooth() const;

private:
    std::shared_ptr<MeshDraft> draft;
    MeshDraft::Target target;
};

SharedMesh BuildMesh(const std::function<void(const MeshBuilder&)>& build);

/// A new child that shows the mesh. Its object is `AddModel(...).Object()`.
MeshRenderer& AddModel(SceneObject& parent, std::string name, SharedMesh mesh, const Vector3& position = {},
                       const Quaternion& rotation = {});

} // namespace Halvesk
