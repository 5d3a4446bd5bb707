/*
 * Takes the players from one stage's teleport platforms to the next in two steps with a wait
 * between them. The first step switches on the new platforms, marks them with floating hints and
 * loads the scenes listed for the stage; the second switches off the old platforms and moves the
 * players. Both steps ask the stage controller for the current stage afresh, so the result depends
 * on its state at that moment, not at the call. The very first stage needs neither hints nor scene
 * loading.
 */
#include "coop/escort/PayloadStageChanger.h"

#include "coop/escort/PayloadStageController.h"
#include "coop/escort/PayloadTeleportController.h"
#include "foundation/maps/Maps.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/scenes/AdditiveSceneLoader.h"
#include "foundation/scenes/LoadingScreenController.h"
#include "platform/rendering/Camera.h"
#include "player/PlayersManager.h"
#include "player/rig/PlayerCameraController.h"
#include "player/teleport/TeleportPlatformHolder.h"
#include "player/teleport/TeleportsManager.h"
#include "ui/floating/FloatTextCanvas.h"
#include "ui/floating/FloatingTextPool.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <algorithm>

namespace Halvesk {
namespace {

bool Holds(const std::vector<Ref<TeleportCollider>>& platforms, const TeleportCollider& platform) {
    return std::ranges::any_of(platforms, [&](const Ref<TeleportCollider>& each) { return each == &platform; });
}

// Any missing link on the way to the holder gives NoPlatform, so SwitchPlatform can compare ids
// without checks of its own.
int LocalPlayerPlatformId() {
    const Ref<PlayersManager> players = PlayersManager::Instance();
    const Ref<PlayerControllerCore> local = players ? players->LocalPlayer() : nullptr;
    const Ref<TeleportPlatformHolder> holder = local ? local->TeleportPlatformHolder() : nullptr;
    return holder ? holder->PlatformID() : TeleportPlatformHolder::NoPlatform;
}

} // namespace

Ref<SceneObject> PayloadStageChanger::PlayerCamera() {
    // The lookup is repeated on each call until the camera exists, and is then kept.
    if (!playerCamera) {
        const Ref<PlayerCameraController> camera = PlayerCameraController::Instance();
        if (camera && camera->CameraEye()) {
            playerCamera = camera->CameraEye()->Object();
        }
    }
    return playerCamera;
}

void PayloadStageChanger::ChangeStage(bool isFirstStage) {
    StartRoutine(ChangeStageRoutine(isFirstStage));
}

void PayloadStageChanger::Awake() {
    // Without a map list, or when the room's map is not found in it, no scene names are set here;
    // CurrentStageScenes copes with an empty list by returning null.
    if (!maps) {
        return;
    }
    if (const Map* map = maps->GetMapObjectBasedOnGivenMapName(RoomPropertiesController::GetGameMap())) {
        stagesSceneNamesToLoad = map->GetStagesSceneNamesToLoad();
    }
}

Routine PayloadStageChanger::ChangeStageRoutine(bool isFirstStage) {
    EnableNewStage(isFirstStage);
    // LastStage is the stage being left, not the final one of the match. It is empty when there is
    // none to leave, and the wait then has its own length.
    co_await Seconds(payloadStageController->LastStage() ? timeToTeleport : timeToUnload);
    DisableOldStageAndMovePlayer(isFirstStage);
}

void PayloadStageChanger::EnableNewStage(bool isFirstStage) {
    const PayloadStage* stage = payloadStageController->CurrentStage();
    if (!stage) {
        return;
    }
    // With no stage to leave there is no list of old platforms, so every platform the manager
    // knows is switched off except the new ones, and the players are moved at once instead of
    // after the wait.
    if (isFirstStage || !payloadStageController->LastStage()) {
        SwitchOffAllBut(TeleportsManager::Instance()->teleportColliders, stage->teleports);
        payloadTeleportController->MovePlayers(stage->teleports);
    }
    for (const Ref<TeleportCollider>& platform : stage->teleports) {
        SwitchPlatform(*platform, true);
    }
    if (isFirstStage) {
        return;
    }
    ShowTeleportHints();
    const std::vector<MapNames>* scenes = CurrentStageScenes();
    if (!scenes) {
        return;
    }
    // The flag becomes true once the first load has passed through here, so later stages do not
    // add their scenes to the loading screen again.
    if (!isFirstLoad) {
        if (const Ref<LoadingScreenController> loadingScreen = LoadingScreenController::Instance()) {
            for (const MapNames scene : *scenes) {
                loadingScreen->AddMapToRelated(scene);
            }
        }
        isFirstLoad = true;
    }
    AdditiveSceneLoader::LoadScenes(*scenes);
}

void PayloadStageChanger::DisableOldStageAndMovePlayer(bool isFirstStage) {
    const PayloadStage* stage = payloadStageController->CurrentStage();
    if (!stage) {
        return;
    }
    if (const PayloadStage* last = payloadStageController->LastStage()) {
        // Platforms shared by both stages stay on: if the old stage has platforms A and B and the
        // new one B and C, only A is switched off.
        SwitchOffAllBut(last->teleports, stage->teleports);
    }
    if (isFirstStage) {
        return;
    }
    // The move comes after the wait, which leaves players time to follow the hints and teleport by
    // themselves.
    payloadTeleportController->MovePlayers(stage->teleports);
    if (const std::vector<MapNames>* scenes = CurrentStageScenes()) {
        AdditiveSceneLoader::UnloadScenes(*scenes);
    }
}

void PayloadStageChanger::SwitchPlatform(TeleportCollider& platform, bool isOn) const {
    // The platform under the local player is kept disabled even when its stage is switched on. The
    // next line records the wanted state separately, so it is not lost for that platform.
    platform.SetPlatformEnabled(isOn && platform.Id() != LocalPlayerPlatformId());
    platform.isEnabledOnPlayerLeft = isOn;
}

void PayloadStageChanger::SwitchOffAllBut(const std::vector<Ref<TeleportCollider>>& platforms,
                                          const std::vector<Ref<TeleportCollider>>& kept) const {
    for (const Ref<TeleportCollider>& platform : platforms) {
        if (platform && !Holds(kept, *platform)) {
            SwitchPlatform(*platform, false);
        }
    }
}

void PayloadStageChanger::ShowTeleportHints() {
    const Ref<SceneObject> camera = PlayerCamera();
    const Ref<FloatingTextPool> pool = FloatingTextPool::Instance();
    if (!payloadStageController->LastStage() || !camera || !pool) {
        return;
    }
    // Seen from afar, a stage's platforms can stand almost in one line: each hint rises clear of the nearer ones.
    std::vector<Ref<FloatTextCanvas>> shown;
    // This is a copy, so sorting by distance does not reorder the stage's own list.
    std::vector<Ref<TeleportCollider>> platforms = payloadStageController->CurrentStage()->teleports;
    std::ranges::sort(platforms, {}, [&](const Ref<TeleportCollider>& platform) {
        return Distance(platform->Object().Position(), camera->Position());
    });
    // The order from near to far matters, because each hint is stacked against those already
    // shown.
    for (const Ref<TeleportCollider>& platform : platforms) {
        const Vector3 position = platform->Object().Position();
        FloatTextCanvas& text = pool->GetFloatingText()->Initialize(textColor);
        text.StartMovingText(position + Axis::Up * floatingTextOffset, {}, camera->Position() - position,
                             LocalizedStringsCore::txtTeleportHere, 2);
        text.Object().SetActive(true);
        if (text.backdrop) {
            text.ShowBackdrop();
            // The third hint, for example, is raised over the first and then the second. Hints
            // without a backdrop are not stacked and do not push others up.
            for (const Ref<FloatTextCanvas>& nearer : shown) {
                text.StackAbove(*nearer);
            }
            shown.emplace_back(text);
        }
    }
}

const std::vector<MapNames>* PayloadStageChanger::CurrentStageScenes() const {
    const int index = payloadStageController->CurrentStageIndex();
    // This covers both a negative index and a map that lists fewer entries than it has stages:
    // with two entries, index 1 gives the second and index 2 gives null. The returned pointer
    // leads into the member list and is valid only while that list is unchanged.
    if (index < 0 || index >= static_cast<int>(stagesSceneNamesToLoad.size())) {
        return nullptr;
    }
    return &stagesSceneNamesToLoad[index].MapNames;
}

} // namespace Halvesk
