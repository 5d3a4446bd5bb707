#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class HandPickUpController;
class NetworkPlayer;
class PickableInteracter;

/// Tells the other clients which networked item a hand holds, so that nobody there can grab it too.
class HandPickUpSynchronizer : public NetworkedComponent {
public:
    static constexpr int None = -1;

    // Set by the template.
    Ref<HandPickUpController> handPickUpController;
    Ref<HandPickUpSynchronizer> otherHandSynchronizer;

    /// The item's view id and the holder's actor number.
    int PickedItemID = None;
    int PlayerID = None;

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;

    void RecordPickUp(Ref<PickableInteracter> item);
    void RecordDrop();
    void FollowPickedItem();
    void PlayerLeftRoom(Ref<NetworkPlayer> leaver);

    int previousPickedItemID = None;
    /// The item that is disabled for this hand's sake.
    Ref<PickableInteracter> pickableInteracter;
};

} // namespace Halvesk
