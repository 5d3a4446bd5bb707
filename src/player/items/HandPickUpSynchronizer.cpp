/*
 * Shares the id of the item that a hand holds and disables that item on the clients that receive
 * it. The owner's client writes the ids from the hand's events and Exchange carries them. Each
 * read runs FollowPickedItem, which acts only when the id differs from the last one it followed.
 */
#include "player/items/HandPickUpSynchronizer.h"

#include "platform/network/Network.h"
#include "player/items/HandPickUpController.h"

namespace Halvesk {

void HandPickUpSynchronizer::Enabled() {
    WhileEnabled(Network::OnPlayerLeftRoom, &HandPickUpSynchronizer::PlayerLeftRoom);
    if (IsMine()) {
        WhileEnabled(handPickUpController->OnPickedUp, &HandPickUpSynchronizer::RecordPickUp);
        WhileEnabled(handPickUpController->OnDroppedDown, &HandPickUpSynchronizer::RecordDrop);
    }
}

void HandPickUpSynchronizer::Exchange(Stream& stream) {
    stream.Value(PickedItemID);
    stream.Value(PlayerID);
    if (stream.IsReading()) {
        FollowPickedItem();
    }
}

void HandPickUpSynchronizer::RecordPickUp(Ref<PickableInteracter> item) {
    // An item without a network view has no id to share, so the ids stay as they are.
    if (const Ref<NetworkView> itemView = item->Get<NetworkView>()) {
        PickedItemID = itemView->Id();
        PlayerID = View()->OwnerActorNumber();
    }
}

void HandPickUpSynchronizer::RecordDrop() {
    PickedItemID = None;
    PlayerID = None;
}

void HandPickUpSynchronizer::FollowPickedItem() {
    if (PickedItemID == previousPickedItemID) {
        return;
    }
    const Ref<NetworkView> itemView = Network::FindView(PickedItemID);
    const Ref<PickableInteracter> item = itemView ? itemView->Get<PickableInteracter>() : nullptr;
    // The item is not known here yet. The previous id is left alone, so the next read tries again.
    if (PickedItemID != None && !item) {
        return;
    }
    // If the other hand still records the same item, it must stay disabled.
    if (pickableInteracter && otherHandSynchronizer->PickedItemID != previousPickedItemID) {
        handPickUpController->EnablePickableInteracter(*pickableInteracter);
    }
    pickableInteracter = item;
    previousPickedItemID = PickedItemID;
    if (item) {
        handPickUpController->DisablePickableInteracter(*item);
    }
}

void HandPickUpSynchronizer::PlayerLeftRoom(Ref<NetworkPlayer> leaver) {
    if (leaver == Owner()) {
        // A player who has left sends no drop, so each client records it for itself and then
        // follows it.
        RecordDrop();
        FollowPickedItem();
    }
}

} // namespace Halvesk
