#pragma once

#include "content/models/world/Site.h"
#include "environment/water/WaterInfo.h"
#include "platform/physics/Shapes.h"
#include "platform/rendering/Atmosphere.h"

namespace Halvesk {

class Scene;
enum class TagType;

/// How much of a scenery an environment scene shows. What can be hit is the same at every level.
enum class SceneryDetail {
    Low,    ///< Without grass, flowers and lamplight.
    Medium, ///< Without lamplight.
    High,
};

/// Everything that stands still in a place, merged into a few meshes. It is made once, and added to many scenes.
struct Scenery {
    struct Layer {
        std::string name;
        SharedMesh mesh;
        /// For a layer that things collide with.
        std::shared_ptr<const CollisionMesh> solid;
        std::optional<TagType> tag;
        bool castsShadows = true;
        SceneryDetail leastDetail = SceneryDetail::Low;
    };

    /// A part of a place that is loaded beside others has none.
    std::optional<AtmosphereSettings> atmosphere;
    std::vector<Layer> layers;
    SharedMesh water;
    WaterSize waterSize{};
    Site::Fixtures fixtures;

    /// Takes over what has been built on a site.
    void Take(const Site& site);
    void AddSolid(std::string name, SharedMesh mesh, TagType tag, bool castsShadows = true);
    void AddTo(Scene& scene, SceneryDetail detail) const;
    /// Works out the search trees of what can be hit, on any thread, before the scenery is added anywhere.
    void PrepareSolids() const;
};

} // namespace Halvesk
