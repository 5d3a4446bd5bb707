#pragma once

#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

namespace Halvesk {

/// Stops time while the pause menu of an offline match is open.
class SinglePlayerPauseController : public Component {
public:
    static inline Event<> OnPauseOpened;
    static inline Event<> OnPauseClosed;

    static bool IsPaused() { return isPaused; }

private:
    void Awake() override { isPaused = false; }
    void Enabled() override;

    static void Pause();
    static void Unpause();

    static inline bool isPaused = false;
    static inline const auto kept = GameState::Initial(isPaused);
};

/// Hides objects while an offline match is paused.
class WaveGameObjectDisabler : public Component {
public:
    std::vector<Ref<SceneObject>> itemsToDisableOnPause;

private:
    void Enabled() override;
};

} // namespace Halvesk
