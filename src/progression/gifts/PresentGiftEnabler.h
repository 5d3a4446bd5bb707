#pragma once

#include "platform/scene/Component.h"
#include "platform/system/DateTime.h"

namespace Halvesk {

class PlayerWealthCalculator;

/// Offers the one-time present in the main menu until its last day, to a player who has not opened it yet.
class PresentGiftEnabler : public Component {
public:
    /// "PresentRewardTaken", encrypted. The setter is false when it could not be stored.
    static bool RewardWasTakenZAZ();
    static bool SetRewardWasTakenZAZ(bool taken);

    // Set by the scene.
    float wealthPresentCoefficient = 0.05f;
    int presentGoldConstantValue = 100;
    /// The last local day on which the present is offered.
    DateTime lastPresentDay = *DateTime::FromCalendar(2017, 9, 20, 0, 0, 0, 0, DateTime::Kind::Local);
    /// Carries a GoldGiftController.
    Ref<SceneObject> presentObject;
    Ref<PlayerWealthCalculator> playerWealthCalculator;

    /// True when the present was taken already or its last day is past: then it is not offered.
    bool PlayerIsEligible() const;
    void SetPresentGold();
    void SetGiftTaken();
    void ResetPresent();

private:
    void Start() override;
    void Destroyed() override;
};

} // namespace Halvesk
