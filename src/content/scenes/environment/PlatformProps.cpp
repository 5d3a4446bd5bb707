#include "content/CollisionMatrix.h"
#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/scenes/WaveMapLayout.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/sounds/environment/EnvironmentSounds.h"
#include "enemies/axes/AxeSnapper.h"
#include "enemies/death/ExplodeObject.h"
#include "environment/props/CollisionInfoController.h"
#include "environment/props/GlassPieceStayer.h"
#include "environment/props/ObjectExploder.h"
#include "environment/props/PickableObject.h"
#include "environment/rendering/MobileLayout.h"
#include "environment/sound/ImpactSounds.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/Outline.h"
#include "platform/scene/Scene.h"
#include "player/items/OutlineController.h"
#include "player/items/PickableInteracter.h"

namespace Halvesk {
namespace {

constexpr float CrateSize = 0.9f;
constexpr float KegRadius = 0.26f;
constexpr float KegHeight = 0.62f;
/// Enough that a keg thrown hard at a crate, or dropped onto it from more than a unit above, breaks it, while one
/// that a hand sets back on it, let go a little above, does not: 8 kg falling a third of a unit strike with some 20.
constexpr float CrateKnockImpulse = 40;
/// A keg bursts where it lands after a fall of about three units, which a throw from any platform makes.
constexpr float KegKnockImpulse = 60;

/// A crate of planks around a frame, by its middle.
SharedMesh CrateMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& crate) {
        constexpr float half = CrateSize / 2;
        crate.Box({}, Vector3{CrateSize - 0.04f}, Paint(Palette::PaleWood).Mottled(0.25f));
        for (const float y : {-half + 0.06f, half - 0.06f}) {
            for (const float z : {-half, half}) {
                crate.Box({0, y, z}, {CrateSize + 0.02f, 0.12f, 0.06f}, Palette::Wood);
            }
            for (const float x : {-half, half}) {
                crate.Box({x, y, 0}, {0.06f, 0.12f, CrateSize + 0.02f}, Palette::Wood);
            }
        }
        for (const float z : {-half, half}) {
            crate.Beam({-half + 0.08f, -half + 0.1f, z}, {half - 0.08f, half - 0.1f, z}, {0.1f, 0.05f}, Palette::Wood);
        }
    });
    return mesh;
}

/// One board of a broken crate.
SharedMesh BoardMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& board) {
        board.Box({}, {CrateSize * 0.95f, CrateSize / 3 - 0.03f, 0.05f}, Paint(Palette::PaleWood).Mottled(0.25f));
    });
    return mesh;
}

/// A small keg with iron hoops, standing on its end, by its middle.
SharedMesh KegMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& keg) {
        constexpr float half = KegHeight / 2;
        keg.Lathe({{KegRadius * 0.85f, -half},
                   {KegRadius, -half * 0.35f},
                   {KegRadius, half * 0.35f},
                   {KegRadius * 0.85f, half}},
                  Paint(Palette::Wood).Mottled(0.2f), 10);
        keg.Box({0, half, 0}, {KegRadius * 1.6f, 0.02f, KegRadius * 1.6f}, Palette::DarkWood);
        for (const float y : {-half * 0.7f, half * 0.7f}) {
            keg.Torus({0, y, 0}, KegRadius * 0.97f, 0.025f, Palette::DarkIron, 10);
        }
    });
    return mesh;
}

/// The crate's six sides, each in three boards, which fly apart when it breaks and lie about for a while.
void AddBoards(SceneObject& crate, ExplodeObject& burst) {
    SceneObject& boards = crate.AddChild("Boards");
    boards.SetActive(false);
    constexpr float half = CrateSize / 2;
    for (int side = 0; side < 6; ++side) {
        const Vector3 normal =
            std::array<Vector3, 6>{Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}[side];
        const Quaternion facing = LookRotation(normal, std::abs(normal.y) > 0.5f ? Axis::Forward : Axis::Up);
        for (int row = -1; row <= 1; ++row) {
            const Vector3 along = facing * Vector3{0, static_cast<float>(row) * CrateSize / 3, 0};
            MeshRenderer& board = AddModel(boards, "Board", BoardMesh(), normal * half + along);
            board.Object().SetLocalRotation(facing);
            board.Object().SetLayer(LayerType::ragdoll);
            board.Object().Add<Collider>(BoxShape{{CrateSize * 0.95f, CrateSize / 3 - 0.03f, 0.05f}});
            auto& body = board.Object().Add<RigidBody>();
            body.mass = 1.5f;
            body.drag = 0.3f;
            body.angularDrag = 1;
            burst.listOfAllRenderers.emplace_back(board);
        }
    }
}

/// A crate that an arrow, or a hard enough knock, bursts into its boards.
void AddShatterableCrate(SceneObject& parent, const Vector3& place, float yaw) {
    MeshRenderer& model = AddModel(parent, "Crate", CrateMesh(), place + Axis::Up * (CrateSize / 2));
    SceneObject& crate = model.Object();
    crate.SetLocalRotation(Euler(0, yaw, 0));
    SetTag(crate, TagType::Wood);
    crate.Add<Collider>(BoxShape{Vector3{CrateSize}});

    auto& burst = crate.Add<ExplodeObject>();
    burst.gameObjectToDestroy = crate;
    burst.force = 1.6f;
    burst.secondsToDestroyYourselfAfterExplosion = 12;
    AddBoards(crate, burst);
    burst.objectToActivate = crate.FindChild("Boards");

    SceneObject& crash = crate.AddChild("BreakSound");
    auto& sound = crash.Add<AudioSource>(EnvironmentSounds::CrateBreaks().front(), 0.7f);
    sound.minDistance = 10;
    auto& exploder = crate.Add<ObjectExploder>();
    exploder.explode = burst;
    exploder.objectWithExplosionSound = crash;
    AddParticles(*burst.objectToActivate, "Splinters", Particles::Debris(Palette::PaleWood, 0.7f));

    // Arrows meet it through a trigger a little larger than the crate, so that one never sticks before it is felt.
    SceneObject& feel = crate.AddChild("ArrowTrigger");
    feel.SetLayer(ArrowTouchLayer);
    feel.Add<Collider>(BoxShape{Vector3{CrateSize + 0.1f}}).SetTrigger();
    auto& byArrow = feel.Add<OnArrowHitExploder>();
    byArrow.exploder = exploder;
    byArrow.inheritForceFromArrow = true;
    byArrow.forceFromArrowInheritanceMultiplier = 1.2f;

    auto& byKnock = crate.Add<OnCollisionExploder>();
    byKnock.exploder = exploder;
    byKnock.inheritForceCollision = true;
    byKnock.forceFromCollisionInheritanceMultiplier = 0.3f;
    byKnock.collisionForceRequiredToExplosion = CrateKnockImpulse;
    byKnock.explosionSoundSource = sound;
    byKnock.explosionSounds = EnvironmentSounds::CrateBreaks();
}

// In world units: the player stands twice as tall in them as in metres.
constexpr float AxeTargetSize = 0.8f * UnitsPerMetre;
constexpr float AxeTargetThickness = 0.06f * UnitsPerMetre;
/// The board's middle above the floor: where an axe thrown from the road at a player's head passes on behind him.
constexpr float AxeTargetHeight = 1.85f * UnitsPerMetre;
constexpr float AxeTargetPostHeight = AxeTargetHeight + AxeTargetSize * 0.6f;
constexpr float AxeTargetPost = 0.09f * UnitsPerMetre;

/// A board of three planks with a painted ring, on a post behind it; its face looks along the forward axis.
SharedMesh AxeTargetMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& target) {
        constexpr float back = -AxeTargetThickness / 2;
        target.Beam({0, 0, back - AxeTargetPost / 2}, {0, AxeTargetPostHeight, back - AxeTargetPost / 2},
                    {AxeTargetPost, AxeTargetPost}, Palette::DarkWood);
        const MeshBuilder board = target.At(Axis::Up * AxeTargetHeight);
        constexpr float plank = AxeTargetSize / 3;
        for (int column = -1; column <= 1; ++column) {
            board.Box({static_cast<float>(column) * plank, 0, 0}, {plank - 0.02f, AxeTargetSize, AxeTargetThickness},
                      Paint(Palette::PaleWood).Mottled(0.3f));
        }
        for (const float y : {-0.33f, 0.33f}) {
            board.Box({0, y * AxeTargetSize, back - 0.03f}, {AxeTargetSize + 0.06f, 0.16f, 0.06f}, Palette::Wood);
        }
        const MeshBuilder face = board.At({0, 0, -back + 0.006f}, Euler(90, 0, 0));
        face.Torus({}, AxeTargetSize * 0.32f, 0.05f, Palette::Red, 16);
        board.Box({0, 0, -back}, {0.22f, 0.22f, 0.02f}, Palette::Red);
    });
    return mesh;
}

/// A target on a post, behind the player's head as seen from the road: an axe that an orc throws past him, because he
/// stepped aside or his gear turned it, sticks in the board with its handle standing out.
void AddAxeTarget(SceneObject& parent, const Pose& place) {
    SceneObject& target = AddModel(parent, "AxeTarget", AxeTargetMesh(), place.position, place.rotation).Object();
    // Arrows pass through it, so that it never stands between an archer and a platform's marker: its board's box is
    // only where an axe sticks.
    SceneObject& board = target.AddChild("Board", Axis::Up * AxeTargetHeight);
    SetTag(board, TagType::Wood);
    auto& solid = board.Add<Collider>(BoxShape{{AxeTargetSize, AxeTargetSize, AxeTargetThickness}});
    solid.SetEnabled(false);

    // Deep enough in front that an axe's handle reaches it before its head meets the board, whichever way the axe
    // turns in its spin, and not so deep that the handle of an axe that strikes the player's head reaches it.
    SceneObject& reach = board.AddChild("AxeReach");
    reach.Add<Collider>(BoxShape{{AxeTargetSize + 0.6f, AxeTargetSize + 0.6f, 1.6f}}, Vector3{0, 0, 0.3f})
        .SetTrigger()
        .SetAdmission(&AxeSnapper::AdmitsOnlyAxeHandles);
    reach.Add<AxeSnapper>().realCollider = solid;
}

/// A keg that a hand takes and throws, outlined while a hand is on it.
PickableObject& AddThrowableKeg(SceneObject& parent, const Vector3& place) {
    MeshRenderer& model = AddModel(parent, "Keg", KegMesh(), place + Axis::Up * (KegHeight / 2));
    SceneObject& keg = model.Object();
    SetTag(keg, TagType::Wood);
    keg.Add<Collider>(CapsuleShape{KegRadius, KegHeight});
    auto& body = keg.Add<RigidBody>();
    body.mass = 8;
    body.angularDrag = 0.5f;

    SceneObject& grip = keg.AddChild("Grip");
    grip.SetLayer(LayerType::controller);
    auto& interacter = grip.Add<PickableInteracter>();
    interacter.collider = grip.Add<Collider>(SphereShape{KegRadius + 0.12f}).SetTrigger();
    auto& highlight = grip.Add<OutlineController>();
    highlight.pickableInteracter = interacter;
    highlight.outline = grip.Add<Outline>();
    highlight.outline->width = 0.012f;

    keg.Add<CollisionEvents>();
    keg.Add<CollisionInfoController>();
    auto& throwable = keg.Add<PickableObject>();
    throwable.pickableInteracter = interacter;
    throwable.myRigidbody = body;
    // Heard where it lands, however it was thrown or dropped.
    auto& knocks = keg.Add<SoundPickableController>();
    knocks.type = ObjectType::wood;
    knocks.hitClipsWood = EnvironmentSounds::KegKnocks();

    // Thrown down from the platform, or shot, it bursts into staves.
    auto& exploder = keg.Add<MeshBreakingExploder>();
    exploder.explosionForcer = keg.Add<ExplosionForcer>();
    exploder.explosionForcer->SetEnabled(false);
    SceneObject& crash = keg.AddChild("BreakSound");
    auto& sound = crash.Add<AudioSource>(EnvironmentSounds::CrateBreaks().back(), 0.7f);
    sound.minDistance = 10;
    exploder.objectWithExplosionSound = crash;
    auto& byKnock = keg.Add<OnCollisionExploder>();
    byKnock.exploder = exploder;
    byKnock.collisionForceRequiredToExplosion = KegKnockImpulse;
    byKnock.explosionSoundSource = sound;
    byKnock.explosionSounds = EnvironmentSounds::CrateBreaks();
    SceneObject& feel = keg.AddChild("ArrowTrigger");
    feel.SetLayer(ArrowTouchLayer);
    feel.Add<Collider>(CapsuleShape{KegRadius + 0.05f, KegHeight + 0.1f}).SetTrigger();
    feel.Add<OnArrowHitExploder>().exploder = exploder;
    return throwable;
}

constexpr Vector2 PaneSize{1.1f, 1.4f};
constexpr int PaneColumns = 4;
constexpr int PaneRows = 5;
constexpr float PaneThickness = 0.03f;
constexpr Color Glass = Color::Hex(0xBFE3EA);

SharedMesh PaneFrameMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& frame) {
        const Paint wood = Paint(Palette::DarkWood).Mottled(0.2f);
        constexpr float halfWidth = PaneSize.x / 2;
        for (const float x : {-halfWidth - 0.06f, halfWidth + 0.06f}) {
            frame.Box({x, PaneSize.y / 2 + 0.1f, 0}, {0.12f, PaneSize.y + 0.4f, 0.12f}, wood);
            frame.Box({x, 0.05f, 0}, {0.3f, 0.1f, 0.4f}, wood);
        }
        for (const float y : {0.2f - 0.06f, 0.2f + PaneSize.y + 0.06f}) {
            frame.Box({0, y, 0}, {PaneSize.x + 0.24f, 0.12f, 0.12f}, wood);
        }
        frame.Box({0, 0.2f + PaneSize.y / 2, 0}, {0.04f, PaneSize.y, 0.06f}, Palette::DarkIron);
        frame.Box({0, 0.2f + PaneSize.y / 2, 0}, {PaneSize.x, 0.04f, 0.06f}, Palette::DarkIron);
    });
    return mesh;
}

SharedMesh GlassMesh(const Vector2& size) {
    return BuildMesh([size](const MeshBuilder& glass) { glass.Box({}, {size.x, size.y, PaneThickness}, Glass); });
}

/// A pane of glass in a wooden frame that an arrow shatters; some of its pieces, a different few each match, stay in
/// the frame.
void AddGlassPane(SceneObject& parent, const Vector3& place, float yaw, RandomSource& random) {
    SceneObject& stand = parent.AddChild("GlassPane", place, Euler(0, yaw, 0));
    AddModel(stand, "Frame", PaneFrameMesh());
    SetTag(stand, TagType::Wood);

    const Vector3 middle{0, 0.2f + PaneSize.y / 2, 0};
    const SharedMaterial clear = MakeMaterial({.blending = Blending::Alpha, .opacity = 0.45f});
    MeshRenderer& whole = AddModel(stand, "Glass", GlassMesh(PaneSize), middle);
    whole.SetMaterial(clear);
    SceneObject& glass = whole.Object();
    glass.Add<Collider>(BoxShape{{PaneSize.x, PaneSize.y, PaneThickness}});

    auto& burst = glass.Add<ExplodeObject>();
    burst.gameObjectToDestroy = glass;
    burst.force = 1.2f;
    burst.secondsToDestroyYourselfAfterExplosion = 10;
    SceneObject& pieces = glass.AddChild("Pieces");
    pieces.SetActive(false);
    burst.objectToActivate = pieces;
    const Vector2 piece{PaneSize.x / PaneColumns, PaneSize.y / PaneRows};
    const SharedMesh pieceMesh = GlassMesh(piece - Vector2{0.01f, 0.01f});
    std::vector<Ref<MeshRenderer>> edge;
    for (int row = 0; row < PaneRows; ++row) {
        for (int column = 0; column < PaneColumns; ++column) {
            const Vector3 at{(static_cast<float>(column) + 0.5f) * piece.x - PaneSize.x / 2,
                             (static_cast<float>(row) + 0.5f) * piece.y - PaneSize.y / 2, 0};
            MeshRenderer& shard = AddModel(pieces, "Piece", pieceMesh, at);
            shard.SetMaterial(clear);
            shard.Object().SetLayer(LayerType::ragdoll);
            shard.Object().Add<Collider>(BoxShape{{piece.x, piece.y, PaneThickness}});
            shard.Object().Add<RigidBody>().mass = 0.3f;
            burst.listOfAllRenderers.emplace_back(shard);
            if (row == 0 || row == PaneRows - 1 || column == 0 || column == PaneColumns - 1) {
                edge.emplace_back(shard);
            }
        }
    }
    AddParticles(pieces, "Glitter", Particles::Debris(Glass, 0.5f));

    // Each set keeps a few pieces along one side of the frame.
    auto& stayer = glass.Add<GlassPieceStayer>();
    for (int set = 0; set < 3; ++set) {
        GlassPiecesToStaySet staying;
        for (std::size_t index = static_cast<std::size_t>(set); index < edge.size(); index += 3) {
            staying.piecesSet.push_back(edge[index]);
        }
        stayer.glassPiecesSets.push_back(std::move(staying));
    }
    stayer.randomNumber = random.Range(0, 3);

    SceneObject& crash = glass.AddChild("BreakSound");
    crash.Add<AudioSource>(EnvironmentSounds::LanternGlassBreaks(), 0.8f).minDistance = 10;
    auto& exploder = glass.Add<ObjectExploder>();
    exploder.explode = burst;
    exploder.objectWithExplosionSound = crash;
    SceneObject& feel = glass.AddChild("ArrowTrigger");
    feel.SetLayer(ArrowTouchLayer);
    feel.Add<Collider>(BoxShape{{PaneSize.x, PaneSize.y, 0.3f}}).SetTrigger();
    auto& byArrow = feel.Add<OnArrowHitExploder>();
    byArrow.exploder = exploder;
    byArrow.inheritForceFromArrow = true;
}

} // namespace

void AddPlatformProps(Scene& scene, const WaveMapLayout& layout) {
    SceneObject& props = scene.Add("PlatformProps");
    // Which pieces of a pane stay changes from pane to pane, and leaves the game's draws alone.
    RandomSource random(static_cast<std::uint64_t>(layout.platforms.size()) * 131 + 5);
    for (std::size_t index = 0; index < layout.platforms.size() && index < 2; ++index) {
        const PlatformLayout& platform = layout.platforms[index];
        // At the back, towards the gate, where nothing that flies at a player from the road meets them: the crate
        // on the right of the way back, and the pane on its left, facing the middle of the floor.
        const Pose corner = platform.floor * Pose{Euler(0, 160, 0) * Axis::Forward * (platform.radius * 0.65f)};
        AddShatterableCrate(props, corner.position, EulerAngles(corner.rotation).y + 20);
        AddThrowableKeg(props, corner.position + Axis::Up * CrateSize);
        const Pose back = platform.floor * Pose{Euler(0, -145, 0) * Axis::Forward * (platform.radius * 0.7f)};
        AddGlassPane(props, back.position, EulerAngles(back.rotation).y - 145, random);
    }
    SceneObject& targets = props.AddChild("AxeTargets");
    // A standalone headset is spared them, two draw calls each with their shadows.
    targets.Add<OculusQuestLayoutSwitcher>().objectsToDisable = {targets};
    for (const PlatformLayout& platform : layout.platforms) {
        // Straight behind the middle of the floor, facing it.
        AddAxeTarget(targets, platform.floor * Pose{Axis::Back * (platform.radius * 0.8f)});
    }
}

} // namespace Halvesk
