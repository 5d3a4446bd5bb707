/*
 * Hides the view in two ways: it swaps the scene's cameras for one that draws only the overlay's
 * layer, or it fades an image in over the main camera. The first takes effect at once, and the
 * second runs in Update until it raises OnFadingOutFinished. Alongside, it collects the names of
 * scenes related to the level.
 */
#include "foundation/scenes/LoadingScreenController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Maps.h"
#include "platform/rendering/Camera.h"
#include "platform/widgets/Image.h"

#include <algorithm>

namespace Halvesk {
namespace {

constexpr float overlayFadeOutTime = 0.5f;

bool HasStoreOverlays() {
    return GameInfoCore::CurrentPlatform == TargetPlatform::Oculus ||
           GameInfoCore::CurrentPlatform == TargetPlatform::OculusQuest;
}

} // namespace

bool LoadingScreenController::Active() const {
    // On PicoVR the overlay methods don't switch this object on, so showing the overlay leaves the
    // result as it was.
    return loadingScreenCamera->Object().IsActive();
}

void LoadingScreenController::ShowWaitingForMaster() {
    ShowLoadingScreenOverlay();
    if (HasStoreOverlays()) {
        // The call above has just switched the general overlay on, so it gives way to the one for
        // waiting.
        oculusScreenOverlay->SetActive(false);
        oculusWaitingForMasterOverlay->SetActive(true);
    }
}

void LoadingScreenController::ShowLoadingScreenOverlay() {
    // Taken before the loop below switches the cameras off.
    cachedPreviousCamera = Camera::Main();
    const bool swapsCameras = GameInfoCore::CurrentPlatform != TargetPlatform::PicoVR;
    if (swapsCameras) {
        for (const Ref<Camera>& camera : Camera::AllEnabled()) {
            camera->Object().SetActive(false);
        }
    }
    // Where cameras are swapped, listeners run after the old ones went off and before the loading
    // camera is switched on.
    OnLoadingScreenOverlay();
    if (swapsCameras) {
        loadingScreenCamera->Object().SetActive(true);
    }
    // A mask of one bit, so that the camera draws nothing but that layer: layer 5 gives 32.
    loadingScreenCamera->cullingMask = 1u << oculusScreenOverlay->Layer();
    loadingScreenCamera->background = Colors::Black;
    if (HasStoreOverlays()) {
        oculusScreenOverlay->SetActive(true);
    }
}

void LoadingScreenController::ShowLoadingScreenOverlay(std::string_view sceneName) {
    // A level that the catalogue lacks adds no scenes, but the screen still appears.
    if (const Map* map = maps->GetMapObjectBasedOnGivenMapName(sceneName)) {
        const std::vector<MapNames> initialScenes = map->GetInitialSceneNamesToLoad();
        relatedScenes.insert(relatedScenes.end(), initialScenes.begin(), initialScenes.end());
        if (std::ranges::find(relatedScenes, map->MapName) == relatedScenes.end()) {
            relatedScenes.push_back(map->MapName);
        }
    }
    ShowLoadingScreenOverlay();
}

void LoadingScreenController::ShowFadingOutLoadingScreenOverlay() {
    fadeOutTimeLeft = overlayFadeOutTime;
    // Hangs the canvas on the main camera, so that it follows the head. A main camera must exist
    // at this point.
    overlayCanvas->SetParent(&Camera::Main()->Object(), Keep::LocalPose);
    overlayImage->color = overlayColor.WithAlpha(0);
    overlayCanvas->SetActive(true);
}

void LoadingScreenController::AddMapToRelated(MapNames mapName) {
    const bool isListed = std::ranges::find(relatedScenes, mapName) != relatedScenes.end();
    const bool isLoaded = std::ranges::any_of(
        Scenes::Loaded(), [mapName](const auto& scene) { return scene->Name() == EnumName(mapName); });
    // While isAlreadyHiddenOnCurrentScene is set, no further scene is added.
    if (!isListed && !isAlreadyHiddenOnCurrentScene && !isLoaded) {
        relatedScenes.push_back(mapName);
    }
}

void LoadingScreenController::DisableCamerasParent(SceneObject& parent) {
    cameraParent = parent;
    parent.SetActive(false);
}

void LoadingScreenController::Awake() {
    if (!TryClaimInstance()) {
        Object().Destroy();
    }
}

void LoadingScreenController::Update() {
    // Zero means that no fade is running, so the event below comes once for each fade.
    if (fadeOutTimeLeft <= 0) {
        return;
    }
    // The clamp makes the time end at exactly 0, which the comparison below relies on.
    fadeOutTimeLeft = Clamp(fadeOutTimeLeft - Time::UnscaledDelta(), 0, overlayFadeOutTime);
    // The alpha rises as the time runs out: with 0.125 s of 0.5 s left it is 0.75.
    overlayImage->color = overlayColor.WithAlpha(1 - fadeOutTimeLeft / overlayFadeOutTime);
    if (fadeOutTimeLeft == 0) {
        OnFadingOutFinished();
    }
}

} // namespace Halvesk
