#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class NetworkPlayer;
class PickableInteracter;
class PickableItemsHandController;

/// An item that hangs in a rack and that one player at a time carries. The master decides who gets it.
class PickableItemHandleController : public NetworkedComponent {
public:
    /// Taken by the local player.
    Event<> OnItemTaken;
    /// This client sends it back to its rack.
    Event<> OnItemLeft;
    Event<> OnItemThrow;

    // Set by the scene. The placements give the item's local pose in the hand.
    Ref<PickableInteracter> pickableInteracter;
    Ref<SceneObject> mainItemTransform;
    Ref<SceneObject> rightHandleOnOculusControllerPlacement;
    Ref<SceneObject> leftHandleOnOculusControllerPlacement;
    bool isThrowable = false;
    float timeToReturnAfterThrow = 20;

    /// The view id of the holding hand; below 1 for none.
    int OwnerID() const { return ownerID; }
    void SetOwnerID(int handViewId);
    /// The actor number of the holder; below 1 for none.
    int TakerID() const { return takerID; }
    void SetTakerID(int actorNumber);
    bool IsTaken() const { return isTaken; }
    void ReturnToRack();

    static void DeclareCalls(RemoteCalls<PickableItemHandleController>& calls);

private:
    void Awake() override;
    void Enabled() override;
    void Exchange(Stream& stream) override;

    void PickItem(Ref<SceneObject> hand);
    void ReleaseItem(Ref<SceneObject> hand);
    void ReturnOnPlayerDC(Ref<NetworkPlayer> player);
    void TakeItem(int handViewId, int actorNumber);
    void FreeHand();
    void PutInRack();
    Routine ReturnAfterThrow();

    void RequestItem(Sender sender, int actorNumber, int handViewId);
    void RpcSetTaken(int handViewId, int actorNumber);
    void RpcSetControllerID(Sender sender, int handViewId, int actorNumber, bool isTakerLeftHanded);
    void RpcSetNotTaken();

    Pose defaultPose;
    Ref<SceneObject> defaultParent;
    bool isTaken = false;
    bool isLeftHanded = false;
    /// The hand that the item has been granted to.
    Ref<PickableItemsHandController> pickableItemsHandsController;
    int ownerID = 0;
    int takerID = 0;
    bool wasThrown = false;
};

} // namespace Halvesk
