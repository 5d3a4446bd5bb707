/*
 * Joins the session, objects, calls and streams into one client and sets the order in which
 * messages pass between them and the server. Dispatch takes messages from the link and Deliver
 * passes each to the part that handles its type; Send ticks the streams and flushes the link.
 * While a level loads or dispatch is paused, reliable messages wait in the link, so that they meet
 * the scene they are meant for. Session events keep objects and streams in step with the room and
 * its players.
 */
#include "platform/network/client/NetworkClient.h"

#include "platform/scene/Guarded.h"
#include "platform/system/Log.h"

#include <cmath>

namespace Halvesk {
namespace {

// Built on first use, so it is ready even if asked for while other statics are still being
// initialised.
std::unique_ptr<NetworkClient>& CurrentClient() {
    static auto client = std::make_unique<NetworkClient>();
    return client;
}

/// Scene views need their ids even if nothing has used the network yet.
const bool isWatchingScenes = [] {
    // Asks for the instance on each event, so the handler still reaches the right client after
    // Renew.
    Scenes::OnSceneBuilt.Add([](Scene& scene, LoadMode mode) { NetworkClient::Instance().SceneBuilt(scene, mode); });
    return true;
}();

} // namespace

NetworkClient& NetworkClient::Instance() {
    return *CurrentClient();
}

void NetworkClient::Renew() {
    // The connector must be moved out before the assignment below, which destroys the old client.
    auto client = std::make_unique<NetworkClient>();
    client->session.connector = std::move(Instance().session.connector);
    Instance().session.link.Close();
    CurrentClient() = std::move(client);
}

NetworkClient::NetworkClient() {
    session.OnRoomEntered.Add(this, [this] {
        objects.ForgetLastRoom();
        streams.ForgetSenders();
        streams.Restart();
    });
    session.OnPlayerAdded.Add(this, [this] { streams.Restart(); });
    session.OnPlayerRemoved.Add(this, [this](const NetworkPlayer& player) {
        streams.ForgetSender(player.ActorNumber());
        objects.ReturnRoomObjectsOf(player.ActorNumber());
    });
    session.OnCleanUpAfter.Add(this,
                               [this](const NetworkPlayer& player) { objects.RemoveObjectsOf(player.ActorNumber()); });
}

// The choice is made at compile time: the first part with a fitting handler gets the content, in
// the order session, objects, calls, streams. A type that none of them takes gives false, which
// Deliver logs.
template <class Content>
bool NetworkClient::Handle(const Content& content) {
    const auto handleInRoom = [&](auto& part) {
        // What the room said before the server learnt of a leave no longer matters.
        return session.IsPlaying() ? part.HandleInRoom(content) : session.State() == NetworkState::LeavingRoom;
    };
    if constexpr (requires { session.Handle(content); }) {
        return session.Handle(content);
    } else if constexpr (requires { session.HandleInRoom(content); }) {
        return handleInRoom(session);
    } else if constexpr (requires { objects.HandleInRoom(content); }) {
        return handleInRoom(objects);
    } else if constexpr (requires { calls.HandleInRoom(content); }) {
        return handleInRoom(calls);
    } else if constexpr (requires { streams.HandleInRoom(content); }) {
        return handleInRoom(streams);
    } else {
        return false;
    }
}

void NetworkClient::Deliver(const Wire::Message& message) {
    Guarded(this, [&] {
        if (!std::visit([this](const auto& content) { return Handle(content); }, message)) {
            Log::Warning("Dropped a message of type {} that makes no sense here", message.index());
        }
    });
}

void NetworkClient::Dispatch() {
    ServerLink& link = session.link;
    if (!IsHolding()) {
        link.Poll();
    }
    // This queue is emptied even while holding, so voice already received does not wait for a
    // level.
    while (const std::optional<Wire::Message> message = link.NextUnreliable()) {
        if (const auto* voice = std::get_if<Wire::Voice>(&*message); voice && session.IsPlaying()) {
            OnVoice(*voice);
        }
    }
    // Holding is checked again before each message, because the one just delivered may have begun
    // to load a level.
    while (!IsHolding()) {
        if (const std::optional<Wire::Message> message = link.Next()) {
            Deliver(*message);
            continue;
        }
        streams.isSkippingTicks = false;
        // The end of the link is looked at only once the queue is empty, so messages that came
        // before it are still handled.
        if (link.IsOpen() && link.HasDroppedTooLarge()) {
            session.Disconnect(DisconnectCause::TooLarge);
        } else if (link.IsOpen() && link.State() >= Connection::State::NeverOpened) {
            const bool wasOpen = link.State() == Connection::State::Closed;
            session.Disconnect(wasOpen ? DisconnectCause::ConnectionLost : DisconnectCause::ServerUnreachable);
        }
        if (session.State() == NetworkState::Disconnecting) {
            session.FinishDisconnecting();
        }
        break;
    }
}

void NetworkClient::Send() {
    if (!loadingLevels.empty()) {
        return;
    }
    sinceTick += Time::UnscaledDelta();
    if (sinceTick >= NetworkRuntime::SendInterval) {
        // Keeps the remainder but drops whole missed ticks: after 3.4 intervals one tick is sent
        // and 0.4 of an interval is carried over.
        sinceTick = std::fmod(sinceTick, NetworkRuntime::SendInterval);
        // Alone in a room there is nobody to stream to, but a tap still wants to see the ticks.
        if (session.IsPlaying() && (session.roster.Present().size() > 1 || tap)) {
            streams.SendTick();
        }
    }
    session.link.Flush();
}

void NetworkClient::LoadLevel(std::string_view sceneName) {
    if (!loadingLevels.empty() && loadingLevels.back() == sceneName) {
        return;
    }
    // Renew may replace the client during the load, so the callback checks that it still exists.
    const auto resume = [client = Ref(*this)] {
        if (client) {
            client->loadingLevels.erase(client->loadingLevels.begin());
            client->streams.isSkippingTicks = true;
        }
    };
    if (Scenes::Load(sceneName, LoadMode::Single, resume)) {
        // Send does nothing while a level loads, so what is already queued must leave now. The
        // callback erases the front entry, so it must not run before the name is added.
        session.link.Flush();
        loadingLevels.emplace_back(sceneName);
    }
}

void NetworkClient::SceneBuilt(Scene& scene, LoadMode mode) {
    objects.NumberScene(scene, mode);
    // Only a single load replaces the level; an additive one just adds its views to the registry.
    if (mode == LoadMode::Single) {
        session.SendToRoom(Wire::LeaveLevel());
        streams.Restart();
    }
}

} // namespace Halvesk
