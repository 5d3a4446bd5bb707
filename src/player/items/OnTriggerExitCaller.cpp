/*
 * Keeps a list of callers for a collider and runs their exit handlers when it is switched off or
 * its object is deactivated. The watcher is added to the collider's object at the first entry and
 * is enabled only while somebody waits, which limits the polling in Update. An ordinary exit takes
 * the caller off the list through NotifyTriggerExit.
 */
#include "player/items/OnTriggerExitCaller.h"

#include "platform/physics/Collider.h"

#include <algorithm>

namespace Halvesk {

Ref<OnTriggerExitCaller> OnTriggerExitCaller::WatcherOf(const Collider& collider) {
    for (const Ref<OnTriggerExitCaller>& watcher : collider.Object().GetAll<OnTriggerExitCaller>()) {
        // An object may have several colliders, each with a watcher of its own.
        if (watcher->myCollider == &collider) {
            return watcher;
        }
    }
    return nullptr;
}

void OnTriggerExitCaller::NotifyTriggerEnter(Collider& collider, SceneObject& caller, ExitHandler onTriggerExit) {
    Ref<OnTriggerExitCaller> watcher = WatcherOf(collider);
    if (!watcher) {
        watcher = collider.Object().Add<OnTriggerExitCaller>();
        watcher->myCollider = collider;
    }
    std::vector<Waiter>& waiters = watcher->waitingTriggersForExit;
    const auto known = std::ranges::find_if(waiters, [&](const Waiter& waiter) { return waiter.caller == &caller; });
    if (known == waiters.end()) {
        waiters.push_back({caller, std::move(onTriggerExit)});
        watcher->SetEnabled(true);
        return;
    }
    // A second entry: the exit in between went unreported.
    watcher->ignoreNotifyTriggerExit = true;
    // The flag keeps a NotifyTriggerExit made by the handler from erasing this entry while it
    // runs. The entry then serves the new contact with its first handler, and the one passed in is
    // not used.
    known->onTriggerExit(collider);
    watcher->ignoreNotifyTriggerExit = false;
}

void OnTriggerExitCaller::NotifyTriggerExit(Collider& collider, const SceneObject& caller) {
    const Ref<OnTriggerExitCaller> watcher = WatcherOf(collider);
    if (watcher && !watcher->ignoreNotifyTriggerExit) {
        std::erase_if(watcher->waitingTriggersForExit, [&](const Waiter& waiter) { return waiter.caller == &caller; });
        watcher->SetEnabled(!watcher->waitingTriggersForExit.empty());
    }
}

void OnTriggerExitCaller::Update() {
    if (myCollider && !myCollider->IsEnabled()) {
        CallCallbacks();
    }
}

void OnTriggerExitCaller::Disabled() {
    // Switching off the watcher alone, as when the last caller leaves, must not count as an exit.
    if (!Object().IsActive()) {
        CallCallbacks();
    }
}

void OnTriggerExitCaller::CallCallbacks() {
    ignoreNotifyTriggerExit = true;
    // The list is swapped out first, so that handlers cannot change what is being looped over.
    // Callers that no longer exist are skipped.
    for (const Waiter& waiter : std::exchange(waitingTriggersForExit, {})) {
        if (waiter.caller && myCollider) {
            waiter.onTriggerExit(*myCollider);
        }
    }
    ignoreNotifyTriggerExit = false;
    SetEnabled(false);
}

} // namespace Halvesk
