/*
 * Equips a humanoid to be slowed, frozen into a statue and shattered. AddHumanoidFreezing adds the
 * FreezeController first, because the frost, the statue and the bumpers all refer to it. AddFrost
 * then brings the slowing and AddBurst the ice body with its particles, and OrcFreezeController
 * ties them together. Much of the result is left in the shared OrcReferences. AddStatueBumps takes
 * plain objects and interfaces instead of a humanoid, so it does not depend on the assembly.
 */
#include "archery/hits/HealthStateController.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/templates/enemies/EnemyEffects.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "enemies/death/ExplodeObject.h"
#include "enemies/freezing/BodyFreezeEffect.h"
#include "enemies/freezing/FrozenEnemyCollisions.h"
#include "enemies/freezing/IceExplosionParticlesController.h"
#include "enemies/freezing/IceMaterialAnimator.h"
#include "enemies/freezing/OrcFreezeController.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/ground/OrcReferenceSetter.h"
#include "enemies/ground/OrcSoundController.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/physics/Collider.h"

namespace Halvesk {
namespace {

/// A head, a chest in two, the hips, the arms and the legs.
constexpr std::array<IceChunk, 8> StatueChunks{{{{0, 3.3f, 0.5f}, {0.85f, 0.85f, 0.85f}},
                                                {{-0.4f, 2.6f, 0.2f}, {0.9f, 1.1f, 1}},
                                                {{0.4f, 2.5f, 0.2f}, {0.9f, 1.2f, 0.9f}},
                                                {{0, 1.7f, -0.1f}, {1.2f, 0.8f, 0.9f}},
                                                {{-1.05f, 2.2f, 0.2f}, {0.5f, 1.2f, 0.55f}},
                                                {{1.05f, 2.2f, 0.4f}, {0.55f, 1, 0.6f}},
                                                {{-0.4f, 0.8f, 0.3f}, {0.6f, 1.3f, 0.6f}},
                                                {{0.4f, 0.8f, -0.2f}, {0.6f, 1.2f, 0.65f}}}};

// References.EnemyRenderers must already be set, since its body renderers are read at once. Leaves
// SlowingEffect in the references and a SlowingController on the root, which OrcFreezeController
// is later given.
void AddFrost(const HumanoidAssembly& humanoid, FreezeController& freeze) {
    const float size = humanoid.kind.look.size;
    ParticleSettings glints = Particles::Motes(Palette::Ice, 2.4f * size);
    // The glints must not start with the enemy; they are handed to the BodyFreezeEffect below.
    glints.playsWhenEnabled = false;

    auto& frost = humanoid.root.Add<BodyFreezeEffect>();
    // Pairs the body renderers with their plain and their icy material. A skeleton's bone heap is
    // kept in skinRenderers and so is not part of this.
    frost.renderersData = {
        {humanoid.references.EnemyRenderers->bodyRenderers, {PlainEnemyMaterial()}, {EnemyIceMaterial()}}};
    frost.particleSystem = AddParticles(humanoid.rig[Bone::Hips], "Frost", glints);
    frost.freezeController = freeze;
    humanoid.references.SlowingEffect = frost;

    // The slow comes before the animator's state in the stream, so that a reader ends up with the master's speed.
    auto& slowing = humanoid.root.Add<SlowingController>();
    slowing.enemyMovementController = humanoid.Part();
    slowing.enemyAnimatorStateController = humanoid.root.Add<EnemyAnimatorStateController>();
}

// The splinters and the mist both hang from the object that the ice body activates, and neither
// turns off playsWhenEnabled as the frost's glints do. Their dimensions follow the humanoid: at
// size 2 the splinters spread from a radius of 2 and the mist is given 6. The speed range and the
// burst of 36 stay the same at any size.
void AddBurst(const HumanoidAssembly& humanoid) {
    OrcReferences& references = humanoid.references;
    references.IceToBeBroken = AddIceBody(humanoid.figure, StatueChunks);

    const float size = humanoid.kind.look.size;
    ParticleSettings splinters = Particles::Debris(Palette::Ice, 2.2f * size);
    splinters.burst = 36;
    splinters.radius = size;
    splinters.speed = {0, 2};
    SceneObject& fragments = *references.IceToBeBroken->objectToActivate;
    // The centres of StatueChunks lie between 0.8 and 3.3 up, so a height of 2 puts both effects
    // near the middle of the statue.
    references.OrcExplosionParticleSystemFragments = AddParticles(fragments, "Splinters", splinters, Axis::Up * 2);
    references.OrcExplosionParticleSystemFog =
        AddParticles(fragments, "Mist", Particles::Puff(Palette::Snow.WithAlpha(0.7f), 3 * size), Axis::Up * 2);
    humanoid.root.Add<IceExplosionParticlesController>();
}

// A small trigger that hangs from the figure and so turns with it. The height and the distance
// ahead are in the figure's own space, and a negative distance puts it behind.
ForceDirectionExploderController& AddBumper(SceneObject& figure, std::string name, float height, float ahead) {
    SceneObject& bumper = figure.AddChild(std::move(name), {0, height, ahead});
    bumper.SetLayer(LayerType::freezeLayer);
    SetTag(bumper, TagType::OrcAnimAdjusterTrigger); // Which axes fly through.
    bumper.Add<Collider>(SphereShape{0.1f}).SetTrigger();
    return bumper.Add<ForceDirectionExploderController>();
}

} // namespace

// Completes the two controllers, whose freezable and frozenEnemyBreakable are not set by
// AddHumanoidFreezing itself. Both must already exist, as the collision controller added here
// keeps them too. The freezable and the breakable may be one object, as they are for a humanoid.
// The bumpers are returned for the caller to store.
StatueBumpers AddStatueBumps(SceneObject& root, SceneObject& figure, FreezeController& freeze,
                             FrozenEnemyBreakController& breaker, Ref<IFreezable> freezable,
                             Ref<IFrozenEnemyBreakable> breakable, float height, float front, float back) {
    freeze.freezable = freezable;
    breaker.frozenEnemyBreakable = breakable;
    auto& bumps = root.Add<FrozenEnemyBreakOnCollisionController>();
    bumps.freezeController = freeze;
    bumps.frozenEnemyBreakController = breaker;
    return {AddBumper(figure, "FrontBumper", height, front), AddBumper(figure, "BackBumper", height, back)};
}

void AddHumanoidFreezing(const HumanoidAssembly& humanoid) {
    SceneObject& root = humanoid.root;
    OrcReferences& references = humanoid.references;
    // IceAxeMaterial gets the same plain material as DefaultMaterial, so only IceMaterial differs.
    references.DefaultMaterial = PlainEnemyMaterial();
    references.IceMaterial = EnemyIceMaterial();
    references.IceAxeMaterial = PlainEnemyMaterial();

    auto& freeze = root.Add<FreezeController>();
    // AddHumanoidHitHandlers branches on the same flag and gives a champion no handler for being
    // killed by freezing. A change to who resists has to be made in both places.
    freeze.isFreezeResistant = humanoid.kind.isChampion;
    auto& breaker = root.Add<FrozenEnemyBreakController>();
    AddFrost(humanoid, freeze);
    AddBurst(humanoid);

    // Must come after AddFrost and AddBurst, which add the slowing and the ice explosion
    // controllers that it is given here.
    auto& statue = root.Add<OrcFreezeController>();
    statue.orcSoundController = humanoid.Part();
    statue.orcAnimatorController = humanoid.Part();
    statue.slowingController = humanoid.Part();
    statue.iceExplosionParticlesController = humanoid.Part();
    statue.enemyEnableController = humanoid.Part();
    statue.healthStateController = humanoid.Part();
    statue.iceMaterialAnimator = root.Add<IceMaterialAnimator>();
    // The statue is passed twice because it is both what freezes and what breaks. The bumpers sit
    // 0.3 ahead and 0.3 behind; with a radius of 0.1 each, a gap of 0.4 stays between them.
    const StatueBumpers bumpers =
        AddStatueBumps(root, humanoid.figure, freeze, breaker, statue, statue, 2, 0.3f, -0.3f);
    references.FrontCollider = bumpers.front;
    references.BackCollider = bumpers.back;
}

} // namespace Halvesk
