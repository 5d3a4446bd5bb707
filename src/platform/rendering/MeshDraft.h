#pragma once

#include "platform/math/Random.h"
#include "platform/rendering/Mesh.h"

#include <deque>

namespace Halvesk {

/// The colour and finish of a face. A plain Color converts to it. All shares are in 0..1.
struct Paint {
    Color color;
    float glow = 0;
    float shine = 0;
    float sway = 0;
    float tint = 1;
    float mottle = 0;

    constexpr Paint(const Color& color = {}) : color(color) {}

    /// Shines by itself: embers, runes, lit windows.
    constexpr Paint Glowing(float share = 1) const { return With(&Paint::glow, share); }
    /// Glints in the sun: metal, gems.
    constexpr Paint Shiny(float share = 1) const { return With(&Paint::shine, share); }
    /// Moves in the wind: leaves, cloth.
    constexpr Paint Swaying(float share = 1) const { return With(&Paint::sway, share); }
    /// Keeps its colour when the material's colour tints the rest of the mesh.
    constexpr Paint Untinted() const { return With(&Paint::tint, 0); }
    /// Each face is lighter or darker by up to that share: stone, foliage.
    constexpr Paint Mottled(float share = 0.06f) const { return With(&Paint::mottle, share); }

private:
    constexpr Paint With(float Paint::*field, float value) const {
        Paint changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// Collects flat-shaded faces into a mesh.
class MeshDraft {
public:
    /// Where faces go: their transform, which may mirror, their bone and their material slot.
    struct Target {
        Matrix4 transform{1};
        std::uint32_t bone = 0;
        std::size_t slot = 0;
        /// Solids that would fit into a cube of this side are left out.
        float finestDetail = 0;

        /// Goes on to a place within the present one.
        void Place(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    };

    /// A convex face with clockwise corners. One without an area is left out. `uvs` is empty or one for each corner.
    void AddFace(const Target& target, std::span<const Vector3> corners, const Paint& paint,
                 std::span<const Vector2> uvs = {});
    /// Joins each ring of `ringSize` points to the next. Rings run clockwise, looking back from the later ones.
    void AddSkin(const Target& target, std::span<const Vector3> rings, std::size_t ringSize, const Paint& paint);
    /// A skin with both ends closed, facing outwards whichever way its rings run.
    void AddSolid(const Target& target, std::span<const Vector3> rings, std::size_t ringSize, const Paint& paint);
    /// A copy of a finished mesh, with its colours multiplied.
    void AddMesh(const Target& target, const Mesh& mesh, const Color& tint);

    /// With `isSmooth`, faces that meet share their normals.
    SharedMesh Build(bool isSmooth) const;

private:
    std::vector<std::uint32_t>& Indices(std::size_t slot);

    /// A landscape has hundreds of thousands, which a vector would move again and again as it grows.
    std::deque<MeshVertex> vertices;
    std::vector<std::vector<std::uint32_t>> slots;
    RandomSource random;
};

} // namespace Halvesk
