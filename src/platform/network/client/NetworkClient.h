#pragma once

#include "platform/network/client/CallRouter.h"
#include "platform/network/client/ObjectRegistry.h"
#include "platform/network/client/Session.h"
#include "platform/network/client/StreamExchange.h"

namespace Halvesk {

/// Everything behind the Network facade: its parts, and the flow of messages between them and the server.
class NetworkClient : public Referable {
public:
    static inline Event<const Wire::Voice&> OnVoice;

    static NetworkClient& Instance();
    /// Replaces the instance with a new one.
    static void Renew();

    NetworkClient();

    Session session;
    ObjectRegistry objects{*this};
    CallRouter calls{*this};
    StreamExchange streams{*this};
    std::function<void(const SentMessage&)> tap;
    bool isDispatchPaused = false;

    void Dispatch();
    void Send();
    void LoadLevel(std::string_view sceneName);
    void SceneBuilt(Scene& scene, LoadMode mode);

private:
    bool IsHolding() const { return isDispatchPaused || !loadingLevels.empty(); }
    void Deliver(const Wire::Message& message);
    /// False if the message makes no sense.
    template <class Content>
    bool Handle(const Content& content);

    std::vector<std::string> loadingLevels;
    float sinceTick = 0;
};

} // namespace Halvesk
