#pragma once

#include "foundation/maps/MapNames.h"
#include "foundation/scenes/ProcessService.h"
#include "platform/system/GameState.h"

#include <vector>

namespace Halvesk {

/// Swaps the stage scenes of a running escort.
class AdditiveSceneLoader : public Component, public ProcessService<AdditiveSceneLoader> {
public:
    static inline Event<MapNames> OnBeforeSceneUnload;

    /// Loads the scenes of the new stage that the old one lacks.
    static void LoadScenes(const std::vector<MapNames>& newMapNames);
    /// Unloads the scenes of the old stage that the new one lacks, and makes the new stage the current one.
    static void UnloadScenes(const std::vector<MapNames>& newMapNames);

private:
    void Awake() override;
    void RememberInitialScenes(Scene& scene, LoadMode mode);

    static inline std::vector<MapNames> mapNamesLoaded;
    static inline const auto kept = GameState::Initial(mapNamesLoaded);
};

} // namespace Halvesk
