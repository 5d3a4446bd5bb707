/*
 * Keeps track of whether a pooled networked object is taken and which others are stuck to it.
 * AddChild links both ways: the parent lists the child, and the child points back. An entry counts
 * only while both sides agree, because a child may be reset or stuck elsewhere while its old
 * parent still lists it.
 */
#include "foundation/pools/PhotonPrefabPoolElement.h"

#include "foundation/scenes/AdditiveSceneLoader.h"
#include "lobby/mapvote/MapVotingController.h"
#include "platform/scene/Scenes.h"

namespace Halvesk {
namespace {

/// Far enough to be out of every player's sight.
constexpr float dragDownDistance = 1000;

} // namespace

SceneObject& PhotonPrefabPoolElement::GetObject() {
    IsFree = false;
    return Object();
}

void PhotonPrefabPoolElement::ResetElement() {
    // Makes the old parent's entry for this object stale, so that the parent later skips it.
    DeparentPoolElement();
    parts.Reset(Object());
    Object().SetParent(nullptr);
    if (&Object().OwningScene() != &Scenes::Active()) {
        Object().MoveTo(Scenes::Active());
    }
    // Set last, so that the element cannot be taken while its parts are still being reset.
    IsFree = true;
}

void PhotonPrefabPoolElement::AddChild(PhotonPrefabPoolElement* child) {
    // A child that is added twice is still listed once.
    std::erase(childElements, child);
    childElements.emplace_back(child)->parentElement = this;
}

void PhotonPrefabPoolElement::DeparentPoolElementChildren() {
    // By index, since destroying a child runs game code.
    for (std::size_t index = 0; index < childElements.size(); ++index) {
        // A copy, since the list may reallocate while the child is handled.
        const Ref<PhotonPrefabPoolElement> child = childElements[index];
        if (!child || child->parentElement != this) {
            continue;
        }
        child->DeparentPoolElement();
        child->Object().SetParent(nullptr);
        if (child->IsMine()) {
            Network::Destroy(child->Object());
        } else {
            // What is stuck to the hidden child has to be released as well, at any depth.
            child->DeparentPoolElementChildren();
            child->Object().Move(Axis::Down * dragDownDistance);
        }
    }
    childElements.clear();
}

void PhotonPrefabPoolElement::Enabled() {
    WhileEnabled(MapVotingController::OnStopVoting, &PhotonPrefabPoolElement::DestroyIfSceneObject);
    WhileEnabled(AdditiveSceneLoader::OnBeforeSceneUnload, &PhotonPrefabPoolElement::DeparentFromScene);
}

void PhotonPrefabPoolElement::DestroyIfSceneObject() {
    if (View()->IsRoomObject() && Network::IsMaster()) {
        Network::Destroy(Object());
    }
}

void PhotonPrefabPoolElement::DeparentFromScene(MapNames mapName) {
    if (Object().OwningScene().Name() == EnumName(mapName)) {
        Network::Destroy(Object());
    }
}

} // namespace Halvesk
