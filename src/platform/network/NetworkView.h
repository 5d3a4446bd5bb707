#pragma once

#include "platform/network/RemoteCalls.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// The identity of an object on every client: an id and an owner. `object.Add<NetworkView>()` is all that a template or
/// a scene needs. The view serves every NetworkedComponent on its object and below it, down to the next view: it
/// carries their calls and exchanges their streams, in tree order. Two components of one class that must not get each
/// other's calls need a view each.
class NetworkView : public Component {
public:
    /// Set by the template: whether any player may transfer this view, not only its owner and the master.
    bool allowsTakeover = false;

    /// From 1; 0 while the object is in its pool or was not created through the network.
    int Id() const { return id; }

    /// Scene views and room objects belong to the current master until they are transferred, and again when that owner
    /// leaves. Any other view keeps its owner, even one who has left, and even after it was destroyed.
    Ref<NetworkPlayer> Owner() const;
    /// NetworkPlayer::NoActor if there is no owner.
    int OwnerActorNumber() const;
    /// Whether a player who is still in the room owns this in person, and not by being master.
    bool HasOwner() const;
    bool IsMine() const;
    /// A scene view, or part of an object that was created for the room.
    bool IsRoomObject() const { return isRoomObject; }

    /// Takes effect here at once. False if this client is not entitled.
    bool TransferOwnership(Ref<NetworkPlayer> newOwner);
    bool TransferOwnership(int actorNumber);

    /// The components whose streams are exchanged, in order: all that the view serves, unless that is changed here, in
    /// the same way on every client.
    std::vector<Ref<NetworkedComponent>>& Observed();

    /// Calls a declared method of a component that this view serves.
    template <auto Method, class... Args>
    void Call(const Recipients& recipients, Args&&... args) {
        using Signature = SignatureOf<Method>;
        static_cast<void>(&RemoteCalls<typename Signature::Receiver>::isEnlisted);
        Stream arguments(BeginCall());
        Signature::Write(arguments, std::forward<Args>(args)...);
        FinishCall(declarationOf<Method>, recipients);
    }

private:
    friend class CallRouter;
    friend class NetworkedComponent;
    friend class ObjectRegistry;

    static Bytes& BeginCall();
    void FinishCall(const RemoteCall* call, const Recipients& recipients);

    /// Looks once for the components that it serves, which stay its own wherever they are moved later.
    void GatherMembers();
    void GatherMembersOf(const SceneObject& object);

    int id = 0;
    /// Protocol::RoomActor for "whoever is master".
    int ownerActor = 0;
    Ref<NetworkPlayer> owner;
    bool isRoomObject = true;

    bool hasGathered = false;
    std::vector<Ref<NetworkedComponent>> members;
    std::vector<Ref<NetworkedComponent>> observed;

    /// Of an instantiated object: the first of its views, which lists them all and knows the object.
    Ref<NetworkView> first;
    std::vector<Ref<NetworkView>> siblings;
    Ref<SceneObject> instance;
    bool isBeingRemoved = false;
};

} // namespace Halvesk
