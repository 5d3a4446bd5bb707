/*
 * Remembers what carries an enemy and attaches the body to it on death. The stream carries only
 * the flag and the view's id, so a client on which Init did not run looks the carrier up when the
 * enemy dies.
 */
#include "enemies/lifecycle/OnDiedParenter.h"

#include "archery/hits/HealthStateController.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"

namespace Halvesk {

void OnDiedParenter::Init(SceneObject& parent) {
    targetParent = parent;
    targetParentViewId = parent.Get<NetworkView>()->Id();
    shouldBeParented = true;
}

void OnDiedParenter::RemoveTargetParent() {
    targetParent = nullptr;
    targetParentViewId = noView;
    shouldBeParented = false;
}

void OnDiedParenter::Enabled() {
    WhileEnabled(healthStateController->OnDied, &OnDiedParenter::AttachToParent);
}

void OnDiedParenter::Exchange(Stream& stream) {
    stream.Value(shouldBeParented);
    stream.Value(targetParentViewId);
}

void OnDiedParenter::AttachToParent() {
    if (!shouldBeParented) {
        return;
    }
    if (!targetParent) {
        const Ref<NetworkView> view = Network::FindView(targetParentViewId);
        if (!view) {
            // The carrier may be gone by now; the body then stays unattached.
            return;
        }
        targetParent = view->Object();
    }
    Object().SetParent(targetParent);
    // Parenting alone only moves the body along; this ties it to the carrier's pool element as
    // well.
    targetParent->Get<PhotonPrefabPoolElement>()->AddChild(photonPrefabPoolElement);
}

void TargetParentRemover::TriggerEntered(Collider& other) {
    if (const Ref<OnDiedParenter> parenter = other.Get<OnDiedParenter>()) {
        parenter->RemoveTargetParent();
    }
}

} // namespace Halvesk
