#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class GoldGiftController;
class PickableInteracter;

/// The daily sack of gold. A hand that takes it pays its gold, once a day.
class SackWithDailyReward : public Component {
public:
    /// "DailyRewardTime", encrypted: the local day of the year on which the sack was last taken, or -1. The setter is
    /// false when it could not be stored.
    static int LastDayRewardWasTaken();
    static bool SetLastDayRewardWasTaken(int dayOfYear);

    // Set by the scene.
    Ref<PickableInteracter> pickableInteracter;
    Ref<GoldGiftController> goldGiftController;

    /// Pays only if the day was stored, so that it can never pay twice on one day.
    void PickUp(Ref<SceneObject> hand);

private:
    void Enabled() override;
};

} // namespace Halvesk
