/*
 * Collects the meshes of a site into layers, cuts them into pieces by place and puts the result
 * into a scene. Take and AddSolid fill the layers and make their collision meshes from whole
 * forms; DivideByPlace then moves what is drawn into pieces and leaves the layers to collide;
 * AddTo builds the objects from both. Dividing is optional, but it comes after the layers are
 * gathered and before AddTo. The tier of a layer and the range of details of a piece decide what a
 * level of detail gets to see.
 */
#include "content/scenes/world/Scenery.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/models/world/Waterfall.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/scenes/world/Water.h"
#include "environment/effects/TextureAnim.h"
#include "environment/rendering/MobileLayout.h"
#include "environment/rendering/TerrainTextureController.h"
#include "environment/toggles/FoliageDisabler.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Light.h"
#include "platform/scene/Scene.h"
#include "platform/terrain/SplatTerrain.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Halvesk {
namespace {

/// Turns its object about its own Z.
class SteadySpin : public Component {
public:
    explicit SteadySpin(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

private:
    // Scaled by the frame's time, so the speed doesn't depend on the frame rate: 90 degrees a
    // second turn it 1.8 degrees in 0.02 seconds.
    void Update() override { Object().Rotate({0, 0, degreesPerSecond * Time::Delta()}); }

    float degreesPerSecond;
};

std::shared_ptr<const CollisionMesh> CollisionMeshOf(std::initializer_list<const Mesh*> meshes) {
    auto solid = std::make_shared<CollisionMesh>();
    for (const Mesh* mesh : meshes) {
        // Indices count from the start of their own mesh, so they move up by the vertices that are
        // already in. This must be read before the mesh adds its own: after 100 vertices, the next
        // mesh's index 0 becomes 100.
        const auto first = static_cast<std::uint32_t>(solid->vertices.size());
        for (const std::uint32_t index : mesh->indices) {
            solid->indices.push_back(first + index);
        }
        for (const MeshVertex& vertex : mesh->vertices) {
            solid->vertices.push_back(vertex.position);
        }
    }
    return solid;
}

// The mesh stands still and its texture slides over it.
void AddRunningFoam(SceneObject& root, const SharedMesh& veil) {
    MeshRenderer& foam = AddModel(root, "Foam", veil);
    foam.SetMaterial(MakeMaterial({.blending = Blending::Alpha, .faces = Faces::Both, .texture = FoamSprite()}));
    foam.castsShadows = false;
    foam.Object().Add<TextureAnim>().scrollSpeed = {0, -1.2f};
}

/// The sky of the mobile tier: the atmosphere's colours from the horizon up on a dome round the player, with its sun,
/// in place of the sky that the renderer works out for every pixel. It stays off on the other tiers.
void AddMobileSky(SceneObject& root, const AtmosphereSettings& atmosphere) {
    constexpr float Radius = 1300;
    constexpr int Bands = 20;
    const auto skyColorAt = [&](float share) {
        // The power below 1 brings in the zenith's colour early: a tenth of the way up, it already
        // makes up a quarter.
        const Color color = Lerp(atmosphere.horizonColor, atmosphere.zenithColor, std::pow(share, 0.6f));
        const float exposure = atmosphere.exposure;
        return Color{color.r * exposure, color.g * exposure, color.b * exposure};
    };
    const SharedMesh dome = BuildMesh([&atmosphere](const MeshBuilder& sky) {
        constexpr int Sides = 24;
        // Rings by their elevation, from a skirt below the horizon, which hides where the ground ends, to the top.
        std::vector<float> elevations{-0.25f};
        // The bands give 21 rings from the horizon to the top; with the skirt's edge that makes 22
        // rings and 21 strips between them.
        for (int band = 0; band <= Bands; ++band) {
            elevations.push_back(static_cast<float>(band) / Bands * Pi / 2);
        }
        const auto at = [](float elevation, int side) {
            const float around = static_cast<float>(side) / Sides * 2 * Pi;
            return Vector3{std::cos(elevation) * std::cos(around), std::sin(elevation),
                           std::cos(elevation) * std::sin(around)} *
                   Radius;
        };
        for (std::size_t ring = 0; ring + 1 < elevations.size(); ++ring) {
            const float low = elevations[ring];
            const float high = elevations[ring + 1];
            for (int side = 0; side < Sides; ++side) {
                sky.Sheet({at(low, side), at(low, side + 1), at(high, side + 1), at(high, side)}, Colors::White);
            }
        }
        const Vector3 toSun = Normalized(atmosphere.toSun);
        // The sun's far side reaches 0.975 of the radius. It must stay below the 0.99 by which the
        // recolouring tells the dome from the sun.
        sky.Sphere(toSun * (Radius * 0.95f), Radius * 0.025f, Paint(atmosphere.sunColor).Glowing(), 10);
    });
    // Each corner of the dome takes the colour of its own height, so that the sky shades smoothly from the horizon up
    // rather than in rings of one colour each; the sun, inside the dome, keeps its own.
    auto smooth = std::make_shared<Mesh>(*dome);
    for (MeshVertex& vertex : smooth->vertices) {
        // Corners of the skirt have a negative elevation, which is raised to 0 so that they take
        // the horizon's colour.
        if (Length(vertex.position) > Radius * 0.99f) {
            const float elevation = std::asin(std::clamp(vertex.position.y / Radius, -1.0f, 1.0f));
            vertex.color = Packed(skyColorAt(std::max(0.0f, elevation / (Pi / 2))));
        }
    }
    SceneObject& skybox = root.AddChild("MobileSky");
    MeshRenderer& renderer = AddModel(skybox, "Dome", std::move(smooth));
    renderer.SetMaterial(MakeMaterial({.shading = Shading::Unlit, .faces = Faces::Both}));
    renderer.castsShadows = false;
    // The dome starts switched off, while its controller sits on the root, which stays on.
    skybox.SetActive(false);
    root.Add<MobileSkyboxController>().skybox = skybox;
}

void AddFixtures(SceneObject& root, const Site::Fixtures& fixtures, SceneryDetail detail) {
    // The mobile tier drops the smoke, sparks and motes that decorate a place.
    auto& layout = root.Add<OculusQuestLayoutSwitcher>();
    for (const Site::Emitter& emitter : fixtures.emitters) {
        // The switcher receives each emitter's object as it is made, so a new kind of decoration
        // that the mobile tier should drop has to be added to this list too.
        layout.objectsToDisable.emplace_back(
            AddParticles(root, "Particles", emitter.settings, emitter.position).Object());
    }
    for (const Site::Waterfall& waterfall : fixtures.waterfalls) {
        AddRunningFoam(root, waterfall.veil);
        AddWaterfallSound(root, waterfall.foot);
    }
    for (const Site::Wheel& wheel : fixtures.wheels) {
        AddModel(root, "Wheel", wheel.mesh, wheel.hub.position, wheel.hub.rotation)
            .Object()
            .Add<SteadySpin>(wheel.degreesPerSecond);
    }
    // Waterfalls and wheels come at every level of detail, but the lamps' lights only at the
    // highest.
    if (detail == SceneryDetail::High) {
        for (const Site::Lamplight& lamp : fixtures.lamps) {
            Light& light = root.AddChild("Lamp", lamp.position).Add<Light>();
            light.color = lamp.color;
            light.range = lamp.range;
        }
    }
}

/// Layers alike in these are merged into the same pieces.
struct Drawing {
    SceneryDetail leastDetail;
    bool isFoliage;

    // Drawing serves as the key of a map, which needs this order; it also fixes the order in which
    // the groups are cut into pieces.
    auto operator<=>(const Drawing&) const = default;
};

std::string PieceName(const Drawing& drawing, const std::string& firstLayer) {
    if (drawing.isFoliage) {
        return firstLayer;
    }
    return drawing.leastDetail == SceneryDetail::Low ? "Land" : "Cover";
}

/// Where the layers are shown: foliage under its own object, which a wave match switches off in the late waves.
SceneObject& ParentOf(SceneObject& root, bool isFoliage, SceneryUse use, Ref<SceneObject>& foliage) {
    if (!isFoliage) {
        return root;
    }
    if (!foliage) {
        foliage = &root.AddChild("Foliage");
        if (use == SceneryUse::WaveMatch) {
            foliage->Add<FoliageDisabler>();
        }
    }
    return *foliage;
}

} // namespace

// Treats all meshes as one heap of triangles, sorts these into runs by the middle of each, and
// builds a mesh from each run. A triangle is never split, so a piece can reach a little beyond its
// neighbour's edge.
std::vector<ScenePiece> DivideByPlace(std::span<const SharedMesh> meshes, std::span<const bool> casting,
                                      std::size_t mostTriangles) {
    struct Triangle {
        Vector2 middle; // (x, z)
        std::uint32_t mesh;
        std::uint32_t first;
    };
    std::vector<Triangle> triangles;
    for (std::uint32_t at = 0; at < meshes.size(); ++at) {
        const Mesh& mesh = *meshes[at];
        for (std::uint32_t first = 0; first + 3 <= mesh.indices.size(); first += 3) {
            const Vector3 middle =
                (mesh.vertices[mesh.indices[first]].position + mesh.vertices[mesh.indices[first + 1]].position +
                 mesh.vertices[mesh.indices[first + 2]].position) /
                3.0f;
            triangles.push_back({{middle.x, middle.z}, at, first});
        }
    }

    // Cuts each run across its longer side, along X or Z, into two of as many pieces each as their triangles need,
    // until no piece holds more than the most: where the scenery is dense its pieces are small, and where it is
    // sparse they are large.
    using Run = std::span<Triangle>;
    std::vector<Run> runs;
    // A limit of 0 would divide by zero, so it counts as 1.
    const std::size_t most = std::max<std::size_t>(mostTriangles, 1);
    const std::function<void(Run)> cut = [&](Run run) {
        // Rounded up: 700 triangles with a limit of 300 need 3 pieces. The cut then falls at 700 *
        // 1 / 3 = 233, which leaves one piece of 233 and a run of 467 that is cut again into 233
        // and 234.
        const std::size_t count = (run.size() + most - 1) / most;
        if (count <= 1) {
            if (!run.empty()) {
                runs.push_back(run);
            }
            return;
        }
        Vector2 least{Infinity};
        Vector2 greatest{-Infinity};
        for (const Triangle& triangle : run) {
            least = glm::min(least, triangle.middle);
            greatest = glm::max(greatest, triangle.middle);
        }
        // Axis 0 is X and axis 1 is Z, as the middles are seen from above.
        const int axis = greatest.x - least.x >= greatest.y - least.y ? 0 : 1;
        const auto middle = run.begin() + static_cast<std::ptrdiff_t>(run.size() * (count / 2) / count);
        // This only parts the run at the middle, which is cheaper than sorting it. Mesh and index
        // break ties between equal middles, so the same triangles always land on the same side.
        std::ranges::nth_element(run, middle, [axis](const Triangle& one, const Triangle& other) {
            return std::tuple(one.middle[axis], one.mesh, one.first) <
                   std::tuple(other.middle[axis], other.mesh, other.first);
        });
        // Both halves are views into the one list of triangles, which must therefore keep its size
        // until the pieces are built.
        cut(Run(run.begin(), middle));
        cut(Run(middle, run.end()));
    };
    cut(triangles);

    constexpr std::uint32_t Unused = ~0u;
    // For each vertex of each source mesh, its number in the mesh being built. Triangles that
    // share a vertex in the source thus share it in the piece as well.
    std::vector<std::vector<std::uint32_t>> renumbered(meshes.size());
    for (std::uint32_t at = 0; at < meshes.size(); ++at) {
        renumbered[at].assign(meshes[at]->vertices.size(), Unused);
    }
    std::vector<ScenePiece> pieces;
    for (const Run run : runs) {
        // In the order in which they were built, as the whole mesh had them.
        std::ranges::sort(run, {}, [](const Triangle& triangle) { return std::pair(triangle.mesh, triangle.first); });
        const auto castsShadow = [&](const Triangle& triangle) {
            // Meshes beyond the end of `casting` count as casting no shadow, so an empty span is
            // allowed.
            return triangle.mesh < casting.size() && casting[triangle.mesh];
        };
        const auto build = [&](bool onlyCasting) {
            auto piece = std::make_shared<Mesh>();
            for (const Triangle& triangle : run) {
                if (onlyCasting && !castsShadow(triangle)) {
                    continue;
                }
                const Mesh& mesh = *meshes[triangle.mesh];
                for (std::uint32_t corner = 0; corner < 3; ++corner) {
                    const std::uint32_t index = mesh.indices[triangle.first + corner];
                    std::uint32_t& to = renumbered[triangle.mesh][index];
                    if (to == Unused) {
                        to = static_cast<std::uint32_t>(piece->vertices.size());
                        piece->vertices.push_back(mesh.vertices[index]);
                        piece->bounds.Include(mesh.vertices[index].position);
                    }
                    piece->indices.push_back(to);
                }
            }
            // Clears just the entries this run can have set. Otherwise the next mesh would take
            // over numbers that belong to this one, and clearing the whole tables would cost the
            // size of all the scenery for every piece.
            for (const Triangle& triangle : run) {
                const Mesh& mesh = *meshes[triangle.mesh];
                for (std::uint32_t corner = 0; corner < 3; ++corner) {
                    renumbered[triangle.mesh][mesh.indices[triangle.first + corner]] = Unused;
                }
            }
            piece->sections.push_back({0, static_cast<std::uint32_t>(piece->indices.size())});
            return SharedMesh(std::move(piece));
        };
        ScenePiece piece{build(false)};
        // The shadow has three forms, which AddTo tells apart: the drawn mesh itself when
        // everything in it casts, a smaller mesh when only a part does, and null when nothing
        // does.
        if (std::ranges::all_of(run, castsShadow)) {
            piece.shadow = piece.mesh;
        } else if (std::ranges::any_of(run, castsShadow)) {
            piece.shadow = build(true);
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Without any casting meshes no shadow meshes are built, so only the drawn ones are left to
// collect.
std::vector<SharedMesh> DivideByPlace(std::span<const SharedMesh> meshes, std::size_t mostTriangles) {
    std::vector<SharedMesh> divided;
    for (ScenePiece& piece : DivideByPlace(meshes, {}, mostTriangles)) {
        divided.push_back(std::move(piece.mesh));
    }
    return divided;
}

bool Scenery::Layer::IsDrawnAt(SceneryDetail detail) const {
    // The desktop tier is the highest detail and the standalone tier all those below. A standalone
    // layer with a leastDetail of Medium is thus drawn at Medium alone.
    const bool isTiersLevel =
        tier == SceneryTier::Every || (tier == SceneryTier::Desktop) == (detail == SceneryDetail::High);
    return detail >= leastDetail && isTiersLevel;
}

// Layers add up over several calls, but the fixtures are those of the last site taken.
void Scenery::Take(const Site& site) {
    struct Kind {
        std::string name;
        MeshBuilder Site::*builder;
        std::optional<TagType> tag;
        bool castsShadows = true;
        SceneryDetail leastDetail = SceneryDetail::Low;
        bool isFoliage = false;
    };
    // The order matters: the first foliage layer of a group gives its pieces their name. A kind
    // with a tag can be hit; one without is only drawn.
    const std::array<Kind, 9> kinds{
        Kind{"Stonework", &Site::stone, TagType::Wall},
        Kind{"Woodwork", &Site::wood, TagType::Wood},
        Kind{"Trunks", &Site::bark, TagType::Tree},
        Kind{"Straw", &Site::straw, TagType::Straw},
        Kind{"Trimmings", &Site::trim},
        Kind{"Backdrop", &Site::backdrop, {}, false},
        Kind{"GroundCover", &Site::cover, {}, false, SceneryDetail::Medium},
        Kind{"Bushes", &Site::bushes, {}, true, SceneryDetail::Low, true},
        Kind{"Undergrowth", &Site::undergrowth, {}, false, SceneryDetail::Medium, true},
    };
    const Site full = site.DesktopOnly();
    const Site plain = site.StandaloneOnly();
    for (const Kind& kind : kinds) {
        const Layer drawn{.name = kind.name,
                          .mesh = (site.*kind.builder).Build(),
                          .castsShadows = kind.castsShadows,
                          .leastDetail = kind.leastDetail,
                          .isFoliage = kind.isFoliage};
        const SharedMesh fullForms = (full.*kind.builder).Build();
        const SharedMesh plainForms = (plain.*kind.builder).Build();
        // What can be hit of a thing is its full form, on every tier, in the layer of what every tier draws.
        if (!kind.tag) {
            // Goes in even when it is empty, unlike the solid layers and the forms of a single
            // tier.
            layers.push_back(drawn);
        } else if (!drawn.mesh->indices.empty() || !fullForms->indices.empty()) {
            // A thing with nothing but full forms still gets this layer: its own mesh is empty,
            // yet it carries the collision for every tier. Plain forms add nothing to what can be
            // hit.
            Layer solid = drawn;
            solid.solid = CollisionMeshOf({drawn.mesh.get(), fullForms.get()});
            solid.tag = kind.tag;
            layers.push_back(std::move(solid));
        }
        for (const auto& [forms, prefix, tier] : {std::tuple{fullForms, "Full", SceneryTier::Desktop},
                                                  std::tuple{plainForms, "Plain", SceneryTier::Standalone}}) {
            if (!forms->indices.empty()) {
                // Copied from `drawn`, which has neither collision mesh nor tag, so that the full
                // forms don't collide a second time. For the woodwork this gives "FullWoodwork"
                // and "PlainWoodwork".
                Layer layer = drawn;
                layer.name = prefix + kind.name;
                layer.mesh = forms;
                layer.tier = tier;
                layers.push_back(std::move(layer));
            }
        }
    }
    fixtures = site.AllFixtures();
}

void Scenery::AddSolid(std::string name, SharedMesh mesh, TagType tag, bool castsShadows) {
    if (!mesh->indices.empty()) {
        // The mesh is copied rather than moved, because the collision mesh next to it is still to
        // be read from it.
        layers.push_back({std::move(name), mesh, CollisionMeshOf({mesh.get()}), tag, castsShadows});
    }
}

// AddTo makes its colliders from these same collision meshes.
void Scenery::PrepareSolids() const {
    for (const Layer& layer : layers) {
        if (layer.solid) {
            Physics::Prepare(*layer.solid);
        }
    }
}

// Runs once on the gathered layers, as it reads their meshes and then lets go of them. Layers
// marked keepsWhole stay as they are, and AddTo draws them as single objects.
void Scenery::DivideByPlace(std::size_t mostTriangles) {
    std::map<Drawing, std::vector<Layer*>> alike;
    for (Layer& layer : layers) {
        if (!layer.keepsWhole) {
            alike[{layer.leastDetail, layer.isFoliage}].push_back(&layer);
        }
    }
    for (const auto& [drawing, group] : alike) {
        const std::string name = PieceName(drawing, group.front()->name);
        // A tier draws its own forms in the same pieces as what every tier draws, at the cost of keeping that twice.
        struct Range {
            SceneryTier tier;
            SceneryDetail least;
            SceneryDetail most;
        };
        const bool isShared =
            std::ranges::all_of(group, [](const Layer* layer) { return layer->tier == SceneryTier::Every; });
        std::vector<Range> ranges{{SceneryTier::Every, drawing.leastDetail, SceneryDetail::High}};
        if (!isShared) {
            // The two ranges meet without overlapping, so a level of detail draws one set of
            // pieces. They have to agree with the tiers in Layer::IsDrawnAt.
            ranges = {{SceneryTier::Desktop, SceneryDetail::High, SceneryDetail::High},
                      {SceneryTier::Standalone, drawing.leastDetail, SceneryDetail::Medium}};
        }
        for (const Range& range : ranges) {
            std::vector<SharedMesh> meshes;
            // A plain array, because a std::vector<bool> packs its bits and can't be viewed as a
            // span of bool.
            const auto casting = std::make_unique<bool[]>(group.size());
            for (const Layer* layer : group) {
                // Of Stonework, FullStonework and PlainStonework, the desktop range merges the
                // first two and the standalone range the first and the last.
                if (layer->tier == SceneryTier::Every || layer->tier == range.tier) {
                    // Indexed by the meshes taken so far, not by the group, so that the flags stay
                    // in step when a layer is passed over.
                    casting[meshes.size()] = layer->castsShadows;
                    meshes.push_back(layer->mesh);
                }
            }
            // The member of the same name hides the free function, so the namespace has to be
            // spelled out.
            for (ScenePiece& piece : Halvesk::DivideByPlace(meshes, {casting.get(), meshes.size()}, mostTriangles)) {
                pieces.push_back(
                    {name, std::move(piece.mesh), std::move(piece.shadow), range.least, range.most, drawing.isFoliage});
            }
        }
        for (Layer* layer : group) {
            // The collision mesh and the tag stay, so the layer is still hit where its pieces now
            // show it.
            layer->mesh = nullptr;
        }
    }
}

// Changes nothing in the scenery itself, so the same one can be added again, at another detail or
// for another use.
void Scenery::AddTo(Scene& scene, SceneryDetail detail, SceneryUse use) const {
    SceneObject& root = scene.Add("Scenery");
    if (atmosphere) {
        root.Add<Atmosphere>(*atmosphere);
        AddMobileSky(root, *atmosphere);
    }
    Ref<SceneObject> foliage;
    for (const Layer& layer : layers) {
        // A divided layer's pieces show it, and its own object only collides, as does a layer that is hit at a level
        // that does not draw it.
        const bool isDrawn = layer.mesh && layer.IsDrawnAt(detail);
        if (!isDrawn && !layer.solid) {
            continue;
        }
        SceneObject& parent = ParentOf(root, layer.isFoliage, use, foliage);
        SceneObject& object = isDrawn ? AddModel(parent, layer.name, layer.mesh).Object() : parent.AddChild(layer.name);
        // An object that only collides has no renderer, so there may be nothing to set here.
        if (const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>()) {
            renderer->castsShadows = layer.castsShadows;
        }
        if (layer.solid) {
            object.SetLayer(LayerType::terrain);
            // A layer with a collision mesh must have a tag, as it is read here unchecked; Take
            // and AddSolid set the two together.
            SetTag(object, *layer.tag);
            object.Add<Collider>(MeshShape{layer.solid});
        }
    }
    for (const Piece& piece : pieces) {
        if (piece.IsDrawnAt(detail)) {
            MeshRenderer& renderer = AddModel(ParentOf(root, piece.isFoliage, use, foliage), piece.name, piece.mesh);
            renderer.castsShadows = piece.shadow != nullptr;
            // Entered for a partial shadow as well as for none. A piece that casts whole keeps the
            // renderer's own handling, where shadow and drawing use one mesh.
            if (piece.shadow != piece.mesh) {
                renderer.shadowMesh = piece.shadow;
                renderer.isPlainerAfar = false;
            }
        }
    }
    if (water) {
        AddWaterBody(root, "Water", water, waterSize);
    }
    if (splat) {
        auto& ground = root.AddChild("GroundPaints", splat->corner).Add<SplatTerrain>();
        ground.size = splat->size;
        ground.SetAlphamap(splat->cells, splat->cells, GroundPaintCount, splat->weights);
        root.Add<TerrainTextureController>();
    }
    AddFixtures(root, fixtures, detail);
}

} // namespace Halvesk
