#pragma once

#include "platform/network/Stream.h"

namespace Halvesk {

class NetworkedComponent;

/// Where a call goes. One that includes the sender is sent and then run here before it returns, except AllViaServer,
/// which everybody runs in the server's order. Buffered calls also reach those who join later.
enum class To { All, Others, Master, AllViaServer, AllBuffered, OthersBuffered };

/// Who may send a call. From anybody else it is dropped, also on the sender's own client.
enum class From { Anyone, Owner, Master };

/// Who sent a call, by the server's word. A handler learns it by taking one as its first parameter.
struct Sender {
    /// Empty for a buffered call of somebody who left before this client came.
    Ref<NetworkPlayer> player;
    int actorNumber = NetworkPlayer::NoActor;
    /// At the time of sending.
    bool isMaster = false;
};

/// A group, or one player.
struct Recipients {
    Recipients(To group) : group(group) {}
    Recipients(Ref<NetworkPlayer> player) : player(player) {}
    Recipients(NetworkPlayer* player) : player(player) {}
    Recipients(NetworkPlayer& player) : player(player) {}

    std::optional<To> group;
    Ref<NetworkPlayer> player;
};

/// One declared call, with its types erased.
struct RemoteCall {
    std::string_view name;
    From from = From::Anyone;
    bool (*isReceiver)(NetworkedComponent& component) = nullptr;
    /// False if the arguments are not the handler's.
    bool (*invoke)(NetworkedComponent& receiver, Stream& arguments, const Sender& sender) = nullptr;
};

/// The calls of the whole program, by the hash of their name.
namespace CallRegistry {

/// Notes a class, whose calls are declared before the first call is sent or received. Returns true.
bool Enlist(void (*declareCalls)());
const RemoteCall& Add(const RemoteCall& call);
void DeclareEnlisted();
const std::vector<const RemoteCall*>& Find(std::uint32_t nameHash);

} // namespace CallRegistry

/// Takes a handler's signature apart.
template <class Class, bool TakesSender, class... Values>
struct RemoteSignature {
    using Receiver = Class;

    static void Write([[maybe_unused]] Stream& stream, const Values&... values) { (stream.Write(values), ...); }

    template <auto Method>
    static bool Invoke(NetworkedComponent& component, Stream& stream, const Sender& sender) {
        const auto readAndCall = [&](Values... values) {
            if (!(stream.Read(values) && ... && stream.IsComplete())) {
                return false;
            }
            if constexpr (TakesSender) {
                (static_cast<Class&>(component).*Method)(sender, std::move(values)...);
            } else {
                (static_cast<Class&>(component).*Method)(std::move(values)...);
            }
            return true;
        };
        return readAndCall(Values{}...);
    }
};

template <class Class, class... Values>
struct SignatureFor : RemoteSignature<Class, false, Values...> {};
template <class Class, class... Values>
struct SignatureFor<Class, Sender, Values...> : RemoteSignature<Class, true, Values...> {};

template <class Result, class Class, class... Parameters>
SignatureFor<Class, std::remove_cvref_t<Parameters>...> DeduceSignature(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
SignatureFor<Class, std::remove_cvref_t<Parameters>...> DeduceSignature(Result (Class::*)(Parameters...) const);

template <auto Method>
using SignatureOf = decltype(DeduceSignature(Method));

template <auto Method>
inline const RemoteCall* declarationOf = nullptr;

/// What a component's public `static void DeclareCalls(RemoteCalls<Class>&)` fills in. Nothing else needs registering:
/// a class is found because the program contains a Call of one of its methods.
template <class Class>
class RemoteCalls {
public:
    /// The name is what travels: every component of the view that declares it with the same argument types gets the
    /// call, enabled or not. The handler takes values (see Stream), optionally after a Sender.
    template <auto Method>
    void Add(const char* name, From from) {
        declarationOf<Method> =
            &CallRegistry::Add({name, from, IsReceiver, SignatureOf<Method>::template Invoke<Method>});
    }

private:
    friend class NetworkView;

    static bool IsReceiver(NetworkedComponent& component) { return dynamic_cast<Class*>(&component) != nullptr; }

    static void Declare() {
        RemoteCalls calls;
        Class::DeclareCalls(calls);
    }

    static inline const bool isEnlisted = CallRegistry::Enlist(Declare);
};

} // namespace Halvesk
