#include "content/scenes/world/Scenery.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/models/world/Waterfall.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/scenes/world/Water.h"
#include "environment/effects/TextureAnim.h"
#include "environment/rendering/MobileLayout.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Light.h"
#include "platform/scene/Scene.h"

namespace Halvesk {
namespace {

/// Turns its object about its own Z.
class SteadySpin : public Component {
public:
    explicit SteadySpin(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

private:
    void Update() override { Object().Rotate({0, 0, degreesPerSecond * Time::Delta()}); }

    float degreesPerSecond;
};

std::shared_ptr<const CollisionMesh> CollisionMeshOf(const Mesh& mesh) {
    auto solid = std::make_shared<CollisionMesh>();
    solid->indices = mesh.indices;
    solid->vertices.reserve(mesh.vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) {
        solid->vertices.push_back(vertex.position);
    }
    return solid;
}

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
    const SharedMesh dome = BuildMesh([&atmosphere](const MeshBuilder& sky) {
        const auto colorAt = [&](float share) {
            const Color color = Lerp(atmosphere.horizonColor, atmosphere.zenithColor, std::pow(share, 0.6f));
            const float exposure = atmosphere.exposure;
            return Color{color.r * exposure, color.g * exposure, color.b * exposure};
        };
        constexpr int Sides = 24;
        // Rings by their elevation, from a skirt below the horizon, which hides where the ground ends, to the top.
        std::vector<float> elevations{-0.25f};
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
            const Paint paint(colorAt(std::max(0.0f, (low + high) / Pi)));
            for (int side = 0; side < Sides; ++side) {
                sky.Sheet({at(low, side), at(low, side + 1), at(high, side + 1), at(high, side)}, paint);
            }
        }
        const Vector3 toSun = Normalized(atmosphere.toSun);
        sky.Sphere(toSun * (Radius * 0.95f), Radius * 0.025f, Paint(atmosphere.sunColor).Glowing(), 10);
    });
    SceneObject& skybox = root.AddChild("MobileSky");
    MeshRenderer& renderer = AddModel(skybox, "Dome", dome);
    renderer.SetMaterial(MakeMaterial({.shading = Shading::Unlit, .faces = Faces::Both}));
    renderer.castsShadows = false;
    skybox.SetActive(false);
    root.Add<MobileSkyboxController>().skybox = skybox;
}

void AddFixtures(SceneObject& root, const Site::Fixtures& fixtures, SceneryDetail detail) {
    // The mobile tier drops the smoke, sparks and motes that decorate a place.
    auto& layout = root.Add<OculusQuestLayoutSwitcher>();
    for (const Site::Emitter& emitter : fixtures.emitters) {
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
    if (detail == SceneryDetail::High) {
        for (const Site::Lamplight& lamp : fixtures.lamps) {
            Light& light = root.AddChild("Lamp", lamp.position).Add<Light>();
            light.color = lamp.color;
            light.range = lamp.range;
        }
    }
}

} // namespace

void Scenery::Take(const Site& site) {
    AddSolid("Stonework", site.stone.Build(), TagType::Wall);
    AddSolid("Woodwork", site.wood.Build(), TagType::Wood);
    AddSolid("Trunks", site.bark.Build(), TagType::Tree);
    AddSolid("Straw", site.straw.Build(), TagType::Straw);
    layers.push_back({"Trimmings", site.trim.Build()});
    layers.push_back({.name = "Backdrop", .mesh = site.backdrop.Build(), .castsShadows = false});
    layers.push_back({.name = "GroundCover",
                      .mesh = site.cover.Build(),
                      .castsShadows = false,
                      .leastDetail = SceneryDetail::Medium});
    fixtures = site.AllFixtures();
}

void Scenery::AddSolid(std::string name, SharedMesh mesh, TagType tag, bool castsShadows) {
    if (!mesh->indices.empty()) {
        layers.push_back({std::move(name), mesh, CollisionMeshOf(*mesh), tag, castsShadows});
    }
}

void Scenery::PrepareSolids() const {
    for (const Layer& layer : layers) {
        if (layer.solid) {
            Physics::Prepare(*layer.solid);
        }
    }
}

void Scenery::AddTo(Scene& scene, SceneryDetail detail) const {
    SceneObject& root = scene.Add("Scenery");
    if (atmosphere) {
        root.Add<Atmosphere>(*atmosphere);
        AddMobileSky(root, *atmosphere);
    }
    for (const Layer& layer : layers) {
        if (detail < layer.leastDetail) {
            continue;
        }
        MeshRenderer& renderer = AddModel(root, layer.name, layer.mesh);
        renderer.castsShadows = layer.castsShadows;
        if (layer.solid) {
            renderer.Object().SetLayer(LayerType::terrain);
            SetTag(renderer.Object(), *layer.tag);
            renderer.Object().Add<Collider>(MeshShape{layer.solid});
        }
    }
    if (water) {
        AddWaterBody(root, "Water", water, waterSize);
    }
    AddFixtures(root, fixtures, detail);
}

} // namespace Halvesk
