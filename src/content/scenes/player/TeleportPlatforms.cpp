/*
 * Builds the platforms between which players teleport, together with the services that manage them
 * and the spawner of the local player. Each platform gets a glowing marker, a trigger to hit, an
 * anchor for the pause menu and warning walls around its edge. The manager's list keeps the order
 * of the layouts, and that order decides which platform is shared, which stage each belongs to and
 * where the player starts. Names are given once all platforms stand, and the spawner is added last
 * because it needs the first of them.
 */
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/scenes/player/PlayerPieces.h"
#include "content/templates/ui/PlayerDisplays.h"
#include "environment/authoring/NameGivers.h"
#include "foundation/layers/LayerType.h"
#include "platform/physics/Collider.h"
#include "player/devices/PlatformModelSelector.h"
#include "player/rig/PlatformWarning.h"
#include "player/teleport/PlayerSpawnOnStartController.h"
#include "player/teleport/ShootToTeleportIndicatorController.h"
#include "player/teleport/TeleportController.h"
#include "player/teleport/TeleportsManager.h"

namespace Halvesk {
namespace {

constexpr Color MarkerColor = Color::Hex(0x18B4FF);
// The ring, the beam, the motes and the trigger are all sized from this and the height below, so
// that what a player sees matches what he can hit.
constexpr float BeamRadius = 1.3f;
constexpr float BeamHeight = 4.4f;

/// A ring on the floor, and an arrowhead that points down into it.
SharedMesh MarkerMesh() {
    // Built on the first call and then shared by all markers.
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& marker) {
        const Paint light = Paint(MarkerColor).Glowing(0.85f);
        marker.Torus({0, 0.08f, 0}, BeamRadius, 0.07f, light, 16);
        // The points are radius and height: the tip at 2, the widest part of 1.05 at 3.4, then a
        // narrow shaft up to 4.6. Four sides make it a pyramid.
        marker.Lathe({{0, 2}, {1.05f, 3.4f}, {0.4f, 3.4f}, {0.4f, 4.6f}}, light, 4);
    });
    return mesh;
}

/// Bands of light that thin out upwards.
SharedMesh MarkerBeamMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& beam) {
        constexpr int bands = 12;
        constexpr int sides = 16;
        const auto at = [](int side, int band) {
            // The multiplication by a float comes first, so neither division is done in integers.
            // Side 4 of 16 and band 6 of 12 give a yaw of 90 degrees and a height of 2.2. Side 16
            // gives 360 degrees and meets side 0, which closes the ring.
            return Euler(0, 360.0f * side / sides, 0) * Vector3{0, BeamHeight * band / bands, BeamRadius};
        };
        for (int band = 0; band < bands; ++band) {
            // The brightness falls from 1 in the lowest band to 0.5 in band 6 and about 0.08 in
            // the last. Without the cast the integer division would give 0 for every band, and the
            // beam would not fade.
            const Color color = MarkerColor.Shaded(1 - static_cast<float>(band) / bands);
            for (int side = 0; side < sides; ++side) {
                beam.Sheet({at(side, band), at(side, band + 1), at(side + 1, band + 1), at(side + 1, band)}, color);
            }
        }
    });
    return mesh;
}

SceneObject& AddMarker(SceneObject& platform, bool hasHint) {
    // Additive blending adds the beam's colour to what is behind it, so the darker upper bands
    // seem to vanish instead of turning black.
    static const SharedMaterial light =
        MakeMaterial({.shading = Shading::Unlit, .blending = Blending::Additive, .opacity = 0.4f});
    SceneObject& marker = platform.AddChild("Marker");
    AddModel(marker, "Arrowhead", MarkerMesh()).castsShadows = false;
    MeshRenderer& beam = AddModel(marker, "Beam", MarkerBeamMesh());
    beam.SetMaterial(light);
    beam.castsShadows = false;
    AddParticles(marker, "Motes", Particles::Motes(MarkerColor, 2 * BeamRadius), {0, 1.5f, 0});

    auto& hint = marker.Add<ShootToTeleportIndicatorController>();
    hint.shootToTeleportText = TeleportHintTemplate();
    // Every marker carries the hint component, but it is forced off wherever no hint was asked
    // for.
    hint.forceDisable = !hasHint;
    return marker;
}

/// Chalk soles on the floor, of somebody who stands turned by that much.
SceneObject& AddFootprints(SceneObject& platform, std::string name, float yaw) {
    // One mesh serves all three stances, and the yaw is applied to the model that shows it.
    static const SharedMesh soles = BuildMesh([](const MeshBuilder& chalk) {
        for (const MeshBuilder& side : chalk.BothSides()) {
            const MeshBuilder sole = side.At({0.36f, 0.02f, 0}, Euler(0, 10, 0));
            sole.Ellipsoid({0, 0, 0.1f}, {0.11f, 0.01f, 0.2f}, Palette::Bone, 10);
            sole.Ellipsoid({0, 0, -0.22f}, {0.085f, 0.01f, 0.09f}, Palette::Bone, 10);
        }
    });
    MeshRenderer& prints = AddModel(platform, std::move(name), soles, {}, Euler(0, yaw, 0));
    prints.castsShadows = false;
    return prints.Object();
}

/// Shows a newcomer how to stand: the shoulder of the bow arm forward, or squarely where the handedness is not told.
void AddStanceMarks(SceneObject& platform) {
    // A right-handed player holds the bow in the left hand, so a turn to the right brings that
    // shoulder forward. The left-handed stance is the mirror image, with the negative angle.
    constexpr float sideOn = 55;
    auto& selector = platform.Add<PlatformModelSelector>();
    selector.righthandedPlatform = AddFootprints(platform, "RightHandedStance", sideOn);
    selector.lefthandedPlatform = AddFootprints(platform, "LeftHandedStance", -sideOn);
    selector.htcVivePlatform = AddFootprints(platform, "SquareStance", 0);
}

/// Four walls, a step beyond the platform's edge, so that players may lean out to shoot.
void AddPlatformWarnings(SceneObject& platform, float radius) {
    constexpr float leeway = 1.5f;
    constexpr float depth = 3;
    constexpr float height = 6;
    const float inner = radius + leeway;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        SceneObject& wall = platform.AddChild("PlatformWarning", {}, Euler(0, yaw, 0));
        wall.SetLayer(LayerType::controller);
        // For a radius of 3 the inner face is at 4.5 and the wall reaches to 7.5, centred at 6.
        // Its width of 15 spans the outer edges of its neighbours, so the four overlap at the
        // corners and leave no gap to slip through. Raising the centre by half the height puts the
        // foot on the floor.
        wall.Add<Collider>(BoxShape{{2 * (inner + depth), height, depth}}, Vector3{0, height / 2, inner + depth / 2})
            .SetTrigger();
        wall.Add<PlatformWarning>();
    }
}

TeleportCollider& AddPlatform(SceneObject& parent, const PlatformLayout& layout, std::size_t index, bool hasHint) {
    // Named with the others once all stand. A stage stands where the root does, so the floor is its own pose too.
    SceneObject& object = parent.AddChild("Platform", layout.floor);
    object.SetLayer(LayerType::ignoreRaycast);
    object.Add<NetworkView>();

    auto& platform = object.Add<TeleportCollider>();
    // Index 0 is the platform where players arrive, which several may share.
    platform.isRestrictedToOnePlayer = index != 0;
    platform.isEnabledOnPlayerLeft = true;
    platform.secondsAfterPlayerLeftToEnable = 1;
    platform.playerRigTransform = object;
    // A little above the eyes: higher, it covers the marker and the hint of the next platform.
    platform.pauseMenuTransform = object.AddChild("PauseMenuAnchor", {0, 2.6f, 5}, Euler(0, 180, 0));
    platform.visualEffects = AddMarker(object, hasHint);
    // The capsule is 5.7 high around a centre at 2.2. The extra radius makes up for its rounded
    // ends, which would otherwise narrow the target near the floor and at the top of the beam.
    platform.teleportCollider =
        object
            .Add<Collider>(CapsuleShape{.radius = BeamRadius, .height = BeamHeight + BeamRadius},
                           Vector3{0, BeamHeight / 2, 0})
            .SetTrigger();
    AddPlatformWarnings(object, layout.radius);
    return platform;
}

/// The nearest of the others that a player sees on arriving at the first.
const PlatformLayout* PlatformForHint(std::span<const PlatformLayout> platforms) {
    // Measured to either side of the starting direction, so the view is 80 degrees wide. The span
    // must hold at least one platform, since the first is read without a check.
    constexpr float halfView = 40;
    const Pose& start = platforms.front().floor;
    const auto others = platforms.subspan(1);
    // Pairs compare their first member first, and false sorts before true. A platform 10 away and
    // in view therefore beats one 4 away behind the player. If none is in view, the nearest of
    // them all is taken.
    const auto best = std::ranges::min_element(others, {}, [&](const PlatformLayout& other) {
        const Vector3 way = Flat(other.floor.position - start.position);
        return std::pair(Angle(start.rotation * Axis::Forward, way) > halfView, Length(way));
    });
    // With a single platform there are no others, and the search returns an end iterator that must
    // not be dereferenced. Otherwise the pointer leads into the caller's own span.
    return others.empty() ? nullptr : &*best;
}

} // namespace

TeleportCollider& AddTeleportPlatforms(Scene& scene, std::span<const PlatformLayout> platforms, const Template& player,
                                       bool hasHint, std::span<const std::size_t> stageSizes) {
    SceneObject& root = scene.Add("Teleports");
    root.Add<NetworkView>();
    root.Add<TeleportController>();
    auto& manager = root.Add<TeleportsManager>();
    std::vector<SceneObject*> parents;
    // Holds one parent per platform: stage sizes 2 and 3 give the first stage twice and the second
    // three times.
    for (const std::size_t size : stageSizes) {
        SceneObject& stage = root.AddChild("Stage");
        parents.insert(parents.end(), size, &stage);
    }
    // Platforms beyond the stages' total go directly below the root, which is the case for all of
    // them when no sizes are given. Surplus entries are dropped.
    parents.resize(platforms.size(), &root);
    for (const PlatformLayout& layout : platforms) {
        // Read before the new platform is appended, so it equals the platform's place in the span.
        const std::size_t index = manager.teleportColliders.size();
        // The hinted platform is recognised by its address, which works because the loop and
        // PlatformForHint go through the same span by reference.
        manager.teleportColliders.emplace_back(
            AddPlatform(*parents[index], layout, index, hasHint && &layout == PlatformForHint(platforms)));
    }
    auto& names = root.Add<TeleportNameGiver>();
    // The flag has to be set before SetNames runs, and all platforms have to be in place by then.
    names.AreTeleportsSplitedIntoStages = !stageSizes.empty();
    names.SetNames();

    auto& spawner = root.Add<PlayerSpawnOnStartController>();
    spawner.playerPrefab = player;
    // Throws if there is no platform, as a player would have nowhere to start.
    spawner.playerSpawnTeleport = manager.teleportColliders.at(0);
    AddStanceMarks(spawner.playerSpawnTeleport->Object());
    return *spawner.playerSpawnTeleport;
}

} // namespace Halvesk
