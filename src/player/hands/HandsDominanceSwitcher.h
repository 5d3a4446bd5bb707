#pragma once

#include "platform/network/NetworkedComponent.h"
#include "player/hands/HandsController.h"

namespace Halvesk {

/// Chooses between a player's two hand sets by the owner's setting.
class HandsDominanceSwitcher : public NetworkedComponent {
public:
    enum class HandsDominanceType { Right, Left };

    Ref<Halvesk::HandsController> rightHandedHandsController, leftHandedHandsController;

    /// On the owner the first read loads the setting.
    HandsDominanceType HandsDominance();
    void SetHandsDominance(HandsDominanceType dominance);
    /// The set in use.
    Ref<Halvesk::HandsController> HandsController();

    void InitializeWithPlayer(bool isLocalPlayer);
    void InitializeWithoutPlayer();

private:
    void Destroyed() override;
    void Exchange(Stream& stream) override;

    void OnHandDominanceSettingChange();
    void AdjustHandsToDominance();
    void LogSubscription(std::string_view change) const;

    bool isDominanceLoadedFromSettings = false;
    HandsDominanceType handsDominance = HandsDominanceType::Right;
};

} // namespace Halvesk
