/*
 * Assembles the archery gear of one hand set: the bow, the hand that draws it, the aiming offset
 * and the spell wheel. The bow is built first, and the later steps fill in its remaining links, so
 * its fields are complete only when the whole assembly has run. Left-handed sets use the same
 * layout, mirrored by a negative X scale at chosen objects. Components are joined by direct
 * references, and most of them lead back to the one bow controller, through which the hand, the
 * offset and the spell selector share their state.
 */
#include "content/templates/archery/ArcheryHands.h"

#include "archery/bow/ArcheryController.h"
#include "archery/bow/ArrowHandController.h"
#include "archery/bow/BowController.h"
#include "archery/bow/BowSoundController.h"
#include "archery/bow/BowToHandSnapper.h"
#include "archery/bow/BowToPlatformAdjuster.h"
#include "archery/bow/FastShootingBlocker.h"
#include "archery/bow/OffsetSetter.h"
#include "archery/looks/ArrowColorSetter.h"
#include "archery/looks/ShowArrowSpellParticle.h"
#include "archery/slots/SpellInGameSlot.h"
#include "archery/slots/SpellSelectController.h"
#include "archery/slots/TouchpadSelectController.h"
#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/models/archery/ArrowModels.h"
#include "content/models/archery/BowModel.h"
#include "content/models/player/GloveModel.h"
#include "content/sounds/archery/ArcherySounds.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/archery/ElementParticles.h"
#include "content/templates/archery/SpellWheel.h"
#include "foundation/layers/LayerType.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/hands/HandsController.h"

namespace Halvesk {
namespace {

// The radius of the trigger around the resting string, centred at brace height.
constexpr float nockingRadius = 0.45f;
/// The arrow lies on the fist, against the side of the riser.
constexpr Vector3 nockAtRest{0.035f, ArrowRestHeight, BowLimbs::BraceHeight};

bool IsLeftHandedSet(const HandSetAnchors& set) {
    return set.dominantSide == HandSide::Left;
}

/// A left-handed set is the mirror image of a right-handed one.
Vector3 MirrorOf(const HandSetAnchors& set) {
    return {IsLeftHandedSet(set) ? -1 : 1, 1, 1};
}

// The dominant hand is the one that draws, so a left-handed set reads the left controller. The
// bow's trigger and the spell wheel's stick both come from here and so stay on the same hand.
InputAction& DrawingControl(const HandSetAnchors& set, Control control) {
    return Input::Action(IsLeftHandedSet(set) ? Hand::Left : Hand::Right, control);
}

/// Points an arrow's X along the parent's Z, with the arrow's Z upright, so that a fan of arrows spreads sideways.
Quaternion ArrowPointing(const Vector3& direction) {
    // Z goes to Up and Y to Up × direction, which leaves X = Y × Z = direction. The direction must
    // not be vertical, because the cross product would then be zero.
    return LookRotation(Axis::Up, Cross(Axis::Up, direction));
}

// The clip moves the child called "Nock", so that name has to match the one given in AddBow. It is
// linear and one unit long in time: at 0.5 the nock has gone half of 1 / TensionPerUnit along Z.
AnimatorGraphRef DrawAnimation() {
    static const AnimatorGraphRef graph = AnimatorGraph::Of(
        AnimationClip("Draw", 1).Linear().Move("Nock", {{0, {}}, {1, {0, 0, 1 / BowController::TensionPerUnit}}}));
    return graph;
}

/// What is seen of the bow and of the hand on it. The adjuster's scales are undone below the objects that it sets,
/// so that both models are in world units on the PC tier.
void AddBowModels(SceneObject& pivot, SceneObject& nock) {
    using Adjuster = BowToPlatformAdjuster;
    // The adjuster gets a nested pair of objects to scale, with the hand's inside the bow's. The
    // nock stays outside them, directly below the pivot, so these scales do not touch the draw
    // distance.
    auto& adjuster = pivot.Add<Adjuster>();
    adjuster.bowParentTransform = pivot.AddChild("BowSize");
    adjuster.bowParentTransform->SetLocalScale(Adjuster::BowScalePC);
    adjuster.bowHandModel = adjuster.bowParentTransform->AddChild("HandSize", {}, Euler(0, 180, 0));
    adjuster.bowHandModel->SetLocalScale(Adjuster::HandScalePC);

    SceneObject& model = adjuster.bowParentTransform->AddChild("BowModel");
    model.SetLocalScale(1 / Adjuster::BowScalePC);
    BowLimbs& limbs = AddBowSkeleton(model);
    limbs.nock = nock;
    adjuster.bowMeshRenderer = AddBowLook(limbs, DefaultBowLookName, WoodenBowMesh());
    adjuster.bowMaterialPC = MakeMaterial({.rim = 0.1f});
    adjuster.bowMaterialMobile = MakeMaterial();

    SceneObject& hand = adjuster.bowHandModel->AddChild("HandModel");
    // The hand hangs below both scaled objects, so both factors must be undone. With scales of 2
    // and 3, say, 1/6 brings the glove back to its own size.
    hand.SetLocalScale(1 / (Adjuster::BowScalePC * Adjuster::HandScalePC));
    // The glove is always a left one, because the Bow object above it is mirrored for left-handed
    // sets, which turns it into a right one.
    AddGlove(hand, HandSide::Left, GlovePose::Fist);
}

// The release twang has its clip fixed here. The creak's source starts without one, and the sound
// controller holds the two stretch sounds for it.
void AddBowSounds(BowController& bow) {
    SceneObject& object = bow.Object();
    bow.BowStringShotSound = object.Add<AudioSource>(ArcherySounds::Twang(), 0.55f);

    auto& creak = object.Add<BowSoundController>();
    creak.bowController = bow;
    creak.stringSound = object.Add<AudioSource>();
    creak.StretchSoundSlow = ArcherySounds::QuickCreak();
    creak.StretchSoundSlower = ArcherySounds::SlowCreak();
}

// Builds the bow from the grip inwards. The controller's arrowHandController and arrowHandGrip are
// still unset on return; AddArrowHand fills them in, and the offset and the spells need them.
BowController& AddBow(const HandSetAnchors& set, SceneObject& bowHand) {
    SceneObject& grip = bowHand.AddChild("BowHandGrip", {}, Euler(-90, 0, 0));
    SceneObject& object = grip.AddChild("Bow");
    auto& snapper = grip.Add<BowToHandSnapper>();
    snapper.bowParent = object;
    object.SetLocalEulerAngles(snapper.BowParentLocalRotation);
    // The mirroring sits on the bow itself, so everything added below it is laid out once, for the
    // right-handed case.
    object.SetLocalScale(MirrorOf(set));

    // Both of a player's bows take calls of the same names, so each needs a view of its own.
    object.Add<NetworkView>();
    auto& bow = object.Add<BowController>();
    bow.arrowPrefab = ArrowTemplate();
    bow.interactionInput = DrawingControl(set, Control::Trigger);
    bow.bowHandGrip = grip;

    SceneObject& pivot = object.AddChild("BowParent");
    bow.bowParent = pivot;
    bow.bowAnimator = pivot.Add<Animator>(DrawAnimation());
    // At zero speed the clip does not run on by itself, so the string stays at whatever point of
    // the draw the animator is set to.
    bow.bowAnimator->speed = 0;

    SceneObject& nock = pivot.AddChild("Nock", nockAtRest);
    // The seat's offset cancels the arrow's own: with X pointing back, the arrow's nock at X =
    // ArrowNockX lands at Z = ArrowNockX - ArrowNockX = 0, exactly on the string.
    bow.arrowAttachPoint = nock.AddChild("ArrowSeat", {0, 0, ArrowNockX}, ArrowPointing(Axis::Back));
    bow.handAttachPoint = nock.AddChild("HandPivot").AddChild("HandAttachPoint");

    bow.stringStartPoint = pivot.AddChild("StringStartPoint", {0, 0, BowLimbs::BraceHeight});
    bow.stringStartPoint->SetLayer(LayerType::controller);
    bow.stringStartPoint->Add<Collider>(SphereShape{nockingRadius}).SetTrigger();
    // Sits on the same object as the trigger and links it to the bow it belongs to.
    bow.stringStartPoint->Add<BowControllerContainer>().bowController = bow;

    AddBowModels(pivot, nock);
    AddBowSounds(bow);
    return bow;
}

// Builds the drawing hand and closes the loop with the bow, each holding a reference to the other.
// It must follow AddBow, whose input it takes over.
ArrowHandController& AddArrowHand(const HandSetAnchors& set, BowController& bow) {
    SceneObject& object = set.arrowHand.AddChild("DrawingHand");
    object.SetLayer(LayerType::controller);
    object.Add<RigidBody>(RigidBody::Kinematic);
    object.Add<Collider>(SphereShape{0.05f}).SetTrigger();

    auto& hand = object.Add<ArrowHandController>();
    hand.bow = bow;
    // Taken from the bow rather than looked up again, so that hand and bow cannot end up on
    // different controls.
    hand.interactionInput = bow.interactionInput;
    hand.attachedArrowSound = object.Add<AudioSource>(ArcherySounds::Nock(), 0.3f);
    hand.handControlller = object;
    hand.handParent = object.AddChild("HandParent");
    // This glove is chosen by side because HandParent is not mirrored. Only the fingers below,
    // which hold the arrow, take the mirror scale; mirroring the glove too would turn it into the
    // wrong hand.
    AddGlove(*hand.handParent, set.dominantSide, GlovePose::Draw);

    SceneObject& fingers = hand.handParent->AddChild("Fingers");
    fingers.SetLocalScale(MirrorOf(set));
    // The same cancelling as at the bow's seat, with the signs reversed: X points forward, so the
    // arrow's nock lands at Z = -ArrowNockX + ArrowNockX = 0, between the fingers.
    hand.inHandArrowParent = fingers.AddChild("InHandArrowParent", {0, 0, -ArrowNockX}, ArrowPointing(Axis::Forward));
    MeshRenderer& arrow = AddModel(*hand.inHandArrowParent, "ArrowInHand", ArrowMesh());
    arrow.Object().Add<ArrowColorSetter>().arrowMeshRenderer = arrow;
    hand.arrow = arrow.Object();

    bow.arrowHandController = hand;
    bow.arrowHandGrip = object;
    return hand;
}

// The offset grip hangs from the set's root, not from either hand, and is given the bow hand, the
// arrow hand and the head. It reads bow.arrowHandGrip, so AddArrowHand must have run.
void AddAimingOffset(const HandSetAnchors& set, BowController& bow) {
    bow.arrowHandGripOffseted = set.root.AddChild("OffsetGrip");
    auto& offset = bow.arrowHandGripOffseted->Add<OffsetSetter>();
    offset.BowHandTransform = bow.bowHandGrip;
    offset.ArrowHandTransform = bow.arrowHandGrip;
    offset.CameraTransform = set.head;
    offset.bowController = bow;
}

void AddSpellGlow(SceneObject& arrow, SpellSelectController& selector) {
    auto& glow = arrow.Add<ShowArrowSpellParticle>();
    glow.spellSellectController = selector;

    auto& setter = arrow.Add<ArrowSpellsParticlesSetter>();
    setter.showArrowSpellParticle = glow;
    // Fills the two fields passed by reference with a full and a lighter aura of one element, both
    // placed 0.1 behind the arrow's tip.
    const auto addAuras = [&](AbilityParticleType element, Ref<ParticleSystem>& pc, Ref<ParticleSystem>& mobile) {
        const ParticleSettings aura = ElementAura(element, 0.16f);
        const Vector3 head{ArrowTipX - 0.1f, 0, 0};
        pc = AddParticles(arrow, "SpellGlow", aura, head);
        mobile = AddParticles(arrow, "SpellGlowMobile", Lighter(aura), head);
    };
    addAuras(AbilityParticleType::Fire, setter.fireParticlesPC, setter.fireParticlesMOBILE);
    addAuras(AbilityParticleType::Ice, setter.iceParticlesPC, setter.iceParticlesMOBILE);
    addAuras(AbilityParticleType::dark, setter.darkParticlesPC, setter.darkParticlesMOBILE);
}

void AddSpellSelection(const HandSetAnchors& set, SceneObject& bowHand, BowController& bow) {
    auto& selector = set.root.Add<SpellSelectController>();
    selector.bowController = bow;
    selector.interactionInput = DrawingControl(set, Control::Stick);
    selector.touchpadSelectController = set.root.Add<TouchpadSelectController>();
    // The wheel hangs from the bow hand, which is not mirrored, so its offset is mirrored here: X
    // is 0.45 for a right-handed set and -0.45 for a left-handed one.
    selector.spellsGUI = AddSpellWheel(bowHand, Vector3{0.45f, 0.18f, 0.05f} * MirrorOf(set));
    // Shares the wheel's own slots, so the wheel must exist by now.
    set.root.Add<PlayerSpellSlotsUpdater>().spellInGameSlots = selector.spellsGUI->spellSlots;
    bow.spellSelectController = selector;
    AddSpellGlow(*bow.arrowHandController->arrow, selector);
}

} // namespace

// The order matters: the arrow hand needs the bow, and the offset and the spell selection read
// links that AddArrowHand stores in the bow. Swapping them would leave the offset without a hand
// or follow an unset reference to the arrow.
void AddArcheryHands(const HandSetAnchors& set) {
    SceneObject& bowHand = set.bowHand.AddChild("BowHand");
    BowController& bow = AddBow(set, bowHand);
    ArrowHandController& arrowHand = AddArrowHand(set, bow);
    AddAimingOffset(set, bow);
    AddSpellSelection(set, bowHand, bow);

    auto& blocker = set.root.Add<FastShootingBlocker>();
    blocker.bowController = bow;
    blocker.arrowHandController = arrowHand;
    blocker.handsController = set.hands;

    auto& archery = set.root.Add<ArcheryController>();
    archery.bowHandController = bowHand;
    archery.arrowHandController = arrowHand;
    archery.bowController = bow;
    // Comes last, once the controller has its references. A new set starts inactive and stays so
    // until SetIsActive is called again.
    archery.SetIsActive(false);
}

} // namespace Halvesk
