#pragma once

#include "foundation/maps/MapNames.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneService.h"

#include <string_view>
#include <vector>

namespace Halvesk {

class Camera;
class Image;
struct Maps;

/// Covers the view while the client waits for a level or for the master.
class LoadingScreenController : public Component, public SceneService<LoadingScreenController> {
public:
    static inline Event<> OnLoadingScreenOverlay;
    static inline Event<> OnFadingOutFinished;
    static inline Event<> OnAllRealatedScenesLoaded;

    Color overlayColor = Colors::Black;
    Ref<Camera> loadingScreenCamera;
    Ref<SceneObject> oculusScreenOverlay;
    Ref<SceneObject> oculusWaitingForMasterOverlay;
    Ref<SceneObject> overlayCanvas;
    Ref<Image> overlayImage;
    const Maps* maps = nullptr;
    bool isAlreadyHiddenOnCurrentScene = false;

    /// Whether the loading camera has taken over the view.
    bool Active() const;

    void ShowWaitingForMaster();
    void ShowLoadingScreenOverlay();
    /// Also records the scenes of that level as related.
    void ShowLoadingScreenOverlay(std::string_view sceneName);
    /// Fades the overlay in over the view, also in a pause.
    void ShowFadingOutLoadingScreenOverlay();

    /// Ignores a scene that is listed or loaded.
    void AddMapToRelated(MapNames mapName);
    void SetRelatedScenes(std::vector<MapNames> mapNames) { relatedScenes = std::move(mapNames); }
    void SetCacheCamera(Ref<Camera> camera) { cachedPreviousCamera = camera; }
    void DisableCamerasParent(SceneObject& parent);

private:
    void Awake() override;
    void Update() override;

    std::vector<MapNames> relatedScenes;
    Ref<Camera> cachedPreviousCamera;
    Ref<SceneObject> cameraParent;
    float fadeOutTimeLeft = 0;
};

} // namespace Halvesk
