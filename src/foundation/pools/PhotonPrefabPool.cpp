/*
 * Serves the network's requests for objects from one group of copies per template name.
 * Instantiate finds or creates the group, takes its first free copy or adds one, and places it.
 * Destroy destroys nothing: it resets the object, whose element turns free and stays in its group
 * for the next request. The deparenter at the end listens for removals, so that objects stuck to a
 * removed one are released too.
 */
#include "foundation/pools/PhotonPrefabPool.h"

#include "foundation/pools/ChildOfPoolElement.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/system/FatalError.h"
#include "platform/system/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Halvesk {

Ref<SceneObject> PhotonPrefabPool::Instantiate(std::string_view prefabId, const Vector3& position,
                                               const Quaternion& rotation) {
    // Fatal errors pass through to the caller. Any other standard exception, such as the one for
    // an unknown template name, ends in the log and a null result.
    try {
        SceneObject& copy = TakeFreeCopy(prefabId);
        copy.SetPose({position, rotation});
        return copy;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        Log::Error("You are trying to get {} which doesn't exist.", prefabId);
        Log::Error("{}", failure.what());
        return nullptr;
    }
}

void PhotonPrefabPool::Destroy(SceneObject& object) {
    // The element on a template's root is tried first. A nested object with a ChildOfPoolElement
    // only gets its activity back, and an object with neither is left as it is.
    if (const Ref<PhotonPrefabPoolElement> element = object.Get<PhotonPrefabPoolElement>()) {
        element->ResetElement();
    } else if (const Ref<ChildOfPoolElement> child = object.Get<ChildOfPoolElement>()) {
        child->SetDefaultActivityState();
    }
}

void PhotonPrefabPool::Awake() {
    Network::SetPool(this);
}

SceneObject& PhotonPrefabPool::TakeFreeCopy(std::string_view prefabId) {
    const auto known = poolSubgroups.find(prefabId);
    PhotonPrefabPoolSubgroupInfo& subgroup =
        known != poolSubgroups.end() ? known->second : CreatePoolSubgroup(prefabId);
    for (const Ref<PhotonPrefabPoolElement>& element : subgroup.elements) {
        // An entry whose object is gone is skipped but stays in the list.
        if (element && element->IsFree) {
            // GetObject clears IsFree, so the next request cannot get the same copy.
            return element->GetObject();
        }
    }
    return AddNewElementToPool(subgroup).GetObject();
}

PhotonPrefabPool::PhotonPrefabPoolSubgroupInfo& PhotonPrefabPool::CreatePoolSubgroup(std::string_view prefabId) {
    const auto original = std::ranges::find(container->Prefabs, prefabId, &Template::Name);
    if (original == container->Prefabs.end()) {
        throw std::invalid_argument("No networked template has that name");
    }
    // A std::map keeps references to its values valid when other groups are added, so the caller
    // can go on using the result.
    return poolSubgroups[original->Name()] = {*original, {}};
}

PhotonPrefabPoolElement& PhotonPrefabPool::AddNewElementToPool(PhotonPrefabPoolSubgroupInfo& subgroup) {
    const Ref<PhotonPrefabPoolElement> element =
        subgroup.originalElement.InstantiateInactive().Get<PhotonPrefabPoolElement>();
    if (!element) {
        Log::Error("Prefab {} is requested, but pool has no free elements and couldn't create a new one.",
                   subgroup.originalElement.Name());
    }
    // This also marks the copy as free, so it must come before the caller's GetObject, which takes
    // it.
    element->ResetElement();
    return *subgroup.elements.emplace_back(element);
}

void PhotonPoolElementDeparenter::Awake() {
    Network::OnRemovingObject.Add(this, &PhotonPoolElementDeparenter::ReleaseChildren);
}

void PhotonPoolElementDeparenter::ReleaseChildren(SceneObject& removed) {
    if (const Ref<PhotonPrefabPoolElement> element = removed.Get<PhotonPrefabPoolElement>()) {
        element->DeparentPoolElementChildren();
    }
}

} // namespace Halvesk
