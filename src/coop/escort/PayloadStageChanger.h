#pragma once

#include "foundation/maps/Map.h"
#include "platform/math/Color.h"
#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class Camera;
struct Maps;
class PayloadStageController;
class PayloadTeleportControllerCore;
class TeleportCollider;

/// Changes the stage on each client: the new stage's platforms at once, and after a while the old ones off, the
/// players moved and the old stage's scenes unloaded.
class PayloadStageChanger : public NetworkedComponent {
public:
    static constexpr float floatingTextOffset = 1.5f;
    static constexpr float teleportChangeDelay = 15;
    static constexpr float unloadDelay = 2;

    // Set by the scene.
    const Halvesk::Maps* maps = nullptr;
    Ref<PayloadStageController> payloadStageController;
    Ref<PayloadTeleportControllerCore> payloadTeleportController;
    Color textColor = Color::Hex(0xF9ECC8);
    /// How long the players stay on the old stage's platforms after a change, in seconds.
    float timeToTeleport = teleportChangeDelay;
    /// How long the first stage, or the stage that a latecomer arrives in, waits before the scenes of the others go, in
    /// seconds.
    float timeToUnload = unloadDelay;

    /// Until a local player exists, empty.
    Ref<SceneObject> PlayerCamera();
    /// For each stage, the scenes of its surroundings on the running tier.
    const std::vector<StageSceneNames>& StagesSceneNamesToLoad() const { return stagesSceneNamesToLoad; }
    bool IsFirstLoad() const { return isFirstLoad; }

    /// Starts the change to the current stage.
    void ChangeStage(bool isFirstStage);

private:
    void Awake() override;

    Routine ChangeStageRoutine(bool isFirstStage);
    void EnableNewStage(bool isFirstStage);
    void DisableOldStageAndMovePlayer(bool isFirstStage);
    void SwitchPlatform(TeleportCollider& platform, bool isOn) const;
    void SwitchOffAllBut(const std::vector<Ref<TeleportCollider>>& platforms,
                         const std::vector<Ref<TeleportCollider>>& kept) const;
    void ShowTeleportHints();
    const std::vector<MapNames>* CurrentStageScenes() const;

    bool isFirstLoad = false;
    Ref<SceneObject> playerCamera;
    std::vector<StageSceneNames> stagesSceneNamesToLoad;
};

} // namespace Halvesk
