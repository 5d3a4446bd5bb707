/*
 * Builds the templates of the projectiles that fly like arrows: the player's arrow, its deathmatch
 * twin, the enemies' arrow and the ballista's bolt, with the blood and dust they throw up. They
 * all start from AddFlight, which makes the body, the collision events, the sounds and the trail,
 * and returns the flight controller. The later steps take their references from that controller,
 * so it has to come first. What a projectile can do depends on which steps follow: enemy hits,
 * spells and kindling are separate additions. Each template is a function-local static, made once
 * and then shared.
 */
#include "content/templates/archery/ArrowTemplates.h"

#include "archery/arrow/ArrowAudioController.h"
#include "archery/arrow/ArrowEnemyHitController.h"
#include "archery/arrow/ArrowFlyController.h"
#include "archery/arrow/ArrowHitBloodController.h"
#include "archery/arrow/ArrowPlayerHitController.h"
#include "archery/arrow/ArrowTeleportController.h"
#include "archery/arrow/ArrowsRemover.h"
#include "archery/arrow/BodyAttacher.h"
#include "archery/arrow/EnemyArrowPlayerHitController.h"
#include "archery/arrow/ProjectileCollisionDisabler.h"
#include "archery/arrow/ProjectileElementsHolder.h"
#include "archery/barrier/ProjectileDistortionCollision.h"
#include "archery/hits/BodyMarkers.h"
#include "archery/looks/ArrowColorSetter.h"
#include "archery/looks/ArrowFire.h"
#include "archery/looks/ArrowMeshSetter.h"
#include "archery/looks/ArrowSpellTrailEnabler.h"
#include "archery/looks/Fire.h"
#include "archery/looks/TrailRendererEnabler.h"
#include "archery/spells/dark/HomingController.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/archery/ArrowModels.h"
#include "content/sounds/archery/ArcherySounds.h"
#include "content/templates/archery/ElementParticles.h"
#include "coop/siege/BalistaParts.h"
#include "enemies/death/DeathFXController.h"
#include "enemies/flyers/FlyingEnemyReferenceSetter.h"
#include "enemies/flyers/WyvernFall.h"
#include "foundation/layers/LayerType.h"
#include "foundation/objects/CollisionEvents.h"
#include "foundation/objects/LifetimeDestroyer.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "foundation/pools/PoolNames.h"
#include "foundation/pools/PrefabPoolElementAfterTimeDestroyer.h"
#include "foundation/pools/PrefabPoolElementController.h"
#include "foundation/quality/ParticleReferenceSetter.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/TrailRenderer.h"

namespace Halvesk {
namespace {

/// Only the head collides, so that the shaft, still on the bow, does not touch the archer.
constexpr Vector3 headSize{0.3f, 0.06f, 0.06f};
// The centre lies half a length behind the tip, so that the box ends exactly there: it covers X
// from ArrowTipX - 0.3 to ArrowTipX.
constexpr Vector3 headCenter{ArrowTipX - headSize.x / 2, 0, 0};
/// How deep an arrow sinks into what it strikes.
constexpr float penetration = 0.25f;

// The pitch range of 8 per cent either way keeps repeated hits with the same clip from sounding
// identical.
SoundStructure SoundSet(TagType tag, const AudioClips& clips, float volume) {
    return {.tagType = tag, .audioClips = clips, .volume = volume, .minimumPitch = 0.92f, .maxiumumPitch = 1.08f};
}

// Takes the collision events from the flight controller, so they must be set before this runs. It
// hands its own controller back to the flight.
void AddArrowSounds(SceneObject& root, ArrowFlyController& flight) {
    using namespace ArcherySounds;
    auto& audio = root.Add<ArrowAudioController>();
    audio.arrowCollisionEvents = flight.collisionEvents;
    audio.arrowFlyController = flight;
    audio.shootAudioSource = root.Add<AudioSource>();
    // A source apart from the shot's, so that the hit can have its own reach and need not share
    // the source of a shot still sounding.
    audio.audioSource = root.Add<AudioSource>();
    // The archer must hear what a far shot has struck.
    audio.audioSource->minDistance = 25;
    audio.arrowShotSound = SoundSet(TagType::Untagged, Swishes(), 0.3f);
    // One entry for each tag of a struck surface. Some tags share their clips and differ in
    // volume: straw and bush both rustle, at 0.45 and 0.3.
    audio.arrowHitSounds = {
        SoundSet(TagType::Wood, WoodHits(), 0.55f),     SoundSet(TagType::Tree, WoodHits(), 0.5f),
        SoundSet(TagType::Wall, StoneHits(), 0.4f),     SoundSet(TagType::Terrain, EarthHits(), 0.45f),
        SoundSet(TagType::Ground, EarthHits(), 0.45f),  SoundSet(TagType::Straw, StrawHits(), 0.45f),
        SoundSet(TagType::Bush, StrawHits(), 0.3f),     SoundSet(TagType::Water, WaterHits(), 0.45f),
        SoundSet(TagType::Blood, FleshHits(), 0.6f),    SoundSet(TagType::Ragdoll, FleshHits(), 0.4f),
        SoundSet(TagType::Skeleton, BoneHits(), 0.55f), SoundSet(TagType::Helmet, MetalHits(), 0.45f),
    };
    flight.audioController = audio;

    auto& woosh = root.Add<WooshSoundController>();
    woosh.wooshSource = root.Add<AudioSource>(Whistle(), 0.25f);
    // The whistle is a loop, so something has to stop it; its controller gets both the collision
    // events and the flight. Its distances of 4 and 60 tie it to the arrow's surroundings, while
    // hits carry from 25.
    woosh.wooshSource->loop = true;
    woosh.wooshSource->minDistance = 4;
    woosh.wooshSource->maxDistance = 60;
    woosh.collisionEvents = flight.collisionEvents;
    woosh.arrowFlyController = flight;
}

void AddArrowTrail(SceneObject& root, ArrowFlyController& flight) {
    // The trail starts at the nock, the arrow's rear end, so that it does not cover the shaft.
    auto& trail = root.AddChild("Trail", {ArrowNockX, 0, 0}).Add<TrailRenderer>();
    trail.lifetime = 0.3f;
    trail.spacing = 1.5f;
    trail.startWidth = 0.14f;
    trail.endWidth = 0.01f;
    trail.glow = 0.3f;

    auto& enabler = root.Add<TrailRendererEnabler>();
    enabler.trailColorSetter = root.Add<TrailColorSetter>();
    enabler.arrowFlyController = flight;
    enabler.trailOnArrow = trail;
    // Later steps reach the trail through this link: the enemies' arrow recolours it and the bolt
    // widens it.
    flight.trailRendererEnabler = enabler;
}

/// What every projectile has. Its contact handler comes first, so that those added later see it stopped.
ArrowFlyController& AddFlight(SceneObject& root) {
    root.SetLayer(LayerType::arrow);
    root.Add<NetworkView>();
    auto& flight = root.Add<ArrowFlyController>();
    flight.poolElement = root.Add<PhotonPrefabPoolElement>();
    flight.collisionEvents = root.Add<CollisionEvents>();
    // The body starts kinematic, so physics does not move a projectile that has not been shot.
    flight.arrowRigidbody = root.Add<RigidBody>(RigidBody::Kinematic);
    flight.arrowRigidbody->mass = 0.05f;
    flight.boxCollider = root.Add<Collider>(BoxShape{headSize}, headCenter);
    // This point lies 0.25 behind the tip. When it reaches the struck surface, the arrow has sunk
    // in by the penetration depth. Wakes and flames are hung from it too.
    flight.endOFBolthead = root.AddChild("Head", {ArrowTipX - penetration, 0, 0});
    root.Add<LastFramePositionContainer>();
    // Sounds and trail come last because they read the fields set above.
    AddArrowSounds(root, flight);
    AddArrowTrail(root, flight);
    return flight;
}

Template BloodSplashTemplate() {
    static const Template splash("BloodSplash", [](SceneObject& root) {
        root.Add<PrefabPoolElementController>();
        // Drops live 0.8 s at most, so none is cut off when the splash goes after one second.
        root.Add<PrefabPoolElementAfterTimeDestroyer>().secondsToDestroy = 1;
        AddParticles(root, "Drops",
                     {.isLooping = false,
                      .rate = 0,
                      .burst = 22,
                      .direction = Axis::Left,
                      .cone = 65,
                      .speed = {2, 6},
                      .gravity = 14,
                      .lifetime = {0.4f, 0.8f},
                      .size = {0.08f, 0.2f},
                      .look = ParticleLook::Disc});
        // Makes a mist that does not start by itself. One is made for each quality tier, and if
        // both played when enabled, the two would show at once.
        const auto addMist = [&root](float scale) -> ParticleSystem& {
            ParticleSystem& mist = AddParticles(root, "Mist", Particles::Puff({}, scale));
            mist.playsWhenEnabled = false;
            return mist;
        };
        auto& tier = root.Add<ParticleReferenceSetter>();
        tier.pcParticleSystem = addMist(0.8f);
        tier.mobileParticleSystem = addMist(0.45f);
        tier.particlePlayer = root.AddChild("MistPlayer").Add<OnEnableParticlePlayer>();
        auto& dye = root.Add<BloodColorSetter>();
        // Collects the particle systems that exist at this moment, inactive ones included. Drops
        // and mists have to be added before it, or they would miss the dye.
        dye.bloodMaterials = root.GetAllInChildren<ParticleSystem>(Inactive::Include);
        dye.red = Palette::Blood.Shaded(1.2f);
    });
    return splash;
}

// Gives a projectile its ways of sticking in enemies and drawing blood. It needs the events, the
// body, the collider and the head that AddFlight has set.
void AddEnemyHits(SceneObject& root, ArrowFlyController& flight) {
    auto& attachment = root.Add<AttachProjectileToEnemyController>();
    attachment.bodyAttacher = root.Add<BodyAttacher>();

    // In a flyer whose fall is its ragdoll, an arrow sinks to the nearest bone and rides on it as the body tumbles.
    auto& ragdollAttacher = root.Add<WyvernAttacher>();
    // Off at first, since most targets are not flyers with a ragdoll.
    ragdollAttacher.SetEnabled(false);
    // The search goes up from the struck part to the flyer, then down from there to its ragdoll
    // controller, because the part hit need not lie above that controller. A flyer without one
    // leaves the attacher as it was.
    flight.collisionEvents->OnCollisionEnterEvent.Add(&ragdollAttacher, [&ragdollAttacher](const Collision& collision) {
        SceneObject& struck = *collision.object;
        // The first ragdoll found is kept, so touching further parts does not replace it. A part
        // with an attachment point of its own is also passed over here.
        if (ragdollAttacher.WyvernRagdoll() || struck.Get<ArrowAttachmentPoint>()) {
            return;
        }
        if (const Ref<FlyingEnemyReferenceSetter> flyer = struck.GetInParents<FlyingEnemyReferenceSetter>()) {
            if (const Ref<WyvernFallRagdollController> ragdoll =
                    flyer->Object().GetInChildren<WyvernFallRagdollController>()) {
                ragdollAttacher.SetWyvernRagdoll(ragdoll);
            }
        }
    });

    auto& hit = root.Add<ArrowEnemyHitController>();
    hit.arrowCollisionEvents = flight.collisionEvents;
    hit.projectileToEnemyAttachControler = attachment;
    hit.projectileRigidbody = flight.arrowRigidbody;
    hit.arrowCollider = flight.boxCollider;
    hit.arrowFlyController = flight;

    auto& blood = root.Add<ArrowHitBloodController>();
    // The holder is given the head's transform, and the blood controller finds it through the
    // holder.
    blood.projectileElementsHolder = root.Add<ProjectileElementsHolder>();
    blood.projectileElementsHolder->projectileHeadTransform = flight.endOFBolthead;
    blood.arrowEnemyHitController = hit;
    blood.bloodSplash = BloodSplashTemplate();
}

// The mesh setter, the colour setter and the visibility switch all work on this one renderer. The
// trail parts read the enabler from the flight, so AddFlight must have run.
void AddPlayersLook(SceneObject& root, ArrowFlyController& flight) {
    auto& renderer = root.Add<MeshRenderer>(ArrowMesh());
    renderer.castsShadows = false;
    auto& mesh = root.Add<ArrowMeshSetter>();
    mesh.pcMesh = ArrowMesh();
    mesh.mobileMesh = PlainArrowMesh();
    mesh.meshFilter = renderer;
    root.Add<ArrowColorSetter>().arrowMeshRenderer = renderer;
    root.Add<TrailInitializer>().trailRendererEnabler = flight.trailRendererEnabler;

    auto& visibility = root.Add<ArrowVisibilityEnabler>();
    visibility.arrowRenderer = renderer;
    visibility.trailRendererEnabler = flight.trailRendererEnabler;
}

// Adds a wake that is switched off as a whole object, so nothing is emitted until its owner
// activates it. The quality tier decides between the full settings and the lighter ones.
SceneObject& AddHiddenWake(SceneObject& head, std::string name, const ParticleSettings& settings) {
    SceneObject& wake = AddParticles(head, std::move(name), ForQuality(settings, Lighter(settings))).Object();
    wake.SetActive(false);
    return wake;
}

void AddSpellSupport(SceneObject& root, ArrowFlyController& flight) {
    SceneObject& head = *flight.endOFBolthead;
    auto& trails = root.Add<ArrowSpellTrailEnabler>();
    trails.arrowFlyController = flight;
    trails.fireTrail = AddHiddenWake(head, "FireTrail", ElementWake(AbilityParticleType::Fire));
    trails.iceTrail = AddHiddenWake(head, "IceTrail", ElementWake(AbilityParticleType::Ice));
    trails.otherTrail = AddHiddenWake(head, "DarkTrail", ElementWake(AbilityParticleType::dark));

    // Starts from a copy of the dark wake and changes only what makes it rings. At 0.4 per unit of
    // distance, one ring appears every 2.5 units flown, and each grows from 0.4 to 1.3 of its
    // size.
    ParticleSettings rings = ElementWake(AbilityParticleType::dark);
    rings.look = ParticleLook::Ring;
    rings.ratePerDistance = 0.4f;
    rings.radius = 0;
    rings.gravity = 0;
    rings.sizeOverLife = {{0, 0.4f}, {1, 1.3f}};
    auto& homing = root.Add<HomingController>();
    homing.arrowFlyController = flight;
    homing.homingEffect = AddHiddenWake(head, "HomingEffect", rings);
}

/// For fireplaces and cauldrons.
void AddKindling(SceneObject& root, SceneObject& head) {
    // Two flames with the same settings, because each is run by a different component.
    const ParticleSettings flame = ElementAura(AbilityParticleType::Fire, 0.4f);
    root.Add<FireArrowReal>().fire = AddParticles(head, "CauldronFlame", flame);

    auto& fire = root.Add<Fire>();
    fire.fire = AddParticles(head, "HearthFlame", flame);
    fire.fire->playsWhenEnabled = true;
    // The flame plays from the start but emits nothing at rate zero. The curve set below ends at
    // the fire's own maximum rate, so its height follows that field.
    fire.fire->rate = 0;
    fire.curve = {{0, 0}, {1, fire.maxEmissionRate}};

    auto& arrowFire = root.Add<ArrowFire>();
    arrowFire.fire = fire;
    arrowFire.fireArrow = ArcherySounds::Ignitions();
    arrowFire.burnArrow = ArcherySounds::Flames();
    arrowFire.extinctionArrow = ArcherySounds::Hisses();
    // Both sources start without a clip, at volumes of 0.3 and 0.1.
    arrowFire.fireSounds = {root.Add<AudioSource>(nullptr, 0.3f), root.Add<AudioSource>(nullptr, 0.1f)};
}

// The common recipe of both player arrows; killsPlayers is their only difference apart from the
// name. AddFlight must come first, since the steps after it read the fields it fills.
void BuildPlayersArrow(SceneObject& root, bool killsPlayers) {
    ArrowFlyController& flight = AddFlight(root);
    flight.arrowTeleportController = root.Add<ArrowTeleportController>();
    // Set here and not in AddFlight, because the enemies' arrow and the bolt have no teleport
    // controller.
    flight.arrowTeleportController->arrowCollisionEvents = flight.collisionEvents;
    root.Add<ProjectileCollisionDisabler>();
    root.Add<ArrowResetController>();
    auto& playerHit = root.Add<ArrowPlayerHitController>();
    playerHit.arrowCollisionEvents = flight.collisionEvents;
    playerHit.shouldKillPlayer = killsPlayers;
    AddEnemyHits(root, flight);
    AddPlayersLook(root, flight);
    AddSpellSupport(root, flight);
    AddKindling(root, *flight.endOFBolthead);
}

} // namespace

// The template's name is taken from the shared pool names, so that it and the code that asks for
// it by that constant agree.
Template ArrowTemplate() {
    static const Template arrow(std::string(PoolNames::arrowPoolName),
                                [](SceneObject& root) { BuildPlayersArrow(root, false); });
    return arrow;
}

Template DeathMatchArrowTemplate() {
    static const Template arrow("DeathMatchArrow", [](SceneObject& root) { BuildPlayersArrow(root, true); });
    return arrow;
}

// Leaves out the enemy hits, spells and kindling, and gets a handler for hitting players instead.
Template EnemyArrowTemplate() {
    static const Template arrow("EnemyArrow", [](SceneObject& root) {
        ArrowFlyController& flight = AddFlight(root);
        // No teleport controller is added to this arrow, so teleporting is turned off as well.
        flight.shouldTeleport = false;
        // The red fades to transparent along the trail and sets these arrows apart from the
        // player's.
        flight.trailRendererEnabler->trailOnArrow->gradient = {{0, Palette::Red}, {1, Palette::Red.WithAlpha(0)}};

        // It reaches a little ahead of the solid head, so that it meets a player before the arrow stops.
        root.Add<Collider>(SphereShape{0.08f}, Vector3{ArrowTipX, 0, 0}).SetTrigger();
        auto& hit = root.Add<EnemyArrowPlayerHitController>();
        hit.collisionEvents = flight.collisionEvents;
        hit.arrow = AddModel(root, "Model", OrcArrowMesh()).Object();
        // An arrow that is still around after 20 seconds is removed.
        root.Add<LifetimeDestroyer>().timeToDestroy = 20;
    });
    return arrow;
}

Template BoltDustTemplate() {
    static const Template dust("BoltDust", [](SceneObject& root) {
        root.Add<PrefabPoolElementController>();
        root.Add<PrefabPoolElementAfterTimeDestroyer>().secondsToDestroy = 1.5f;
        // Without looping, the dust and the chips come out once for each impact.
        AddParticles(root, "Dust", Particles::Puff(Palette::Earth, 0.7f)).isLooping = false;
        AddParticles(root, "Chips", Particles::Debris(Palette::Stone, 0.5f)).isLooping = false;
    });
    return dust;
}

// Hits enemies as an arrow does, but has no teleport, spells, kindling or player hits.
Template BallistaBoltTemplate() {
    static const Template bolt("BallistaBolt", [](SceneObject& root) {
        ArrowFlyController& flight = AddFlight(root);
        flight.shouldTeleport = false;
        root.Add<ProjectileCollisionDisabler>();
        root.Add<ArrowResetController>();
        AddEnemyHits(root, flight);
        AddModel(root, "Model", BallistaBoltMesh());
        // About twice the 0.14 that AddArrowTrail sets, to suit the heavier bolt. It has to follow
        // AddFlight, which makes the trail.
        flight.trailRendererEnabler->trailOnArrow->startWidth = 0.3f;

        auto& effects = root.Add<BalistaBoltEffectsController>();
        effects.collisionEvents = flight.collisionEvents;
        // The effects use the flight's own trail, not a second one.
        effects.trailRenderer = flight.trailRendererEnabler->trailOnArrow;
        effects.dustPrefab = BoltDustTemplate();
        root.Add<BalistaBoltRemover>();
    });
    return bolt;
}

void AddArrowsRemover(SceneObject& parent) {
    parent.AddChild("ArrowsRemover").Add<ArrowsRemover>();
}

} // namespace Halvesk
