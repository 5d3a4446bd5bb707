/*
 * Gives a humanoid its ranged attack, a bow or a thrown axe, by adding components to an assembly
 * that is already partly built and wiring them together. The new shooter or thrower fetches what
 * it depends on through humanoid.Part(), which searches the tree by type and dereferences the
 * result, so health, movement and animator must be there first. The axe also needs the freeze
 * controller. Weapon renderers go into the lists behind references.EnemyRenderers, so that pointer
 * must be set as well. The PC and mobile slots of the reference setters receive the same objects.
 */
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/models/archery/ArrowModels.h"
#include "content/models/enemies/EnemyWeapons.h"
#include "content/models/enemies/OrcBow.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/enemies/AxeTemplate.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "coop/attacks/AttackController.h"
#include "enemies/archers/EnemyArrowShootController.h"
#include "enemies/archers/EnemyBowAdjuster.h"
#include "enemies/archers/OnArrowShootAnimationEventHandler.h"
#include "enemies/archers/OrcBowAnimatorController.h"
#include "enemies/archers/PlayerColliderDetector.h"
#include "enemies/archers/WeaponIk.h"
#include "enemies/axes/AxeReferenceSetter.h"
#include "enemies/axes/OrcAxeAnimationEvents.h"
#include "enemies/freezing/OrcFreezeController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/ground/OrcReferenceSetter.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "foundation/quality/ArcherReferenceSetter.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"

namespace Halvesk {
namespace {

/// A player is noticed once on entering each of these spheres, which lie one in another ahead of the archer.
PlayerColliderDetector& AddLookout(SceneObject& root) {
    SceneObject& lookout = root.AddChild("Lookout", Axis::Up * 4);
    lookout.SetLayer(LayerType::target);
    SetTag(lookout, TagType::PlayerColliderDetector);
    for (const float radius : {42.0f, 35.0f, 28.0f, 21.0f, 14.0f}) {
        // Each centre lies 1.15 radii ahead, so no sphere reaches back to the lookout: radius 42
        // spans 6.3 to 90.3 ahead, radius 14 spans 2.1 to 30.1. A player coming straight on
        // crosses the far edges at 90.3, 75.25, 60.2, 45.15 and 30.1, which gives five separate
        // entries.
        lookout.Add<Collider>(SphereShape{radius}, Axis::Forward * (radius * 1.15f)).SetTrigger();
    }
    return lookout.Add<PlayerColliderDetector>();
}

// Puts a visible arrow in the right hand and adds the shooting component that refers to it. This
// arrow is only a model in the hand; the one to be shot is the template in enemyArrow.
EnemyArrowShootController& AddShot(const HumanoidAssembly& humanoid, SceneObject& bow) {
    SceneObject& drawingHand = humanoid.rig[Bone::RightGrip].AddChild("DrawingHand", {}, Euler(0, 0, 90));
    constexpr float arrowScale = 1.25f;
    // The model is scaled about its own origin, which carries the nock out to ArrowNockX * 1.25.
    // The offset has to use the same scale, or the nock would no longer lie at the drawing hand.
    MeshRenderer& arrow = AddModel(drawingHand, "NockedArrow", OrcArrowMesh(), Axis::Left * (ArrowNockX * arrowScale));
    arrow.Object().SetLocalScale(arrowScale);

    EnemyRenderers& renderers = *humanoid.references.EnemyRenderers;
    // The bow counts as part of the body and the arrow as an item, so code that walks one list
    // does not touch the other.
    renderers.bodyRenderers.push_back(bow.Get<MeshRenderer>());
    renderers.itemsRenderers.emplace_back(arrow);

    auto& shot = humanoid.root.Add<EnemyArrowShootController>();
    shot.enemyMovementController = humanoid.Part();
    shot.orcAnimatorController = humanoid.Part();
    shot.healthStateController = humanoid.Part();
    shot.archerAimPoint = humanoid.rig[Bone::Head];
    shot.enemyArrow = EnemyArrowTemplate();
    // Sits on the figure because the animator there sends the cues. AddBowShooting later finds
    // this handler by type.
    shot.onArrowShootAnimationEventHandler = humanoid.figure.Add<OnArrowShootAnimationEventHandler>();
    shot.orcBowAnimatorController = bow.Add<OrcBowAnimatorController>();
    shot.orcBowAnimatorController->animator = bow.Get<Animator>();
    shot.enemyBowAdjuster = bow.Add<EnemyBowAdjuster>();
    shot.enemyBowAdjuster->handWithArrowReference = drawingHand;
    shot.pivotPoint = bow;
    shot.arrowReference = arrow.Object();
    shot.layersToHit = LayerMask::Of(LayerType::terrain, LayerType::player);
    return shot;
}

} // namespace

void AddBowShooting(const HumanoidAssembly& humanoid) {
    SceneObject& root = humanoid.root;
    SceneObject& bow = AddOrcBow(humanoid.rig[Bone::LeftGrip]);
    EnemyArrowShootController& shot = AddShot(humanoid, bow);

    auto& aim = root.Add<WeaponIk>();
    aim.aimTransform = bow;
    aim.bone = humanoid.rig[Bone::Chest];
    // Finds the handler that AddShot put on the figure, so AddShot has to run before this.
    aim.arrowShootAnimationEventHandler = humanoid.Part();
    aim.enemyGetKilledController = humanoid.Part();
    aim.enemyArrowShootController = shot;
    aim.healthStateController = humanoid.Part();

    auto& archer = root.Add<OrcArcherController>();
    archer.healthStateController = humanoid.Part();
    archer.enemyMovementController = humanoid.Part();
    archer.orcAnimatorController = humanoid.Part();
    archer.playerColliderDetector = AddLookout(root);

    auto& setter = root.Add<ArcherReferenceSetter>();
    setter.orcArcherController = archer;
    // Both tiers share one shooter, so a change to it takes effect on either.
    setter.enemyArrowShootControllerPC = shot;
    setter.enemyArrowShootControllerMobile = shot;
    setter.onArrowShootAnimationEventHandlerPC = humanoid.Part();
    setter.onArrowShootAnimationEventHandlerMobile = humanoid.Part();
}

// Leaves out the weapon itself, so that an axe and a ball can share it. The caller adds the model
// and whatever else refers to the thrower.
EnemyThrowingController& AddThrower(const HumanoidAssembly& humanoid) {
    SceneObject& root = humanoid.root;
    auto& thrower = root.Add<EnemyThrowingController>();
    thrower.enemyMovementController = humanoid.Part();
    thrower.orcAnimatorController = humanoid.Part();
    thrower.enemyAnimatorStateController = humanoid.Part();
    thrower.freezeController = humanoid.Part();
    thrower.healthStateController = humanoid.Part();
    thrower.enemyGetHitController = humanoid.Part();
    thrower.attackController = humanoid.Part();
    thrower.maxThrowingDistance = 90;
    // Writes through the reference assigned above, so that assignment must come first. The
    // animator controller and the thrower now know each other.
    thrower.orcAnimatorController->orcThrowingAxeController = thrower;
    humanoid.figure.Add<OrcAxeAnimationEvents>().orcThrowingAxeController = thrower;
    return thrower;
}

void AddAxeThrowing(const HumanoidAssembly& humanoid) {
    SceneObject& root = humanoid.root;
    SceneObject& grip = humanoid.rig[Bone::RightGrip];
    MeshRenderer& axe = AddModel(grip, ThrownAxeTemplate().Name(), ThrowingAxeMesh(), Axis::Up * ThrowingAxeBalance);

    OrcReferences& references = humanoid.references;
    references.EnemyRenderers->itemsRenderers.emplace_back(axe);
    references.SwordInHand = humanoid.rig[Bone::Weapon];
    references.SwordOnBack = humanoid.rig[Bone::SheathedWeapon];

    // The setter and the freeze controller below both take this thrower, so it is made before
    // them.
    EnemyThrowingController& thrower = AddThrower(humanoid);

    auto& setter = root.Add<AxeReferenceSetter>();
    setter.orcThrowingAxeController = thrower;
    setter.orcFreezeController = humanoid.Part();
    // Freezing has to know the thrower too. The freeze controller must already be in the tree,
    // which is why BuildHumanoid adds freezing before the axe.
    setter.orcFreezeController->throwingAxeController = thrower;
    setter.axeReferencesPC = {.Sword = references.SwordInHand,
                              .SwordOnBack = references.SwordOnBack,
                              .Axe = axe.Object(),
                              .AxeRenderer = axe,
                              .AxeParentBone = grip};
    // Copies the finished set, so a field changed in the PC set after this line would not reach
    // the mobile one.
    setter.axeReferencesMOBILE = setter.axeReferencesPC;
}

} // namespace Halvesk
