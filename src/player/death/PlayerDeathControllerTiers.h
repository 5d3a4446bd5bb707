#pragma once

#include "player/death/PlayerDeathControllerWave.h"

namespace Halvesk {

/// The view blurs and darkens.
class PlayerDeathControllerPC : public PlayerDeathControllerWave {
public:
    void InitializeWithoutPlayer() override;

private:
    void ShowEffect(float progress) override;
    void HideEffect() override;
};

/// The camera's death-effect object veils the view.
class PlayerDeathControllerMobile : public PlayerDeathControllerWave {
private:
    void ShowEffect(float progress) override;
    void HideEffect() override;
};

} // namespace Halvesk
