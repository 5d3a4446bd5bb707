/*
 * Lends out local objects and takes them back through one queue of free objects per template name.
 * A request pops the front of the queue or makes a copy, sets the pose if one is given, and
 * activates the object last. Objects come back through DestroyPoolElement, called directly or by
 * the routine that starts when a taken object is disabled. IsFree tells both paths whether an
 * object is already back.
 */
#include "foundation/pools/PrefabPoolController.h"

#include "platform/scene/Scenes.h"
#include "platform/system/Log.h"

namespace Halvesk {

Ref<SceneObject> PrefabPoolController::InstantiateFromPool(const Template& prefab) {
    return InitializePoolElement(GetPoolElement(prefab));
}

Ref<SceneObject> PrefabPoolController::InstantiateFromPool(const Template& prefab, const Vector3& position,
                                                           const Quaternion& rotation) {
    PrefabPoolElementController& element = GetPoolElement(prefab);
    // Placed while still inactive, so that code run on activation sees the final pose.
    element.Object().SetPose({position, rotation});
    return InitializePoolElement(element);
}

Ref<SceneObject> PrefabPoolController::InstantiateFromPool(const Template& prefab, const Vector3& position,
                                                           const Quaternion& rotation, const SceneObject* /*parent*/) {
    return InstantiateFromPool(prefab, position, rotation);
}

void PrefabPoolController::DestroyPoolElement(SceneObject& object) {
    const Ref<PrefabPoolElementController> element = object.Get<PrefabPoolElementController>();
    // Without this, an object returned twice would stand in the queue twice and be lent to two
    // users.
    if (element && element->IsFree) {
        return;
    }
    // The group is found by the object's name, so a taken object must keep the name of its
    // template.
    const auto group = groups.find(object.name);
    if (!element || group == groups.end()) {
        Log::Error("{} is not an object of the pool", object.name);
        object.SetActive(false);
        return;
    }
    // A reset may take other objects, which would invalidate the iterator but not the queue.
    auto& queue = group->second.freePoolElements;
    // Set before the object is switched off; otherwise OnPoolElementDisabled would take this for a
    // user's doing and start another return.
    element->IsFree = true;
    object.SetActive(false);
    element->ResetElement();
    // Queued only after the reset, so that a request made during the reset cannot get this
    // half-reset object.
    queue.push_back(element);
}

void PrefabPoolController::Awake() {
    if (instance) {
        Log::Error("More than one PrefabPoolController in scene {}. Destroying additional one",
                   Scenes::Active().Name());
        Destroy();
        return;
    }
    instance = this;
    PrefabPoolElementController::OnDisabled.Add(this, &PrefabPoolController::OnPoolElementDisabled);
}

PrefabPoolElementController& PrefabPoolController::GetPoolElement(const Template& prefab) {
    auto& queue = groups[prefab.Name()].freePoolElements;
    while (!queue.empty()) {
        const Ref<PrefabPoolElementController> element = queue.front();
        queue.pop_front();
        // A free object is gone if it was left below something that has been destroyed.
        if (element) {
            // Its last user may have attached it to something else.
            element->Object().SetParent(nullptr);
            return *element;
        }
    }
    return CreateNewPoolElement(prefab);
}

PrefabPoolElementController& PrefabPoolController::CreateNewPoolElement(const Template& prefab) {
    PrefabPoolElementController& element = *prefab.InstantiateInactive().Get<PrefabPoolElementController>();
    element.IsFree = true;
    // The first reset runs before the copy is activated, so parts can record their state as the
    // template has it.
    element.ResetElement();
    return element;
}

Ref<SceneObject> PrefabPoolController::InitializePoolElement(PrefabPoolElementController& element) {
    // Cleared before activation, so that an object that is switched off while it wakes is still
    // returned.
    element.IsFree = false;
    element.Object().SetActive(true);
    return element.Object();
}

void PrefabPoolController::OnPoolElementDisabled(PrefabPoolElementController& element) {
    if (!element.IsFree && Object().IsActive() && groups.contains(element.Object().name)) {
        StartRoutine(ReturnAtEndOfFrame(element.Object()));
    }
}

Routine PrefabPoolController::ReturnAtEndOfFrame(Ref<SceneObject> object) {
    co_await EndOfFrame();
    // By now it may have been returned and taken again.
    if (object && !object->IsActive()) {
        DestroyPoolElement(*object);
    }
}

} // namespace Halvesk
