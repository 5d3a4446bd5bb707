#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Offers the daily sack of gold at a visit of the main menu on a day of the year other than the one on which it
/// was last taken.
class DailyRewardController : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> reward;

    void ActivateReward();
    /// Compares only the local day of the year, not the year.
    static bool WasDailyRewardTakenToday();

private:
    void Start() override { ActivateReward(); }
};

} // namespace Halvesk
