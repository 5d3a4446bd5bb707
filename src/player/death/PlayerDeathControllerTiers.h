#pragma once

#include "player/death/PlayerDeathControllerWave.h"

namespace Halvesk {

class ViewBlur;
class ViewOverlay;

/// The view turns red, then blurs as the red drains away.
class PlayerDeathControllerPC : public PlayerDeathControllerWave {
public:
    void InitializeWithoutPlayer() override;

private:
    void ShowEffect(float progress) override;
    void HideEffect() override;

    Ref<ViewBlur> blur;
    Ref<ViewOverlay> screenOverlay;
};

/// The camera's death-effect object veils the view.
class PlayerDeathControllerMobile : public PlayerDeathControllerWave {
private:
    void ShowEffect(float progress) override;
    void HideEffect() override;
};

} // namespace Halvesk
