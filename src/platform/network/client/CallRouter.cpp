/*
 * Carries remote calls out to the room and into the members of a view. Send and SendRaw build a
 * message, show it to the tap and let Route choose between sending it, running it here, or both.
 * HandleInRoom takes the calls that arrive. Both directions end in Run, which matches the name
 * hash against the registered calls and checks the sender's rights. The depth counter ties
 * BeginArguments to the Send that follows it.
 */
#include "platform/network/client/CallRouter.h"

#include "platform/network/NetworkedComponent.h"
#include "platform/network/client/NetworkClient.h"
#include "platform/network/protocol/Codec.h"
#include "platform/scene/Guarded.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace Halvesk {

// Gives one buffer per nesting level: a handler run at depth 1 fills the second buffer while its
// own arguments stay in the first. Adding to the end of a deque leaves references to its elements
// valid, so buffers handed out earlier survive.
Bytes& CallRouter::BeginArguments() {
    if (depth == argumentsByDepth.size()) {
        argumentsByDepth.emplace_back();
    }
    argumentsByDepth[depth].clear();
    return argumentsByDepth[depth];
}

void CallRouter::Send(NetworkView& view, const RemoteCall& call, const Recipients& recipients) {
    if (!recipients.group && !recipients.player) {
        Log::Warning("{} on {} has no recipient", call.name, view.Object().Path());
        return;
    }
    if (view.Id() == 0 && !view.Object().IsActive()) {
        return; // It lies in its pool.
    }
    // Takes the buffer that BeginArguments gave at this same depth, so the two calls must come in
    // a pair.
    Wire::Call message{
        .viewId = view.Id(), .nameHash = Wire::NameHash(call.name), .arguments = argumentsByDepth[depth]};
    Tap(message, call.name, recipients);
    // Route sends first, so whatever the handler itself sends follows this call.
    if (Route(message, recipients)) {
        RunHere(view, message);
    }
}

void CallRouter::SendRaw(int viewId, std::string_view name, ByteSpan arguments, const Recipients& recipients) {
    if (!recipients.group && !recipients.player) {
        Log::Warning("{} to view {} has no recipient", name, viewId);
        return;
    }
    CallRegistry::DeclareEnlisted();
    Wire::Call message{.viewId = viewId, .nameHash = Wire::NameHash(name), .arguments = arguments};
    Tap(message, name, recipients);
    // The message goes out even if the view is unknown here; only the local run needs it.
    if (Route(message, recipients)) {
        if (const Ref<NetworkView> view = client.objects.Find(viewId)) {
            RunHere(*view, message);
        }
    }
}

void CallRouter::Tap(const Wire::Call& message, std::string_view name, const Recipients& recipients) {
    if (client.tap) {
        const std::string target =
            recipients.group ? ToText(*recipients.group) : ToText(recipients.player->ActorNumber());
        client.tap({SentMessage::Kind::Call, message.viewId, std::string(name), target, message.arguments});
    }
}

void CallRouter::RunHere(NetworkView& view, const Wire::Call& message) {
    NetworkPlayer& local = client.session.roster.Local();
    // Moves calls made by the handler on to the next buffer.
    ++depth;
    Run(view, message, {local, local.ActorNumber(), client.session.IsMaster()}, view.IsMine());
    --depth;
}

bool CallRouter::Route(Wire::Call& message, const Recipients& recipients) {
    using enum Wire::Call::Route;
    Session& session = client.session;
    const auto send = [&](Wire::Call::Route route) {
        message.route = route;
        // A view with id 0 is unknown to the others, so nothing is sent, but the call may still
        // run here.
        if (message.viewId != 0) {
            session.SendToRoom(message);
        }
    };
    // The master is resolved to a player first, so a master calling To::Master runs the call
    // directly. If no master is known, single is empty and the switch below still sends by the
    // Master route.
    const Ref<NetworkPlayer> single = recipients.group == To::Master ? session.roster.master : recipients.player;
    if (single && single->IsLocal()) {
        return true;
    }
    if (!recipients.group) {
        message.actor = single->ActorNumber();
        send(Player);
        return false;
    }
    switch (*recipients.group) {
    case To::Master: send(Master); return false;
    case To::Others: send(Others); return false;
    case To::OthersBuffered: send(OthersBuffered); return false;
    case To::All: send(Others); return true;
    case To::AllBuffered: send(OthersBuffered); return true;
    // The sender does not run this one at once but leaves it to the server. Offline it runs here
    // directly.
    case To::AllViaServer: send(Everybody); return session.IsOffline();
    }
    return false;
}

bool CallRouter::HandleInRoom(const Wire::Call& message) {
    // A call for an object that has just been destroyed here is nobody's fault.
    if (const Ref<NetworkView> view = client.objects.Find(message.viewId)) {
        // Rights are judged by the stamp on the message, not by who is master now.
        const Wire::Stamp& stamp = message.stamp;
        const Sender sender{client.session.roster.FindEver(stamp.actor), stamp.actor, stamp.wasMaster};
        Run(*view, message, sender, ObjectRegistry::IsFromOwner(*view, stamp));
    }
    return true;
}

// Offers the call to each member of the view. A member runs at most one of the calls that share
// the hash, the first that is permitted and whose arguments fit, but several members may each run
// one.
void CallRouter::Run(NetworkView& view, const Wire::Call& message, const Sender& sender, bool isFromOwner) {
    const std::vector<const RemoteCall*>& calls = CallRegistry::Find(message.nameHash);
    const char* problem = "nothing there takes such a call";
    bool wasRun = false;
    view.GatherMembers();
    // By index, because a handler may add members.
    for (std::size_t index = 0; index < view.members.size(); ++index) {
        const Ref<NetworkedComponent> member = view.members[index];
        for (const RemoteCall* call : calls) {
            if (!member || !call->isReceiver(*member)) {
                continue;
            }
            if ((call->from == From::Master && !sender.isMaster) || (call->from == From::Owner && !isFromOwner)) {
                problem = "that player may not send it";
                continue;
            }
            bool fits = true;
            // A new stream for each attempt, so that a call whose arguments did not fit leaves
            // nothing half read for the next.
            Stream arguments(message.arguments);
            Guarded(member, [&] { fits = call->invoke(*member, arguments, sender); });
            if (fits) {
                wasRun = true;
                break;
            }
        }
    }
    if (!wasRun) {
        Log::Warning("Dropped the call {} from player {} to {}: {}",
                     calls.empty() ? "of an unknown name" : calls[0]->name, sender.actorNumber, view.Object().Path(),
                     problem);
    }
}

} // namespace Halvesk
