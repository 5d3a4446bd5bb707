#pragma once

#include "content/models/world/Site.h"
#include "content/scenes/world/Terrain.h"
#include "environment/water/WaterInfo.h"
#include "platform/physics/Shapes.h"
#include "platform/rendering/Atmosphere.h"

namespace Halvesk {

class Scene;
enum class TagType;

/// How much of a scenery an environment scene shows. What can be hit is the same at every level.
enum class SceneryDetail {
    Low,    ///< Without grass, flowers and lamplight: a standalone headset of the first kind.
    Medium, ///< Without lamplight: the other standalone headsets.
    High,   ///< The desktop's.
};

/// Which tiers draw a part of a scenery: all of them, or only the desktop (SceneryDetail::High) or only the standalone
/// headsets (the lower levels), where a thing has a full form and a plainer one.
enum class SceneryTier { Every, Desktop, Standalone };

/// Where a scenery is added. Its foliage goes in the late waves of a wave match, and nowhere else.
enum class SceneryUse { Other, WaveMatch };

/// Everything that stands still in a place, merged into a few meshes. It is made once, and added to many scenes.
struct Scenery {
    struct Layer {
        std::string name;
        SharedMesh mesh;
        /// For a layer that things collide with.
        std::shared_ptr<const CollisionMesh> solid;
        std::optional<TagType> tag;
        bool castsShadows = true;
        /// It is drawn at this level and above, where its tier draws; a layer that is hit is there at every level,
        /// drawn or not.
        SceneryDetail leastDetail = SceneryDetail::Low;
        SceneryTier tier = SceneryTier::Every;
        /// Bushes, grass and flowers: shown under an object of their own.
        bool isFoliage = false;
        /// Shown as one mesh even when the rest is divided by place: what lies beyond the land.
        bool keepsWhole = false;

        bool IsDrawnAt(SceneryDetail detail) const;
    };

    /// A piece of ground, holding what the layers alike in detail and foliage show there.
    struct Piece {
        std::string name;
        SharedMesh mesh;
        /// What of it casts shadows, the mesh itself when all does, or none.
        SharedMesh shadow;
        SceneryDetail leastDetail = SceneryDetail::Low;
        SceneryDetail mostDetail = SceneryDetail::High;
        bool isFoliage = false;

        bool IsDrawnAt(SceneryDetail detail) const { return detail >= leastDetail && detail <= mostDetail; }
    };

    /// A part of a place that is loaded beside others has none.
    std::optional<AtmosphereSettings> atmosphere;
    std::vector<Layer> layers;
    SharedMesh water;
    WaterSize waterSize{};
    Site::Fixtures fixtures;
    /// Once the scenery is divided by place, these show what the layers showed, and the layers only collide.
    std::vector<Piece> pieces;
    /// Which of the ground's paints lies where, for what needs to know what is underfoot.
    std::optional<GroundSplatMap> splat;

    /// Takes over what has been built on a site: what the desktop alone draws as layers of the high level, and what
    /// the standalone headsets alone draw as layers of the lower ones.
    void Take(const Site& site);
    void AddSolid(std::string name, SharedMesh mesh, TagType tag, bool castsShadows = true);
    /// Cuts what the layers show into pieces of ground of at most that many triangles, merging the layers of one
    /// detail, so that what lies out of view or out of the shadows' reach is left out a piece at a time. Where some
    /// of those layers are a tier's own, each tier has pieces of its own, with what every tier draws in both. A layer
    /// that keeps whole is shown as it is.
    void DivideByPlace(std::size_t mostTriangles);
    void AddTo(Scene& scene, SceneryDetail detail, SceneryUse use = SceneryUse::Other) const;
    /// Works out the search trees of what can be hit, on any thread, before the scenery is added anywhere.
    void PrepareSolids() const;
};

struct ScenePiece {
    SharedMesh mesh;
    /// The triangles of the meshes that cast shadows; the mesh itself if all do, and empty if none does.
    SharedMesh shadow;
};

/// DivideByPlace below, where `casting[i]` tells whether the triangles of `meshes[i]` cast shadows.
std::vector<ScenePiece> DivideByPlace(std::span<const SharedMesh> meshes, std::span<const bool> casting,
                                      std::size_t mostTriangles);

/// The triangles of the meshes, shared out by where their middles stand into pieces of ground of at most that many: a
/// run of them is halved across its longer side, along X or Z, until each is small enough. A piece keeps the vertices
/// it uses, and its triangles in the order of the meshes.
std::vector<SharedMesh> DivideByPlace(std::span<const SharedMesh> meshes, std::size_t mostTriangles);

} // namespace Halvesk
