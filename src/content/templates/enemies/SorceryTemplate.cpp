/*
 * Builds the sorcerer's ball twice over: as a networked projectile with a burst and a burst sound
 * of its own, and as the ball that swells in the caster's right hand. Both use one mesh and one
 * material, so the ball in hand and the ball in flight look alike. In the projectile, one trigger
 * detector feeds the flight, the player killer, the burst effects and the removal. In the hand,
 * the thrower, the animation events and the growing ball are tied together by reference.
 * AddBallThrowing needs a humanoid whose rig and EnemyRenderers are already in place.
 */
#include "content/templates/enemies/SorceryTemplate.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/sounds/enemies/BlastSounds.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "enemies/axes/AxeReferenceSetter.h"
#include "enemies/axes/EnemyThrowingController.h"
#include "enemies/axes/OrcAxeAnimationEvents.h"
#include "enemies/barrels/BarrelExploders.h"
#include "enemies/freezing/OrcFreezeController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/ground/OrcReferenceSetter.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/sorcery/GrowingBall.h"
#include "enemies/sorcery/MasterClientTriggerDetector.h"
#include "enemies/sorcery/SimpleThrowingController.h"
#include "enemies/sorcery/TriggerReactions.h"
#include "environment/sound/AudioItem.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "foundation/pools/PrefabPoolElementAfterTimeDestroyer.h"
#include "foundation/pools/PrefabPoolElementController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {
namespace {

constexpr Color BallCore = Color::Hex(0xE6C8FF);
/// The thrown ball is as big as the grown one in the hand of a sorcerer of size 1.
constexpr float ThrownBallScale = 0.5f;
constexpr float BallSpeed = 16;
/// The wind-up of the throwing clip, from its start to the moment of release, at pace 1.
constexpr float WindUpSeconds = 0.56f;

// Built on the first call and kept in a static, so hand balls and thrown balls share one mesh, and
// the scale of the object that carries it sets its size.
SharedMesh BallMesh() {
    static const SharedMesh mesh = [] {
        MeshBuilder ball;
        ball.Sphere({}, 1, Paint(Palette::DarkMagic).Glowing(0.75f), 10);
        return ball.Build();
    }();
    return mesh;
}

SharedMaterial BallMaterial() {
    static const SharedMaterial material = MakeMaterial({.color = Colors::White, .rim = 0.9f});
    return material;
}

// Sizes the halo and the motes by `scale`. Both callers pass 1, which gives 3.2 for the halo and
// 0.5 for the motes; the rate of the motes stays at 14 whatever the scale.
void AddBallGlow(SceneObject& ball, float scale) {
    AddParticles(ball, "Glow", Particles::Halo(Palette::DarkMagic, 3.2f * scale));
    ParticleSettings motes = Particles::Motes(BallCore, 0.5f * scale);
    motes.rate = 14;
    AddParticles(ball, "Motes", motes);
}

Template BurstTemplate() {
    static const Template burst("SorcererBallBurst", [](SceneObject& root) {
        root.Add<PrefabPoolElementController>();
        // The flash, the sparks and the ring have to be over within these 2 seconds, after which
        // the pool element is taken away.
        root.Add<PrefabPoolElementAfterTimeDestroyer>().secondsToDestroy = 2;
        AddParticles(root, "Flash", Particles::Puff(Palette::DarkMagic, 4));
        AddParticles(root, "Sparks", Particles::Sparks(BallCore, 3));
        AddParticles(root, "Ring", Particles::Shockwave(Palette::DarkMagic, 12));
    });
    return burst;
}

Template BurstSoundTemplate() {
    static const Template sound("SorcererBallBurstSound", [](SceneObject& root) {
        root.Add<PrefabPoolElementController>();
        AudioItem& bang = root.Add<AudioItemPoolElement>().audioItem;
        // The source gets no clip of its own: the clip comes from the audio item's list, which
        // here holds a single one.
        bang.audioSource = root.Add<AudioSource>(nullptr, 0.9f);
        bang.audioClips = {SorcerySounds().burst};
    });
    return sound;
}

void BuildBall(SceneObject& root) {
    root.SetLayer(LayerType::enemySpell);
    root.Add<NetworkView>();
    root.Add<PhotonPrefabPoolElement>();
    // The flight controller moves the ball, not forces, so the body is kinematic; the collider is
    // a trigger, so it reports what it touches without pushing it.
    root.Add<RigidBody>(RigidBody::Kinematic);
    Collider& collider = root.Add<Collider>(SphereShape{0.45f});
    collider.SetTrigger();

    // The look is a child so that its scale of 0.5 leaves the collider on the root alone, which
    // keeps its radius of 0.45.
    SceneObject& look = root.AddChild("Ball");
    look.SetLocalScale(ThrownBallScale);
    look.Add<MeshRenderer>(BallMesh()).SetMaterial(BallMaterial());
    AddBallGlow(look, 1);
    // Laid down by distance instead of time, so a ball at rest leaves nothing. At speed 16 that is
    // 5 * 16 = 80 particles a second; each lives half a second, so about 40 exist at once, within
    // the limit of 60.
    AddParticles(root, "Wake",
                 {.rate = 0,
                  .ratePerDistance = 5,
                  .maxParticles = 60,
                  .speed = 0,
                  .lifetime = 0.5f,
                  .size = 0.8f,
                  .sizeOverLife = {{0, 1}, {1, 0.1f}},
                  .color = Palette::DarkMagic.WithAlpha(0.6f),
                  .glow = 0.8f});

    // They hear of the burst in this order: the flight stops, the blast, its show, and the removal.
    auto& detector = root.Add<MasterClientTriggerDetector>();
    // The tags are joined as bits into one integer. The ball passes through colliders that bear
    // one of them instead of bursting there.
    detector.ignoreTags = static_cast<int>(TagType::OrcAnimAdjusterTrigger) |
                          static_cast<int>(TagType::CartStoppingTrigger) |
                          static_cast<int>(TagType::PlayerColliderDetector);
    auto& flight = root.Add<SimpleThrowingController>();
    flight.triggerDetector = detector;
    flight.colliders = {collider};
    flight.throwSpeed = BallSpeed;
    // Bounds the flight of a ball that meets nothing: 6 seconds at speed 16 come to 96 units of
    // distance.
    flight.lifetime = 6;
    auto& rush = root.Add<AudioSource>(SorcerySounds().flight, 0.6f);
    // The sound starts whenever the object is enabled, so a ball taken from the pool again is
    // heard again; the flight holds the fader for it.
    rush.loop = true;
    rush.playWhenEnabled = true;
    auto& fade = root.Add<FireballWooshVolumeDown>();
    fade.wooshSound = rush;
    flight.whoosh = fade;
    auto& killer = root.Add<SphereCastPlayerKiller>();
    killer.triggerDetector = detector;
    killer.playerLayers = LayerMask::Of(LayerType::player);
    auto& show = root.Add<TriggerFXController>();
    show.triggerDetector = detector;
    show.explosionSound = BurstSoundTemplate();
    show.explosionParticle = BurstTemplate();
    root.Add<TriggerDestroyer>().detector = detector;
}

} // namespace

Template SorcererBallTemplate() {
    static const Template ball("SorcererBall", BuildBall);
    return ball;
}

// Makes the ball first, then the thrower, then the two components that refer to both. GrowingBall
// scales the ball during the wind-up, while the throwing routine decides when it leaves the hand.
void AddBallThrowing(const HumanoidAssembly& humanoid) {
    SceneObject& root = humanoid.root;
    SceneObject& grip = humanoid.rig[Bone::RightGrip];
    MeshRenderer& ball = AddModel(grip, SorcererBallTemplate().Name(), BallMesh(), {0, 0.1f, 0.25f});
    ball.SetMaterial(BallMaterial());
    AddBallGlow(ball.Object(), 1);
    // Listed among the item renderers, so that whatever handles the enemy's items through that
    // list includes the ball. EnemyRenderers is dereferenced here and must be set by then.
    humanoid.references.EnemyRenderers->itemsRenderers.emplace_back(ball);

    EnemyThrowingController& thrower = AddThrower(humanoid);
    // The staff is not swapped for the ball, so the change of weapon after a throw is turned off.
    thrower.isChangingWeaponAfterThrow = false;
    const Ref<OrcAxeAnimationEvents> cues = humanoid.figure.Get<OrcAxeAnimationEvents>();

    // The staff stays in the other hand, so the bones that an axeman's sword moves between stay empty.
    auto& setter = root.Add<AxeReferenceSetter>();
    setter.orcThrowingAxeController = thrower;
    setter.orcFreezeController = humanoid.Part();
    // The link runs both ways: the freeze controller has to know the thrower too. This line goes
    // through the reference set just above, so the two cannot trade places.
    setter.orcFreezeController->throwingAxeController = thrower;
    setter.axeReferencesPC = {.Sword = humanoid.rig[Bone::Weapon],
                              .SwordOnBack = humanoid.rig[Bone::SheathedWeapon],
                              .Axe = ball.Object(),
                              .AxeRenderer = ball,
                              .AxeParentBone = grip};
    // Copied once the PC set is complete; a field filled in later would be missing from the mobile
    // one.
    setter.axeReferencesMOBILE = setter.axeReferencesPC;

    auto& growing = root.Add<GrowingBall>();
    growing.healthController = humanoid.Part();
    growing.freezeController = humanoid.Part();
    growing.orcThrowingAxeController = thrower;
    growing.orcThrowingAxeAnimationEvents = cues;
    growing.mobileOrcThrowingAxeAnimationEvents = cues;
    growing.ballToGrow = ball.Object();
    growing.mobileBallToGrow = ball.Object();
    // A faster pace shortens the clip, and the growth has to shorten with it to end at the
    // release: at pace 1.25 it takes 0.56 / 1.25 = 0.448 seconds.
    growing.animationDuration = WindUpSeconds / humanoid.kind.pace;
    // Quick at first and slower towards the end: the ball has four fifths of its size after 60% of
    // the time, about 0.34 seconds at pace 1.
    growing.animation = {{0, 0}, {0.6f, 0.8f}, {1, 1}};
    // One source without a clip serves both the cast and the release, whose clips are handed over
    // separately.
    growing.castAudio = root.Add<AudioSource>(nullptr, 0.7f);
    growing.castClip = SorcerySounds().cast;
    growing.releaseClip = SorcerySounds().release;
}

} // namespace Halvesk
