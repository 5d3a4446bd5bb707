/*
 * Gives a player the body that others see and hit, along with its fading, colours and death. The
 * head and torso come first, since the later steps collect their renderers and colliders.
 * Everything is then gathered in a PlayerReferenceSetter, which holds one set of death and colour
 * controllers for PC and one for mobile. The hands, the name label and the
 * GeometryClippingPenalizer must already be on the player, because they are looked up here and not
 * made.
 */
#include "content/templates/player/PlayerBody.h"

#include "archery/arrow/ArrowHitCustomBehaviour.h"
#include "archery/arrow/ProjectileCollisionDisabler.h"
#include "archery/bow/BowToPlatformAdjuster.h"
#include "archery/hits/BodyMarkers.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/player/ArcherModel.h"
#include "content/models/player/PlayerColors.h"
#include "content/sounds/player/PlayerSounds.h"
#include "content/templates/player/PlayerHands.h"
#include "content/templates/ui/PlayerDisplays.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/LineRenderer.h"
#include "player/PlayerController.h"
#include "player/death/PlayerDeathControllerNetwork.h"
#include "player/death/PlayerDeathControllerTiers.h"
#include "player/death/PlayerDeathUIWave.h"
#include "player/model/GlovesFader.h"
#include "player/model/MultiplayerBodyActivator.h"
#include "player/model/PlayerColorSetter.h"
#include "player/model/PlayerMaterialsColorSetter.h"
#include "player/model/PlayerModelFadingController.h"
#include "player/rig/GeometryClippingPenalizer.h"
#include "player/rig/TorsoTracker.h"
#include "player/setup/PlayerInitializer.h"
#include "player/setup/PlayerReferenceSetter.h"
#include "pvp/death/PlayerDeathControllerDm.h"
#include "ui/floating/FloatTextCanvas.h"
#include "ui/match/DeathIndicatorEffectController.h"

#include <algorithm>
#include <iterator>

namespace Halvesk {
namespace {

// The pieces of the body that the fading and the colours need afterwards. It holds references; the
// scene owns the objects.
struct ArcherBody {
    MeshRenderer& face;
    MeshRenderer& torso;
    MeshRenderer& cloak;
    Collider& headCollider;
    Collider& torsoCollider;
};

/// Makes the object a part of the player that arrows and axes can hit, and that notices walls.
Collider& MakeSolid(SceneObject& part, TagType tag, const Shape& shape, const Vector3& center) {
    // The part must already hang below the player's root, where the penalizer is looked up.
    SetTag(part, tag);
    part.SetLayer(LayerType::player);
    part.Add<NetworkView>();
    // The body goes where the tracked object goes, and the collider with it.
    part.Add<RigidBody>().followsTransform = true;
    part.Add<ProjectileCollisionDisabler>();
    part.Root().Get<GeometryClippingPenalizer>()->headTorsoColliders.emplace_back(part.Add<CollisionEvents>());
    return part.Add<Collider>(shape, center);
}

// Makes the torso beside the head, under the same parent, so that nodding or tilting the head does
// not tilt it. TorsoTracker gets the head and both hands to turn it by.
ArcherBody AddHeadAndTorso(PlayerInitializer& parts, const TrackedRig& rig) {
    SceneObject& torso = rig.head.Parent()->AddChild("Torso");
    // As a sibling the torso does not inherit the head's scale, so it is copied.
    torso.SetLocalScale(rig.head.LocalScale());
    auto& tracker = torso.Add<TorsoTracker>();
    tracker.head = rig.head;
    tracker.leftHand = rig.leftHand;
    tracker.rightHand = rig.rightHand;
    tracker.maxTurnAngle = 60;
    tracker.minDistanceToTurn = 1;
    // Starts the torso in its place relative to the head, before the tracker has run for the first
    // time.
    torso.SetPosition(rig.head.Position() + Axis::Up * tracker.HipsOffset);
    parts.torsoTracker = tracker;
    parts.torsoEnabler = torso.Add<TorsoEnabler>();

    // Braces evaluate from left to right, so the head's collision events enter the penalizer's
    // list before the torso's.
    const ArcherBody body{
        AddModel(rig.head, "Face", ArcherHeadMesh()), AddModel(torso, "Jerkin", ArcherTorsoMesh()),
        AddModel(torso, "Cloak", ArcherCloakMesh()),
        MakeSolid(rig.head, TagType::MainCamera, SphereShape{0.26f}, {0, 0, -0.12f}),
        MakeSolid(torso, TagType::Player, CapsuleShape{.radius = 0.28f, .height = 0.9f}, {0, 0.8f, -0.2f})};
    rig.head.Add<HeadCollider>();
    rig.head.Add<ArrowHitOwnHead>();
    auto& penalizer = *parts.Get<GeometryClippingPenalizer>();
    // The head's rigid body exists only after MakeSolid above, so this cannot move further up.
    penalizer.headRigidbody = rig.head.Get<RigidBody>();
    penalizer.vivePlayerPhotonObserver = parts.playerController;
    return body;
}

// Collects what has to fade. The lists are taken once, here, so a model put into the hands later
// is not in them; the hands must be complete before this call.
PlayerModelFadingController& AddModelFading(SceneObject& root, const TrackedRig& rig, const ArcherBody& body) {
    auto& fading = root.Add<PlayerModelFadingController>();
    fading.fadingSpeed = 4;
    fading.localPlayerDisabledRenderers = {body.face, body.torso, body.cloak};
    fading.renderers = GlovesBelow(root);
    fading.renderers.insert(fading.renderers.end(), {body.face, body.torso, body.cloak});
    // Inactive objects are included, because the bow and the gloves of the hand set not in use
    // have to be found as well.
    for (const SceneObject* hand : {&rig.leftHand, &rig.rightHand}) {
        std::ranges::copy(hand->GetAllInChildren<MeshRenderer>(Inactive::Include),
                          std::back_inserter(fading.heldRenderers));
        std::ranges::copy(hand->GetAllInChildren<LineRenderer>(Inactive::Include),
                          std::back_inserter(fading.bowStrings));
    }
    // The colliders go in along with the renderers, so the fading can deal with what is hit as
    // well as with what is seen.
    fading.collidersOfFadedElements = {body.headCollider, body.torsoCollider};
    root.Add<MultiplayerBodyActivator>().playerModelFadingController = fading;
    return fading;
}

/// Glints around a team-mate's name, by which he is found from across the map. Only remote copies show their label.
void AddGlints(SceneObject& nameLabel, PlayerModelFadingController& fading) {
    ParticleSettings glints = Particles::Motes(Palette::Gold, 0.9f);
    glints.rate = 6;
    // The particles have their own fader, tied to the same fading controller, as the renderers
    // were collected before the glints existed.
    auto& fader = fading.Object().Add<PlayerParticlesFader>();
    fader.playerFadingController = fading;
    fader.particles = {AddParticles(nameLabel, "Glints", glints)};
}

// Tells the fader where each glove may be. The pairs look crossed because a right-handed archer
// holds the bow in the left hand: the left glove is on the bow in the right-handed set and on the
// arrow in the left-handed one, and the right glove the other way round.
GlovesFader& AddGlovesFader(const TrackedRig& rig, const PlayerAnchors& anchors) {
    auto& fader = anchors.root.Add<GlovesFader>();
    fader.distanceStartingFading = 0.42f;
    fader.fadeSpeed = 5;
    fader.leftGloveOnBowTransform = anchors.rightHanded.bowHand;
    fader.rightGloveOnBowTransform = anchors.leftHanded.bowHand;
    // Takes the first glove below the arrow hand, so each arrow hand must have at least one by
    // now.
    fader.leftGloveOnArrowTransform = GlovesBelow(anchors.leftHanded.arrowHand).front()->Object();
    fader.rightGloveOnArrowTransform = GlovesBelow(anchors.rightHanded.arrowHand).front()->Object();
    fader.leftGloveSkinnedMeshRenderers = GlovesBelow(rig.leftHand);
    fader.rightGloveSkinnedMeshRenderers = GlovesBelow(rig.rightHand);
    return fader;
}

/// Wires what the two asset tiers have in common.
void WireMaterials(PlayerInitializer& parts, const ArcherBody& body, PlayerMaterialsColorSetter& materials) {
    SceneObject& root = parts.Object();
    materials.playerController = parts.playerController;
    materials.equipmentChanger = parts.equipmentChangerRightHanded;
    materials.gauntletRenderers = GlovesBelow(root);
    // The face and the cloak are treated like the gauntlets, while the torso has a field of its
    // own.
    materials.gauntletRenderers.insert(materials.gauntletRenderers.end(), {body.face, body.cloak});
    materials.torso = body.torso;
    // Remembered while the torso still wears its first material, so that it can be put back after
    // another has been shown.
    materials.torsoInitialMaterial = body.torso.GetMaterial();
}

// A blend of 0 plays the sound flat, at the same loudness wherever the listener stands. Each tier
// makes a source of its own.
AudioSource& AddDeathSoundSource(SceneObject& root) {
    auto& source = root.Add<AudioSource>(nullptr, 0.45f);
    source.spatialBlend = 0;
    return source;
}

// Wires one tier for the modes with waves. The reference setter must already be on the root with
// its death indicator set, since this reads the indicator from there.
PlayerReferences WireTier(PlayerInitializer& parts, const ArcherBody& body, PlayerMaterialsColorSetter& materials,
                          PlayerDeathControllerWave& death) {
    SceneObject& root = parts.Object();
    WireMaterials(parts, body, materials);
    death.playerMaterialsColorSetter = materials;
    death.deathIndicatorEffectController = root.Get<PlayerReferenceSetter>()->deathIndicatorEffectController;
    death.audioSource = AddDeathSoundSource(root);
    death.deathSound = PlayerDeathSound();
    death.payloadRespawnDelay = 15;
    // Only the running tier's is ever enabled.
    death.SetEnabled(false);
    return {death, materials};
}

// The deathmatch's counterpart. It takes no death indicator, and it passes on the respawn time,
// which the other modes leave at its default.
PlayerReferences WireDeathMatchTier(PlayerInitializer& parts, const ArcherBody& body,
                                    PlayerMaterialsColorSetter& materials, PlayerDeathControllerDm& death) {
    WireMaterials(parts, body, materials);
    death.playerMaterialsColorSetter = materials;
    death.deathAudioSource = AddDeathSoundSource(parts.Object());
    death.deathSound = PlayerDeathSound();
    death.SetEnabled(false);
    return {death, materials, PlayerDeathControllerDm::timeUntilRespawn};
}

// Adds both tiers to the player, whichever one is running, and leaves the death controllers of
// both disabled. The mode decides which kind of death controller they get.
void AddTiers(PlayerReferenceSetter& setter, PlayerInitializer& parts, const ArcherBody& body, bool isDeathMatch) {
    SceneObject& root = parts.Object();
    auto& pc = root.Add<PlayerMaterialsColorSetterPC>();
    // One ghost material serves all three fields of the PC tier, where the mobile tier has a
    // single field.
    pc.torsoDeathMaterial = pc.helmetDeathMaterial = pc.gauntletGhostMaterial = GhostMaterial();
    auto& mobile = root.Add<PlayerMaterialsColorSetterMobile>();
    mobile.deathMaterial = GhostMaterial();
    if (isDeathMatch) {
        setter.playerReferencesPC = WireDeathMatchTier(parts, body, pc, root.Add<PlayerDeathControllerDmPC>());
        setter.playerReferencesMobile =
            WireDeathMatchTier(parts, body, mobile, root.Add<PlayerDeathControllerDmMobile>());
    } else {
        setter.playerReferencesPC = WireTier(parts, body, pc, root.Add<PlayerDeathControllerPC>());
        setter.playerReferencesMobile = WireTier(parts, body, mobile, root.Add<PlayerDeathControllerMobile>());
    }
}

} // namespace

// The entry point, to be called once the hands are built and `parts` has its player controller and
// its right-handed equipment changer. The steps depend on one another: the body before the fading,
// the fading before the glints, and the tiers at the very end.
void AddPlayerBody(PlayerInitializer& parts, const TrackedRig& rig, const PlayerAnchors& anchors, bool isDeathMatch) {
    SceneObject& root = parts.Object();
    PlayerController& player = *parts.playerController;
    const ArcherBody body = AddHeadAndTorso(parts, rig);
    // Both the initializer and the player get the same fading controller, and the lines below read
    // it from the player.
    parts.playerModelFadingController = player.playerModelFadingController = AddModelFading(root, rig, body);
    AddGlints(player.playerNameText->Object(), *player.playerModelFadingController);
    player.playerColorSetter = root.Add<PlayerColorSetter>();
    player.playerColorSetter->playerNameText = player.playerNameText;

    auto& setter = root.Add<PlayerReferenceSetter>();
    setter.playerInitializer = parts;
    setter.playerController = player;
    setter.playerCollorSetter = player.playerColorSetter;
    setter.playerModelFadingController = player.playerModelFadingController;
    setter.glovesFader = AddGlovesFader(rig, anchors);
    // Covers the bows of both hand sets, the inactive one too.
    setter.bowAdjusters = root.GetAllInChildren<BowToPlatformAdjuster>(Inactive::Include);
    setter.playerDeathControllerNetwork = root.Add<PlayerDeathControllerNetwork>();
    if (!isDeathMatch) {
        // Left unset in a deathmatch, which has no waves.
        setter.playerDeathUIWave = root.Add<PlayerDeathUIWave>();
    }
    // Must come before AddTiers, which reads the indicator back from the setter.
    setter.deathIndicatorEffectController = AddDeathIndicator(root);
    AddTiers(setter, parts, body, isDeathMatch);
}

} // namespace Halvesk
