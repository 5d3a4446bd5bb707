/*
 * Assembles the networked player for the co-op modes and for the deathmatch from one builder,
 * BuildPlayer, which a flag steers. The PlayerInitializer on the root is the shared register: each
 * step stores the components it made there, and later steps read them back. That makes the order
 * of calls in BuildPlayer binding, with the rig first, then the hands, equipment and voice, and
 * the tracking, senses and mode extras last. Parts that depend on who owns the player, such as the
 * pose drivers and the audio listener, are left disabled in the template.
 */
#include "content/templates/player/PlayerTemplate.h"

#include "archery/bow/BowController.h"
#include "archery/slots/SpellSelectController.h"
#include "content/Builds.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/environment/Rain.h"
#include "content/templates/equipment/Equipment.h"
#include "content/templates/lobby/Voice.h"
#include "content/templates/player/MiniScoreboard.h"
#include "content/templates/player/PlayerBody.h"
#include "content/templates/player/PlayerHands.h"
#include "content/templates/player/StreakFlames.h"
#include "content/templates/ui/PlayerDisplays.h"
#include "content/windows/Icons.h"
#include "content/windows/WindowKit.h"
#include "coop/siege/HornMicrophone.h"
#include "devtools/capture/DevelopmentInputs.h"
#include "devtools/capture/ViewPointPerformanceTests.h"
#include "environment/weather/RainController.h"
#include "foundation/match/OnPlayerJoinSynchronizer.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "lobby/voice/VoiceChatPlayerController.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/TrackedPoseDriver.h"
#include "platform/network/TransformStream.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/widgets/Canvas.h"
#include "player/PlayerController.h"
#include "player/devices/PlatformTypeContainer.h"
#include "player/haptics/HapticSuitPlayer.h"
#include "player/items/HandPickUpController.h"
#include "player/model/PlayerNameTextEnabler.h"
#include "player/rig/CameraEnabler.h"
#include "player/rig/LocalControllerTracker.h"
#include "player/rig/ManualPoseRecenter.h"
#include "player/setup/PlayerInitializer.h"
#include "player/teleport/TeleportPlatformHolder.h"
#include "progression/equipment/EquipmentChanger.h"
#include "progression/equipment/EquipmentItemKey.h"
#include "progression/statistics/GameOverStats.h"
#include "ui/floating/FloatTextCanvas.h"

namespace Halvesk {
namespace {

/// The owner's rig follows the devices, and every copy follows the owner's.
void AddTracking(PlayerInitializer& parts, const TrackedRig& rig) {
    SceneObject& root = parts.Object();
    auto& tracker = root.Add<LocalControllerTracker>();
    // Collects the drivers that AddTrackedRig put on the head and both controllers, including
    // those on inactive objects. The grabbers read below come from AddPlayerHands, so both must
    // have run.
    tracker.trackedControllers = root.GetAllInChildren<TrackedPoseDriver>(Inactive::Include);
    tracker.handInteracters = {parts.leftHandPickUpController, parts.rightHandPickUpController};
    tracker.interactersColliders = {parts.leftHandPickUpController->collider,
                                    parts.rightHandPickUpController->collider};
    tracker.leftHandRotationOffsetter = rig.leftHand;
    tracker.rightHandRotationOffsetter = rig.rightHand;
    for (const Ref<TrackedPoseDriver>& driver : tracker.trackedControllers) {
        // A driver left on would let the local devices move every copy of the player. The stream
        // beside it carries the pose over the network instead.
        driver->SetEnabled(false);
        driver->Object().Add<TransformStream>();
    }
    // Climbs from the head's parent to just below the root: PlayArea, Recentred and SnapTurn each
    // get a stream, so turns and recentring reach the copies as well as the poses. The root must
    // be an ancestor of the head, or the walk would never meet its end condition.
    for (SceneObject* joint = rig.head.Parent(); joint != &root; joint = joint->Parent()) {
        joint->Add<TransformStream>();
    }
    root.Add<RoomScaleHolder>().RoomScale = rig.head.Parent();

    rig.recenter.teleportPlatform = parts.teleportPlatformHolder;
    // Stays off until enabled, like the drivers, although its references are already complete.
    rig.recenter.SetEnabled(false);
    parts.cameraRig = rig.recenter;
    parts.platformTypeContainer = root.Add<PlatformTypeContainer>();
}

void AddSenses(PlayerInitializer& parts, SceneObject& head) {
    SceneObject& root = parts.Object();
    auto& eyes = root.Add<CameraEnabler>();
    eyes.teleportPlatformHolder = parts.teleportPlatformHolder;
    eyes.isDeathMatch = parts.isDeathMatch;
    parts.audioListener = head.Add<AudioListener>();
    // Every player in the match carries a listener, so a new instance must not start listening on
    // its own.
    parts.audioListener->SetEnabled(false);

    auto& suit = root.Add<HapticSuitPlayer>();
    suit.bowSoundControllerLeft = parts.leftHandBowController;
    suit.bowSoundControllerRight = parts.rightHandBowController;
}

// Copies references out of the initialiser, so the hands and the voice must be there already. It
// must also run before ArmForDeathMatch, because AddStreakFlames takes the dominance switcher from
// the player and not from the initialiser.
void WirePlayer(PlayerController& player, PlayerInitializer& parts, SceneObject& head) {
    SceneObject& root = parts.Object();
    player.playerRig = root;
    player.headTransform = head;
    player.teleportPlatformHolder = parts.teleportPlatformHolder;
    player.voiceChatPlayerController = parts.voiceChatController;
    player.handsDominanceSwitcher = parts.handsDominanceSwitcher;
    player.spellSelectController = parts.rightHandSpellSelectController;
    player.leftHandedSpellSelectController = parts.leftHandSpellSelectController;
    player.playerNameText = AddNameLabel(root, head);
    parts.playerNameTextEnabler = root.Add<PlayerNameTextEnabler>();
    parts.playerNameTextEnabler->playerNameText = player.playerNameText;
}

/// Rivals' arrows kill, nobody casts spells, and the helmet that every archer wears is not drawn for its wearer.
void ArmForDeathMatch(PlayerInitializer& parts, const PlayerAnchors& anchors) {
    // The helmet is found by name among the head's children and used without a check, so a child
    // named after DefaultHelmet has to exist by now.
    const Ref<MeshRenderer> helmet = anchors.head.FindChild(EnumName(DefaultHelmet))->Get<MeshRenderer>();
    parts.playerController->helmetMeshRenderer = helmet;
    // The fading shows the model's renderers again as it ends, all but these on the wearer's own copy.
    parts.playerModelFadingController->localPlayerDisabledRenderers.push_back(helmet);
    // Both sets carry their own bow, and either may be in use after a change of dominant hand, so
    // both get the deadly arrow. The same holds for the two spell selectors below.
    for (const Ref<BowController>& bow : {parts.rightHandBowController, parts.leftHandBowController}) {
        bow->arrowPrefab = DeathMatchArrowTemplate();
    }
    parts.rightHandSpellSelectController->SetEnabled(false);
    parts.leftHandSpellSelectController->SetEnabled(false);
    AddStreakFlames(anchors, *parts.playerController);
    AddMiniScoreboard(anchors);
}

/// Where the view-point test holds the bow, in the metres of the view point: low before the left eye.
constexpr Vector3 HeldBowPlace{-0.12f, -0.2f, 0.5f};

/// Builds that are not release builds can hold the view at fixed points of a map, with the right-handed bow or
/// without it. The map gives the points.
void AddViewPointTests(const TrackedRig& rig, const HandSetAnchors& rightHanded, const BowController& bow) {
    // Relies on the nesting that AddTrackedRig builds: the head's parent is the play area, and the
    // parent of that is the recentred object. Another level in between would shift both.
    SceneObject& playArea = *rig.head.Parent();
    SceneObject& recentred = *playArea.Parent();
    auto& tests = recentred.Add<ViewPointPerformanceTests>();
    tests.cameraVRTransform = rig.head;
    tests.trackingSpace = playArea;
    // In metres below the rig's object, which is at scale 1 while the view is held.
    tests.viewPointSetter = recentred.AddChild("ViewPointSetter");
    tests.viewPointSetter->SetLocalScale(UnitsPerMetre);
    tests.bowPositionSetter = tests.viewPointSetter->AddChild("BowPositionSetter", HeldBowPlace);
    // Undoes the scale of the parent, so that the bow keeps its size while its place is still
    // given in metres. If UnitsPerMetre were 2, the scales would be 2 and 0.5, which multiply to
    // 1.
    tests.bowPositionSetter->SetLocalScale(1 / UnitsPerMetre);
    // Two steps up from a set's hand lead past Models to the rig's own hand. For the right-handed
    // set that is LeftHand here and RightHand in the next line.
    tests.bowParent = *rightHanded.bowHand.Parent()->Parent();
    tests.rightControllerPf = *rightHanded.arrowHand.Parent()->Parent();
    tests.arrowHandGrip = bow.arrowHandGrip;
    // Remembers the grip's scale as built, before a test can change it.
    tests.arrowHandGripBaseScale = bow.arrowHandGrip->LocalScale();
    tests.bowCustomRotation = {-10, 4, 0};
    tests.secondHandPositionOffset = {0.16f, 0.02f, -0.55f};
    tests.headCollider = rig.head.Get<Collider>();
    // The torso is optional here: without a child of that name the list of body colliders stays as
    // it was. AddPlayerBody has to run earlier for a torso it makes to be found.
    if (const Ref<SceneObject> torso = playArea.FindChild("Torso")) {
        tests.bodyColliders = {torso->Get<Collider>()};
    }
    tests.nextViewPointInput = DevelopmentInputs::NextViewPoint();
    tests.previousViewPointInput = DevelopmentInputs::PreviousViewPoint();
    tests.turnOffViewPointInput = DevelopmentInputs::TurnOffViewPoint();
    tests.SetEnabled(false);
}

/// What the war horn needs of its holder: an ear on the microphone, its help texts, and a microphone low on the right
/// of the view that follows the head a little behind, while the horn waits at the mouth.
void AddHornListening(SceneObject& root, SceneObject& mouth, SceneObject& head) {
    mouth.Add<SalvaPlayerMicrophoneController>();
    auto& texts = root.Add<SalvaTextController>();
    // A child of the root and not of the head, so that the inertia can let it lag; below the head
    // it would move rigidly with the view.
    SceneObject& indicator = root.AddChild("HornMicrophone");
    indicator.SetActive(false);
    auto& inertia = indicator.Add<MicrophoneUIInertia>();
    inertia.mainCamera = head;
    inertia.rotationSpeed = 140;
    SceneObject& holder = indicator.AddChild("Icon", {0.5f, -0.45f, 1.8f});
    holder.SetLocalScale(0.3f);
    const Area area = AddCanvas(holder, "Canvas", {96, 96});
    area.Object().Get<Canvas>()->isOnTop = true;
    AddPlate(area, Color::Hex(0x2A2628, 0.7f), 48);
    AddIcon(area.Inset(18), Icons::Microphone(), Palette::Gold);
    texts.microphoneIndicator = indicator;
}

// Runs on the root of the template. The flag and the platform holder are stored before any helper
// is called, since AddTracking, AddSenses and WirePlayer read the holder.
void BuildPlayer(SceneObject& root, bool isDeathMatch) {
    root.Add<NetworkView>();
    root.Add<PhotonPrefabPoolElement>();
    auto& player = root.Add<PlayerController>();
    auto& parts = root.Add<PlayerInitializer>();
    parts.isDeathMatch = isDeathMatch;
    parts.playerController = player;
    parts.teleportPlatformHolder = root.Add<TeleportPlatformHolder>();

    const TrackedRig rig = AddTrackedRig(root);
    const PlayerAnchors anchors = AddPlayerHands(parts, rig);
    AddGameOverStats(anchors);
    anchors.root.Add<OnPlayerJoinSynchronizer>();
    // Searches inactive children as well, and must follow AddGameOverStats. The equipment changers
    // are likewise read from the set roots after AddEquipment.
    parts.gameOverStats = root.GetInChildren<GameOverStats>(Inactive::Include);
    AddEquipment(anchors);
    parts.equipmentChangerRightHanded = anchors.rightHanded.root.Get<EquipmentChanger>();
    parts.equipmentChangerLeftHanded = anchors.leftHanded.root.Get<EquipmentChanger>();
    parts.voiceChatController = AddVoice(anchors);
    // Needs the voice made just above, because the microphone controller goes on the same object
    // as the voice chat.
    if (!isDeathMatch) {
        AddHornListening(root, parts.voiceChatController->Object(), rig.head);
    }
    parts.rainController = AddRain(root);
    WirePlayer(player, parts, rig.head);
    AddPlayerBody(parts, rig, anchors, isDeathMatch);
    AddTracking(parts, rig);
    AddSenses(parts, rig.head);
    // The view-point tests belong to the co-op player alone: a deathmatch player does not get them
    // even in a development build.
    if (isDeathMatch) {
        ArmForDeathMatch(parts, anchors);
    } else if (!BuildSettings().IsReleaseBuild) {
        AddViewPointTests(rig, anchors.rightHanded, *parts.rightHandBowController);
    }
}

} // namespace

Template PlayerTemplate() {
    // The local static is made at the first call, and later calls return the same template. Its
    // name differs from the deathmatch's, so the two stay distinct.
    static const Template player("Player", [](SceneObject& root) { BuildPlayer(root, false); });
    return player;
}

Template DeathMatchPlayerTemplate() {
    static const Template player("DeathMatchPlayer", [](SceneObject& root) { BuildPlayer(root, true); });
    return player;
}

} // namespace Halvesk
