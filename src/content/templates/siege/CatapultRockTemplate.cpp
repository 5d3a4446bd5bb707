/*
 * Assembles the catapult's rock as one pooled, networked object with its body, colliders, model,
 * sounds and particles. The builder makes the sound controller and the remover first, then hands
 * both to the rock controller, which shares the impact effect with the remover. Only the wiring is
 * done here; the attached components act on it.
 */
#include "content/templates/siege/CatapultRockTemplate.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/models/siege/CatapultModels.h"
#include "content/sounds/siege/CatapultSounds.h"
#include "coop/siege/CatapultRock.h"
#include "foundation/layers/LayerType.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {
namespace {

// Used for the stone's starting scale and for the remover's defaultScale, so the two cannot drift
// apart.
constexpr float RockScale = 1.6f;
/// The reach of its blow, a little beyond the stone itself.
constexpr float RockHitRadius = 1.1f;

/// A trail of dust behind the flying rock, which the rock's remover turns on when it is thrown.
ParticleSettings RockTrail() {
    ParticleSettings trail = Particles::Smoke(0.6f);
    trail.rate = 0;
    trail.color = Palette::Sand.WithAlpha(0.55f);
    trail.lifetime = {0.6f, 1.1f};
    trail.maxParticles = 64;
    return trail;
}

/// Earth and chips thrown up where it strikes.
ParticleSettings RockImpact() {
    ParticleSettings impact = Particles::Puff(Palette::Earth, 3);
    impact.playsWhenEnabled = false;
    impact.burst = 24;
    impact.lifetime = {1, 2};
    return impact;
}

void BuildCatapultRock(SceneObject& root) {
    root.SetLayer(LayerType::catapultRock);
    root.Add<NetworkView>();
    root.Add<PhotonPrefabPoolElement>();
    // A kinematic body is not moved by gravity or collisions, so the mass, drag and friction below
    // count only once it is made dynamic.
    auto& body = root.Add<RigidBody>(RigidBody::Kinematic);
    body.mass = 40;
    body.drag = 0.02f;
    body.angularDrag = 0.3f;
    body.bounciness = 0.25f;
    body.friction = 0.8f;
    root.Add<Collider>(SphereShape{0.5f});
    root.Add<Collider>(SphereShape{RockHitRadius}).SetTrigger();

    SceneObject& stone = AddModel(root, "Rock", CatapultRockMesh()).Object();
    stone.SetLocalScale(RockScale);

    auto& sound = root.Add<CatapultRockSoundController>();
    sound.audioSource = root.Add<AudioSource>();
    sound.audioSource->minDistance = 12;
    sound.hitAudioClips = CatapultRockCrashes();
    sound.flyAudioClip = CatapultRockWhoosh();

    auto& remover = root.Add<CatapultRockRemover>();
    remover.rockGameObject = stone;
    ParticleSystem& trail = AddParticles(root, "Trail", RockTrail());
    ParticleSystem& impact = AddParticles(root, "Impact", RockImpact());
    remover.particleSystems = {trail, impact};
    // Kept in the order of particleSystems: 40 stands beside the trail, whose own rate is 0, and
    // 24 beside the impact, equal to its burst.
    remover.emissionValues = {40, 24};
    remover.defaultScale = Vector3{RockScale};

    auto& rock = root.Add<CatapultRockController>();
    rock.catapultRockSoundController = sound;
    rock.catapultRockRemover = remover;
    rock.hitParticle = impact;
    rock.rockRigidbody = body;
    rock.layersToColide =
        LayerMask::Of(LayerType::defaultLayerName, LayerType::terrain, LayerType::water, LayerType::bodyPart);

    root.Add<CatapultEnemyHitController>();
}

} // namespace

// The static is built on the first call, and later calls hand out that same template instead of
// making a second one under its name.
Template CatapultRockTemplate() {
    static const Template rock("CatapultRock", BuildCatapultRock);
    return rock;
}

} // namespace Halvesk
