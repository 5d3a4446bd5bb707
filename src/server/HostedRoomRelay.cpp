// The half of HostedRoom that passes on calls, objects, streams and voice.

#include "server/HostedRoom.h"

namespace Halvesk {

// The stamp is set before encoding, so receivers and memory get the server's stamp. The span from
// Encode holds only until the next Encode, so it is made once here and used for storing and
// sending alike. A buffered call that exceeds the sender's share reaches nobody, which keeps
// present players and later joiners in agreement.
Verdict HostedRoom::Handle(Guest& sender, Wire::Call& message) {
    using Route = Wire::Call::Route;
    message.stamp = StampOf(sender);
    const ByteSpan call = Encode(message);
    if (message.route == Route::OthersBuffered) {
        if (!memory.HasRoomFor(sender.player.actor, call.size())) {
            return Verdict::Excessive;
        }
        memory.Remember(message, call);
    }
    if (message.route == Route::Master || message.route == Route::Player) {
        // If the addressed player is no longer in the room, the call is dropped and the sender is
        // not blamed.
        if (Guest* receiver = Find(message.route == Route::Master ? master : message.actor)) {
            receiver->Forward(call);
        }
    } else {
        Broadcast(call, message.route == Route::Everybody ? nullptr : &sender);
    }
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::Create& message) {
    message.stamp = StampOf(sender);
    // The view ids must belong to the sender even for a room object, and be unused, because
    // Remember overwrites whatever is stored under the first id. Only objects owned by players are
    // held to the list of templates.
    if (!Protocol::AreViewsOf(sender.player.actor, message.firstViewId, message.viewCount) ||
        !memory.AreFree(message.firstViewId, message.viewCount) ||
        (!message.isRoomObject && !playerTemplates.contains(message.templateName))) {
        return Verdict::Bad;
    }
    // This goes through Refuse rather than Bad, since a former master may have sent it before it
    // learnt of the hand-over.
    if (message.isRoomObject && !message.stamp.wasMaster) {
        return Refuse(sender);
    }
    const ByteSpan creation = Encode(message);
    if (!memory.HasRoomFor(sender.player.actor, creation.size())) {
        return Verdict::Excessive;
    }
    memory.Remember(message, creation);
    Broadcast(creation, &sender);
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::Destroy& message) {
    const bool isSceneView = Protocol::IsSceneView(message.viewId);
    if (!isSceneView && !memory.IsFirstView(message.viewId)) {
        return Verdict::Fine; // Its owner and the master destroyed it at the same moment.
    }
    // A scene view answers to the room actor here, even if it was handed to a player before.
    if (!MaySpeakFor(sender, isSceneView ? Protocol::RoomActor : memory.OwnerOf(message.viewId))) {
        return Refuse(sender);
    }
    const ByteSpan destruction = Encode(message);
    // Only a scene view's destruction is stored, charged to the room actor. Destroying any other
    // object just frees memory, so it needs no check.
    if (isSceneView && !memory.HasRoomFor(Protocol::RoomActor, destruction.size())) {
        return Verdict::Excessive;
    }
    memory.Remember(message, destruction);
    Broadcast(destruction, &sender);
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::Transfer& message) {
    const RoomMemory::Object* object = memory.FindObject(message.viewId);
    // A transfer to a player who has left is dropped, or the view would end up with an owner that
    // nobody can speak for.
    const bool hasOwnerGone = message.owner != Protocol::RoomActor && !Find(message.owner);
    if ((!object && !Protocol::IsSceneView(message.viewId)) || hasOwnerGone) {
        return Verdict::Fine;
    }
    message.stamp = StampOf(sender);
    // This replaces what the client claimed, and must precede Encode and Remember, which both rely
    // on it.
    message.isTakeover = !MaySpeakFor(sender, memory.OwnerOf(message.viewId));
    // Only the clients know whether a scene view allows a takeover, so they judge that themselves.
    const bool isForbiddenTakeover = message.isTakeover && object && !object->allowsTakeover;
    if (isForbiddenTakeover || (message.owner == Protocol::RoomActor && !message.stamp.wasMaster)) {
        return Refuse(sender);
    }
    const ByteSpan transfer = Encode(message);
    if (!memory.HasRoomFor(sender.player.actor, transfer.size())) {
        return Verdict::Excessive;
    }
    memory.Remember(message, transfer);
    // The sender is included, unlike for a creation or destruction, so it too sees the stamp and
    // the takeover flag set here.
    Broadcast(transfer);
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::RemoveObjects& message) {
    if (!MaySpeakFor(sender, message.actor)) {
        return Refuse(sender);
    }
    memory.ForgetObjectsOf(message.actor);
    Broadcast(Encode(message), &sender);
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::RemoveBufferedCalls& message) {
    if (!MaySpeakFor(sender, message.actor)) {
        return Refuse(sender);
    }
    // Nothing is broadcast, as this changes only what later joiners are told.
    memory.ForgetCallsOf(message.actor);
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::LeaveLevel&) {
    memory.ForgetObjectsOf(sender.player.actor);
    // Room objects and scene views outlive a single player's leaving the level, and are forgotten
    // only when the current master goes.
    if (sender.player.actor == master) {
        memory.ForgetLevel();
    }
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::Streams& message) {
    message.stamp = StampOf(sender);
    Broadcast(Encode(message), &sender);
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::Voice& message) {
    message.stamp = StampOf(sender);
    // Voice that gets lost is not worth sending again; streams use the reliable default.
    Broadcast(Encode(message), &sender, Delivery::Unreliable);
    return Verdict::Fine;
}

} // namespace Halvesk
