/*
 * Works out who owns a view, finds the components that it serves, and passes calls and transfers
 * on to the client. A call takes two steps, BeginCall and FinishCall, between which the template
 * in the header writes the arguments. Gathering happens once, on first need.
 */
#include "platform/network/NetworkView.h"

#include "platform/network/NetworkedComponent.h"
#include "platform/network/client/NetworkClient.h"

#include <stdexcept>

namespace Halvesk {

Ref<NetworkPlayer> NetworkView::Owner() const {
    // RoomActor is looked up afresh each time, so such a view follows a change of master without
    // being updated.
    return ownerActor == Protocol::RoomActor ? Network::Master() : owner;
}

int NetworkView::OwnerActorNumber() const {
    const Ref<NetworkPlayer> player = Owner();
    return player ? player->ActorNumber() : NetworkPlayer::NoActor;
}

bool NetworkView::HasOwner() const {
    return owner && !owner->HasLeft();
}

bool NetworkView::IsMine() const {
    return Owner() == Network::LocalPlayer();
}

bool NetworkView::TransferOwnership(Ref<NetworkPlayer> newOwner) {
    return newOwner && TransferOwnership(newOwner->ActorNumber());
}

bool NetworkView::TransferOwnership(int actorNumber) {
    return NetworkClient::Instance().objects.Transfer(*this, actorNumber);
}

std::vector<Ref<NetworkedComponent>>& NetworkView::Observed() {
    GatherMembers();
    return observed;
}

Bytes& NetworkView::BeginCall() {
    // Has to come first: declaring fills in declarationOf, which the caller reads for FinishCall.
    // Otherwise the first call would find it null and throw.
    CallRegistry::DeclareEnlisted();
    return NetworkClient::Instance().calls.BeginArguments();
}

void NetworkView::FinishCall(const RemoteCall* call, const Recipients& recipients) {
    if (!call) {
        throw std::logic_error("called a method that DeclareCalls does not list");
    }
    NetworkClient::Instance().calls.Send(*this, *call, recipients);
}

void NetworkView::GatherMembers() {
    if (!std::exchange(hasGathered, true)) {
        GatherMembersOf(Object());
        // A copy, so that editing Observed() leaves members as they are.
        observed = members;
    }
}

void NetworkView::GatherMembersOf(const SceneObject& object) {
    for (const Ref<NetworkedComponent>& component : object.GetAll<NetworkedComponent>()) {
        component->view = this;
        members.push_back(component);
    }
    for (const SceneObject* child : object.Children()) {
        // A child with its own view is left out with all below it, so the walk claims no component
        // for two views.
        if (!child->Get<NetworkView>()) {
            GatherMembersOf(*child);
        }
    }
}

} // namespace Halvesk
