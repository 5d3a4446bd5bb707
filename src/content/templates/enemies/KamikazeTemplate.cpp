/*
 * Straps a powder barrel to a humanoid's back and connects what can set it off or put it out.
 * AddBarrel builds the model, the fuse, the solid target and a single ExplosiveBarrelController on
 * the root. The components for arrows, freezing, the fall, the gate and the cart all refer to that
 * one controller, so they act on the same barrel. Routes, attack, cart assault and freezing must
 * have been added before, because their components are looked up here.
 */
#include "content/templates/enemies/KamikazeTemplate.h"

#include "archery/hits/EnemyGetKilledController.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/sounds/enemies/BlastSounds.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "coop/attacks/AttackController.h"
#include "coop/attacks/CartAssailant.h"
#include "coop/attacks/KamikazeAttackPlayer.h"
#include "enemies/barrels/BarrelExploders.h"
#include "enemies/barrels/ExplosiveBarrelController.h"
#include "enemies/barrels/KamikazeReferenceSetter.h"
#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/FrozenEnemyBreakController.h"
#include "enemies/ground/OrcReferenceSetter.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/routes/RouteController.h"
#include "environment/sound/AudioItem.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "foundation/pools/PrefabPoolElementAfterTimeDestroyer.h"
#include "foundation/pools/PrefabPoolElementController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {
namespace {

// The mesh, the fuse and the collider are all measured from these two, so a change here keeps them
// in step.
constexpr float BarrelHeight = 1.3f;
constexpr float BarrelRadius = 0.5f;
/// On the back, a little above the waist, leaning out from it.
constexpr Vector3 OnTheBack{0, 0.45f, -0.78f};

// Built on the first call and shared from then on. The barrel is centred on its origin, so its
// ends lie at plus and minus 0.65.
SharedMesh BarrelMesh() {
    static const SharedMesh mesh = [] {
        MeshBuilder barrel;
        const float half = BarrelHeight / 2;
        // Three points give the belly: radius 0.41 at either end and 0.5 in the middle.
        barrel.Lathe({{BarrelRadius * 0.82f, -half}, {BarrelRadius, 0}, {BarrelRadius * 0.82f, half}},
                     Paint(Palette::Wood).Mottled(), 10);
        // The hoops sit at heights of plus and minus 0.52, where the staves have narrowed to about
        // 0.428. Their radius of 0.43 lets them hug the wood, so a new belly needs new hoops.
        for (const float height : {-half * 0.8f, half * 0.8f}) {
            barrel.Torus({0, height, 0}, BarrelRadius * 0.86f, 0.04f, Palette::DarkIron, 10);
        }
        // A red band, as powder is marked.
        barrel.Torus({0, 0, 0}, BarrelRadius * 1.005f, 0.09f, Paint(Palette::Red).Untinted(), 10);
        // The cord ends at (0.2, 0.97, 0.1). AddBarrel places the sparks by that point, so move
        // both together.
        barrel.Rod({0.12f, half, 0.05f}, {0.2f, half + 0.32f, 0.1f}, 0.03f, Palette::Rope, 4);
        // The straps over the shoulders.
        for (const float side : {-1.0f, 1.0f}) {
            barrel.Box({side * 0.3f, 0.1f, BarrelRadius * 0.95f}, {0.08f, BarrelHeight * 0.9f, 0.05f},
                       Palette::DarkLeather);
        }
        return barrel.Build();
    }();
    return mesh;
}

Template BarrelBlastTemplate() {
    static const Template blast("BarrelBlast", [](SceneObject& root) {
        root.Add<PrefabPoolElementController>();
        // Sets the time for the whole effect, so the particles and the bang have to fit within
        // these 4 seconds.
        root.Add<PrefabPoolElementAfterTimeDestroyer>().secondsToDestroy = 4;
        AddParticles(root, "Fireball", Particles::Fireball(7));
        AddParticles(root, "Smoke", Particles::Puff(Palette::Smoke, 9));
        AddParticles(root, "Staves", Particles::Debris(Palette::Wood, 4));
        AddParticles(root, "Sparks", Particles::Sparks(Palette::Flame, 5));
        AddParticles(root, "Ring", Particles::Shockwave(Palette::Flame, 20));
        AudioItem& bang = root.Add<AudioItemPoolElement>().audioItem;
        bang.audioSource = root.Add<AudioSource>(nullptr, 1);
        bang.audioSource->maxDistance = 400;
        bang.audioClips = {PowderSounds().blast};
    });
    return blast;
}

// Returns the controller so that the caller can connect the triggers which do not sit on the
// barrel itself.
ExplosiveBarrelController& AddBarrel(const HumanoidAssembly& humanoid) {
    SceneObject& back = humanoid.rig[Bone::Chest].AddChild("Barrel", OnTheBack, Euler(-8, 0, 0));
    MeshRenderer& look = AddModel(back, "BarrelModel", BarrelMesh());
    // Listed among the items like the other carried things, so references.EnemyRenderers must be
    // set by now.
    humanoid.references.EnemyRenderers->itemsRenderers.emplace_back(look);

    // Comes to a height of 0.99, just 0.02 above the end of the cord in the mesh.
    SceneObject& fuse = look.Object().AddChild("Fuse", {0.2f, BarrelHeight / 2 + 0.34f, 0.1f});
    ParticleSettings sparks = Particles::Sparks(Palette::Flame, 0.6f);
    sparks.isLooping = true;
    // A steady stream instead of one burst. It does not play on being enabled, so the fuse shows
    // no sparks until they are started.
    sparks.burst = 0;
    sparks.rate = 40;
    sparks.playsWhenEnabled = false;
    auto& barrel = humanoid.root.Add<ExplosiveBarrelController>();
    barrel.sparksParticleSystem = AddParticles(fuse, "Sparks", sparks);
    AddParticles(fuse, "Glow", Particles::Halo(Palette::Flame, 0.9f));
    barrel.fuseBuringAudioSource = fuse.Add<AudioSource>(PowderSounds().fuse, 0.35f);
    barrel.fuseBuringAudioSource->maxDistance = 60;
    barrel.barrelModel = look.Object();
    barrel.explosionEffectPrefab = BarrelBlastTemplate();
    barrel.hitRadius = 10;
    barrel.damage = 200;
    barrel.attackTargetDamage = 60;
    // The barrel's own target lies on the bodyPart layer as well, so the mask takes in other
    // barrels besides bodies.
    barrel.layerMask = LayerMask::Of(LayerType::bodyPart, LayerType::defaultLayerName);

    // Solid, so that arrows stick in it; an item, so that they wound nobody.
    SceneObject& target = look.Object().AddChild("Staves");
    target.SetLayer(LayerType::bodyPart);
    SetTag(target, TagType::Item);
    target.Add<Collider>(CapsuleShape{BarrelRadius, BarrelHeight});
    target.Add<BarrelOnArrowHitExploder>().barrelExplosionController = barrel;
    // Ties the barrel to the freezing of its bearer, so both freezing components must already be
    // in the tree.
    auto& frozen = target.Add<ExplosiveBarrelFreezeController>();
    frozen.freezeController = humanoid.Part();
    frozen.frozenEnemyBreakController = humanoid.Part();
    frozen.explosiveBarrelController = barrel;
    return barrel;
}

} // namespace

// Runs after AddActing, whose attack player it replaces, and after AddCartAssault, whose
// CartAssailant it looks up.
void AddBarrelCarrying(const HumanoidAssembly& humanoid) {
    SceneObject& root = humanoid.root;
    ExplosiveBarrelController& barrel = AddBarrel(humanoid);

    // Goes on the figure with the other receivers of animation cues, whereas the gate and cart
    // parts go on the root.
    auto& fall = humanoid.figure.Add<BarrelOnHitGroundExploder>();
    fall.barrelExplosionController = barrel;
    fall.enemyGetKilledController = humanoid.Part();
    auto& gate = root.Add<BarrelOnGateExploder>();
    gate.routeController = humanoid.Part();
    gate.barrelExplosionController = barrel;
    auto& end = root.Add<BarrelOnFinishedAssaultExtinguisher>();
    end.cartAssailant = humanoid.Part();
    end.explosiveBarrelController = barrel;

    // At the cart he does not strike: he sets his barrel off.
    auto& attack = root.Add<KamikazeAttackPlayer>();
    // Overwrites the striker that AddActing set. That component stays on the root, but the attack
    // controller no longer refers to it.
    root.Get<AttackController>()->attackPlayerObject = attack;
    auto& setter = root.Add<KamikazeReferenceSetter>();
    // One barrel serves both tiers, so the choice of tier does not change how it behaves.
    setter.pCExplosiveBarrelController = barrel;
    setter.mobileExplosiveBarrelController = barrel;
    setter.kamikazeAttackPlayer = attack;
}

} // namespace Halvesk
