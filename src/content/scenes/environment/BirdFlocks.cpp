#include "content/models/MeshBuilder.h"
#include "content/scenes/WaveMapLayout.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "coop/waves/WavesController.h"
#include "environment/props/Movers.h"
#include "environment/rendering/MobileLayout.h"
#include "environment/toggles/FlockEnablingController.h"
#include "platform/math/Random.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// A bird gliding on wings held up in a shallow V, its beak along +Z.
SharedMesh BirdMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& bird) {
        const Paint feathers = Paint(Palette::Charcoal).Mottled(0.2f);
        bird.Ellipsoid({}, {0.16f, 0.14f, 0.5f}, feathers, 6);
        bird.Sphere({0, 0.05f, 0.45f}, 0.12f, feathers, 6);
        bird.Cone({0, 0.04f, 0.55f}, {0, 0.02f, 0.72f}, 0.04f, Palette::Amber, 4);
        for (const float side : {-1.0f, 1.0f}) {
            bird.Sheet({{0, 0.04f, 0.2f},
                        {side * 0.75f, 0.22f, 0.08f},
                        {side * 1.3f, 0.42f, -0.15f},
                        {side * 0.6f, 0.16f, -0.2f},
                        {0, 0.02f, -0.18f}},
                       feathers);
        }
        bird.Sheet({{0, 0, -0.35f}, {0.22f, 0.02f, -0.8f}, {-0.22f, 0.02f, -0.8f}}, feathers);
    });
    return mesh;
}

struct FlockPlace {
    Vector3 center;
    float radius;
    /// Degrees per second about the world's up axis; the sign says which way round.
    float turn;
    int birds;
    /// Turned in whole degrees a second about the up axis alone.
    bool isSteady = false;
};

/// Birds circling `place.center`, each facing the way the circling carries it, bobbing a little on the air.
void AddFlock(SceneObject& flocks, const FlockPlace& place, RandomSource& random) {
    SceneObject& flock = flocks.AddChild("Flock", place.center);
    if (place.isSteady) {
        flock.Add<rotateObject>().speed = static_cast<int>(place.turn);
    } else {
        flock.Add<RotateGameObject>().rotationVector = {0, place.turn, 0};
    }
    for (int index = 0; index < place.birds; ++index) {
        const float bearing =
            360.0f * static_cast<float>(index) / static_cast<float>(place.birds) + random.Range(-12.0f, 12.0f);
        const float reach = place.radius * random.Range(0.75f, 1.15f);
        const Vector3 offset = Euler(0, bearing, 0) * Vector3{reach, random.Range(-1.5f, 1.5f), 0};
        // A positive turn about up carries a point on +X towards −Z; lean into the circle.
        const float heading = bearing + (place.turn > 0 ? 180.0f : 0.0f);
        const float lean = place.turn > 0 ? 18.0f : -18.0f;
        // Far overhead, a bird's shadow would be a speck that costs a draw call of its own.
        MeshRenderer& body = AddModel(flock, "Bird", BirdMesh(), offset);
        body.castsShadows = false;
        SceneObject& bird = body.Object();
        bird.SetLocalRotation(Euler(0, heading, lean));
        auto& bob = bird.Add<UpDownMovementController>();
        bob.oneDirectionMovementDuration = random.Range(0.8f, 1.6f);
        bob.movementSpeed = random.Range(0.3f, 0.6f);
        bob.timer = random.Range(0.0f, bob.oneDirectionMovementDuration);
    }
}

} // namespace

SceneObject& AddBirdFlocks(Scene& scene, const WaveMapLayout& layout, WavesController& waves) {
    Vector3 middle = layout.gate.position;
    float highest = layout.gate.position.y;
    for (const PlatformLayout& platform : layout.platforms) {
        middle += platform.floor.position;
        highest = std::max(highest, platform.floor.position.y);
    }
    middle = middle / static_cast<float>(layout.platforms.size() + 1);
    const Vector3 out = Flat(layout.gate.Forward());

    SceneObject& flocks = scene.Add("Flocks");
    auto& controller = flocks.Add<FlockEnablingController>();
    controller.wavesController = waves;
    controller.flocks = flocks;
    RandomSource random(7);
    // One wide circle over the platforms, and a smaller one further out over the land the enemy comes from.
    AddFlock(flocks, {{middle.x, highest + 26, middle.z}, 16, 9, 7}, random);
    const Vector3 far = middle + out * 45;
    AddFlock(flocks, {{far.x, highest + 20, far.z}, 9, -13, 5, true}, random);
    // A standalone headset is spared them: each bird is a draw call.
    flocks.Add<OculusQuestLayoutSwitcher>().objectsToDisable = {flocks.Children().begin(), flocks.Children().end()};
    return flocks;
}

} // namespace Halvesk
