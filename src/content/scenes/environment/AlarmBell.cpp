/*
 * Builds a bell that arrows set swinging, with a clapper inside it. AddAlarmBell stands a frame on
 * the ground, then hangs bell and clapper from it at one shared pivot, as two separate jointed
 * bodies. An arrow's force goes to the bell's body, while the ringer is handed the bell's
 * collision events and the clapper's collider. The meshes and the sound template are made on first
 * use and shared from then on.
 */
#include "archery/arrow/ArrowHitCustomBehaviour.h"
#include "archery/arrow/OnArrowHitForceApplyer.h"
#include "content/models/MeshBuilder.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/sounds/environment/EnvironmentSounds.h"
#include "environment/sound/BellRinger.h"
#include "foundation/layers/TagType.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/scene/Scene.h"

namespace Halvesk {
namespace {

constexpr float BellHeight = 1.7f;
constexpr float BellRadius = 0.8f;
constexpr float ClapperLength = 1.55f;
// Measured from the foot of the frame: the posts, the roof and both hung bodies take their height
// from it.
constexpr Vector3 BellPivot{0, 6, 0};
constexpr float PostSpread = 1.9f;

SharedMesh BellFrameMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& frame) {
        const float top = BellPivot.y + 0.3f;
        for (const MeshBuilder& side : frame.BothSides()) {
            side.TaperedBox({PostSpread, -0.5f, 0}, {1, 1}, {0.75f, 0.75f}, 1.2f, Palette::Stone);
            side.Beam({PostSpread, 0, 0}, {PostSpread, top, 0}, {0.42f, 0.42f}, Palette::Wood);
            side.Beam({PostSpread, top - 1, 0}, {PostSpread - 0.8f, top - 0.1f, 0}, {0.2f, 0.2f}, Palette::DarkWood);
        }
        frame.Box({0, top, 0}, {2 * PostSpread + 0.8f, 0.4f, 0.5f}, Palette::DarkWood);
        frame.TaperedBox({0, top + 0.2f, 0}, {2 * PostSpread + 1.3f, 2.2f}, {2 * PostSpread + 0.7f, 0}, 1,
                         Palette::RoofTile);
    });
    return mesh;
}

SharedMesh BellMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& bell) {
        // The mesh's origin is the point it hangs by, so the bell is modelled downwards to its lip
        // at -1.7.
        const float lip = -BellHeight;
        bell.Lathe({{BellRadius + 0.15f, lip}, {0.7f, lip + 0.35f}, {0.55f, -0.55f}, {0.35f, -0.25f}, {0.1f, -0.18f}},
                   Paint(Palette::Gold).Shiny(), 10);
        bell.Torus({0, lip + 0.05f, 0}, BellRadius + 0.1f, 0.07f, Palette::Bronze, 10);
        bell.Box({0, -0.05f, 0}, {0.35f, 0.35f, 0.2f}, Palette::DarkIron);
    });
    return mesh;
}

SharedMesh ClapperMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& clapper) {
        clapper.Sphere({0, -ClapperLength - 0.15f, 0}, 0.2f, Palette::DarkIron, 6);
    });
    return mesh;
}

Template BellSoundTemplate() {
    static const Template ring("BellSound", [](SceneObject& root) {
        root.Add<AudioSource>(EnvironmentSounds::AlarmBell(), 0.7f).minDistance = 40;
    });
    return ring;
}

// The mesh must have its hanging point at its origin, since the object is placed at BellPivot and
// swings from there.
SceneObject& Hang(SceneObject& frame, std::string name, SharedMesh mesh, float mass) {
    SceneObject& hung = AddModel(frame, std::move(name), std::move(mesh), BellPivot).Object();
    auto& body = hung.Add<RigidBody>();
    body.mass = mass;
    body.drag = body.angularDrag = 0.5f;
    body.bounciness = 0.7f;
    hung.Add<Joint>().limits = {70, 0, 35};
    return hung;
}

} // namespace

void AddAlarmBell(Scene& scene, const Pose& ground) {
    SceneObject& frame = scene.Add("AlarmBell", ground);
    frame.Add<MeshRenderer>(BellFrameMesh());
    SetTag(frame, TagType::Wood);
    for (const float x : {-PostSpread, PostSpread}) {
        frame.Add<Collider>(BoxShape{{0.42f, BellPivot.y, 0.42f}}, Vector3{x, BellPivot.y / 2, 0});
    }

    SceneObject& bell = Hang(frame, "Bell", BellMesh(), 6);
    SetTag(bell, TagType::Helmet);
    // Four walls, so that the clapper has room between them.
    constexpr float Wall = 0.15f;
    // Each pass adds one wall on either axis. A wall's inner face is 0.58 - 0.075 = 0.505 from the
    // middle and the clapper's sphere has a radius of 0.28, so at rest it has 0.225 to travel
    // before it strikes.
    for (const float offset : {-0.58f, 0.58f}) {
        bell.Add<Collider>(BoxShape{{Wall, 1.4f, 1.3f}}, Vector3{offset, -1, 0});
        bell.Add<Collider>(BoxShape{{1.3f, 1.4f, Wall}}, Vector3{0, -1, offset});
    }
    bell.Add<ArrowHitOnLateUpdateAttacher>();
    auto& push = bell.Add<OnArrowHitForceApplyer>();
    push.rigidbodyToApplyForceTo = bell.Get<RigidBody>();
    push.fromArrowForceMultiplyer = 900;

    auto& ringer = bell.Add<BellRinger>();
    ringer.bellSound = BellSoundTemplate();
    ringer.bellCollisionEvents = bell.Add<CollisionEvents>();
    // The clapper is the bell's sibling, not its child, so a push on the bell does not carry it
    // along. Its collider is centred 0.15 above the drawn ball, which keeps the centre above the
    // walls' lower edge at -1.7.
    ringer.colliderThatMakesRing =
        Hang(frame, "Clapper", ClapperMesh(), 1).Add<Collider>(SphereShape{0.28f}, Vector3{0, -ClapperLength, 0});
}

} // namespace Halvesk
