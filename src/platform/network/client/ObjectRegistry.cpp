/*
 * Keeps the views of this client in a list sorted by id, and creates, removes and hands over their
 * objects in step with the room. Scene views are numbered when their scene is built; created
 * objects take a run of ids from their creator's range, one per view. Local requests check the
 * caller's rights, tell the room and then act here, while HandleInRoom applies the requests of
 * others through the same private steps. A view's first links it to the leading view of its
 * created object and is empty for scene views. An id of 0 means that a view is not registered.
 */
#include "platform/network/client/ObjectRegistry.h"

#include "platform/network/client/NetworkClient.h"
#include "platform/network/protocol/Codec.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace Halvesk {
namespace {

constexpr int ViewsPerAdditiveScene = 1 << 10;
constexpr std::uint32_t AdditiveSceneRanges = 1 << 20;

/// Additive scenes may load in any order, so their ids depend on their names.
int FirstViewIdOf(const Scene& scene, LoadMode mode) {
    if (mode == LoadMode::Single) {
        return 1;
    }
    // Each additive scene gets 1024 ids: range 3 begins 3072 above the first additive id. All
    // ranges together span 2^30 ids, which int can hold as long as that first id is no more than
    // 2^30.
    const auto range = static_cast<int>(Wire::NameHash(scene.Name()) % AdditiveSceneRanges);
    return Protocol::FirstAdditiveSceneView + range * ViewsPerAdditiveScene;
}

} // namespace

Ref<NetworkView> ObjectRegistry::Find(int viewId) const {
    const auto entry = std::ranges::lower_bound(entries, viewId, {}, &Entry::id);
    return entry != entries.end() && entry->id == viewId ? entry->view : nullptr;
}

bool ObjectRegistry::IsFromOwner(const NetworkView& view, const Wire::Stamp& stamp) {
    return view.ownerActor == Protocol::RoomActor ? stamp.wasMaster : stamp.actor == view.ownerActor;
}

void ObjectRegistry::NumberScene(const Scene& scene, LoadMode mode) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.view; });
    int id = FirstViewIdOf(scene, mode);
    // Ids agree between clients only if each finds the same views in the same order. Inactive ones
    // count too, or an object switched off on one client would shift all ids after it.
    for (const Ref<NetworkView>& view : scene.FindAll<NetworkView>(Inactive::Include)) {
        Register(*view, id++);
    }
}

Ref<SceneObject> ObjectRegistry::Instantiate(std::string_view templateName, const Pose& pose, bool isRoomObject) {
    if (isRoomObject && !client.session.IsMaster()) {
        Log::Error("Only the master may create the room object {}", templateName);
        return nullptr;
    }
    const Ref<NetworkView> first = TakeFromPool(templateName, pose);
    if (!first) {
        return nullptr;
    }
    // Without a room, as in the moments after a disconnection, the object exists only here.
    const int actor = client.session.roster.Local().ActorNumber();
    const auto count = static_cast<int>(first->siblings.size());
    // An actor number below 1 is raised to 1, because the range of actor 0 would overlap the scene
    // ids that start at 1.
    const Wire::Create creation{.stamp = {actor},
                                .templateName = templateName,
                                .firstViewId = AllocateIds(std::max(actor, 1), count),
                                .viewCount = count,
                                .isRoomObject = isRoomObject,
                                .allowsTakeover = std::ranges::any_of(first->siblings, &NetworkView::allowsTakeover),
                                .position = {pose.position.x, pose.position.y, pose.position.z},
                                .rotation = {pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w}};
    const Ref<SceneObject> object = first->instance;
    // The copy has been inactive since TakeFromPool, so it can go back without ever having been in
    // play.
    if (creation.firstViewId == 0) {
        Log::Error("There are no view ids left for {}", templateName);
        pool->Destroy(*object);
        return nullptr;
    }
    // Sent before Activate, so that calls the object makes as it wakes reach the others after its
    // creation.
    client.session.SendToRoom(creation);
    if (client.tap) {
        Bytes values;
        Stream stream(values);
        stream.Write(pose.position);
        stream.Write(pose.rotation);
        client.tap({SentMessage::Kind::Create, creation.firstViewId, std::string(templateName), "Others", values});
    }
    Activate(*first, creation);
    return object;
}

bool ObjectRegistry::HandleInRoom(const Wire::Create& message) {
    // The ids must belong to the sender's own range, lie outside those of scenes, and begin with
    // one not in use here.
    if (!Protocol::AreViewsOf(message.stamp.actor, message.firstViewId, message.viewCount) ||
        Protocol::IsSceneView(message.firstViewId) || Find(message.firstViewId)) {
        return false;
    }
    const auto [x, y, z] = message.position;
    const auto [i, j, k, real] = message.rotation;
    // Quaternion takes its real part first, while the message carries it last.
    const Ref<NetworkView> first =
        TakeFromPool(message.templateName, {{x, y, z}, glm::normalize(Quaternion(real, i, j, k))});
    // With another number of views the ids would fall on the wrong ones, so the copy goes back. A
    // missing copy has already been logged and does not make the message wrong.
    if (first && std::ssize(first->siblings) != message.viewCount) {
        pool->Destroy(*first->instance);
        return false;
    }
    if (first) {
        Activate(*first, message);
    }
    return true;
}

Ref<NetworkView> ObjectRegistry::TakeFromPool(std::string_view templateName, const Pose& pose) {
    const Ref<SceneObject> object = pool ? pool->Instantiate(templateName, pose.position, pose.rotation) : nullptr;
    const Ref<NetworkView> first = object ? object->GetInChildren<NetworkView>(Inactive::Include) : nullptr;
    if (!first) {
        Log::Error("Cannot create {}: {}", templateName, object ? "it has no NetworkView" : "no pool supplies it");
        return nullptr;
    }
    // Only a fresh copy is sure to hold no other networked object, such as an arrow that stuck in it.
    if (!first->instance) {
        first->instance = object;
        // This list stays with the copy when it is reused, so its views keep their order and their
        // count.
        first->siblings = object->GetAllInChildren<NetworkView>(Inactive::Include);
    }
    // It must stay inactive until Activate has given its views their ids and owners.
    object->SetActive(false);
    return first;
}

// Looks for a run of neighbouring free ids, going on from where the last search ended, so a freed
// id is not taken again at once. For three ids from offset 4 with 5 in use, 4 is dropped, 6, 7 and
// 8 are free, and the id at 6 is returned. The extra tries let a run that starts near the end of
// the search be completed.
int ObjectRegistry::AllocateIds(int actor, int count) {
    int freeInARow = 0;
    for (int tries = 0; tries < Protocol::ViewsPerActor + count; ++tries) {
        if (nextOffset == Protocol::ViewsPerActor) {
            nextOffset = 1;
            // Ids on either side of the wrap are not neighbours, so the run starts anew.
            freeInARow = 0;
        }
        const int id = actor * Protocol::ViewsPerActor + nextOffset++;
        freeInARow = Find(id) ? 0 : freeInARow + 1;
        if (freeInARow == count) {
            return id - count + 1;
        }
    }
    return 0;
}

void ObjectRegistry::Activate(NetworkView& first, const Wire::Create& creation) {
    int id = creation.firstViewId;
    for (const Ref<NetworkView>& view : first.siblings) {
        if (view) {
            view->first = first;
            view->isRoomObject = creation.isRoomObject;
            SetOwner(*view, creation.isRoomObject ? Protocol::RoomActor : creation.stamp.actor);
            Register(*view, id);
        }
        // Counts on past a view that no longer exists, so the ones after it keep the same ids as
        // on other clients.
        ++id;
    }
    // Comes last, so that code which runs on activation finds ids and owners in place.
    first.instance->SetActive(true);
}

void ObjectRegistry::Destroy(SceneObject& object) {
    const Ref<NetworkView> named = object.GetInChildren<NetworkView>(Inactive::Include);
    // The object must carry the view itself or be the root of its created copy; a mere parent of
    // networked objects is refused.
    if (!named || (&named->Object() != &object && named->instance != &object)) {
        Log::Error("{} is not a networked object", object.Path());
        return;
    }
    // Naming any part of a created object removes the whole of it.
    NetworkView& view = named->first ? *named->first : *named;
    if (view.id == 0 || view.isBeingRemoved) {
        return;
    }
    if (!view.IsMine() && !client.session.IsMaster()) {
        Log::Warning("Only its owner or the master may destroy {}", object.Path());
        return;
    }
    // Must come before Remove, which sets the id to 0.
    client.session.SendToRoom(Wire::Destroy{view.id});
    if (client.tap) {
        client.tap({SentMessage::Kind::Destroy, view.id, object.name, "Others", {}});
    }
    Remove(view);
}

bool ObjectRegistry::HandleInRoom(const Wire::Destroy& message) {
    // An unknown id is no error, since the object may already have been removed here.
    if (const Ref<NetworkView> view = Find(message.viewId)) {
        Remove(view->first ? *view->first : *view);
    }
    return true;
}

bool ObjectRegistry::HandleInRoom(const Wire::RemoveObjects& message) {
    RemoveObjectsOf(message.actor);
    return true;
}

void ObjectRegistry::RemoveObjectsOf(int actor) {
    // Works on a copy, because Remove erases entries. As handlers may also change views on the
    // way, each id is compared again. Only leading views pass, so each object is removed once and
    // scene views are left alone.
    for (const auto& [id, view] : std::vector(entries)) {
        if (view && view->id == id && view->first == view && !view->isRoomObject && view->ownerActor == actor) {
            Remove(*view);
        }
    }
}

void ObjectRegistry::Remove(NetworkView& view) {
    // Listeners and deactivation may ask for the same removal again; the flag turns that into
    // nothing.
    if (std::exchange(view.isBeingRemoved, true)) {
        return;
    }
    SceneObject& object = view.instance ? *view.instance : view.Object();
    // Listeners run while the object is still active and registered, so they can still look it up
    // by its id.
    Network::OnRemovingObject(object);
    object.SetActive(false);
    Unregister(view);
    // The leading view may be met again here, but its id is already 0 and a second Unregister
    // changes nothing.
    for (const Ref<NetworkView>& sibling : view.siblings) {
        if (sibling) {
            Unregister(*sibling);
        }
    }
    // Cleared before the copy goes back to the pool, or its next life could never be removed.
    view.isBeingRemoved = false;
    if (view.instance && pool) {
        pool->Destroy(object);
    } else {
        object.Destroy();
    }
}

bool ObjectRegistry::Transfer(NetworkView& view, int actor) {
    const bool isEntitled = view.allowsTakeover || view.IsMine() || client.session.IsMaster();
    if (!isEntitled || !client.session.roster.Find(actor)) {
        return false;
    }
    // An unregistered view has no id the others would know, so its owner changes here only. In
    // either case the change takes effect without waiting for the server.
    if (view.id != 0) {
        client.session.SendToRoom(Wire::Transfer{.viewId = view.id, .owner = actor});
    }
    SetOwner(view, actor);
    return true;
}

bool ObjectRegistry::HandleInRoom(const Wire::Transfer& message) {
    const Ref<NetworkView> view = Find(message.viewId);
    if (!view) {
        return true;
    }
    // The server has judged all but the takeover of a scene view. It echoes this client's own to settle a race.
    const bool isEntitled = !message.isTakeover || view->first || view->allowsTakeover;
    if (isEntitled) {
        // A room object handed to someone who is no longer in the room falls back to the room
        // instead of to an absent player.
        const bool returnsToRoom = view->isRoomObject && !client.session.roster.Find(message.owner);
        SetOwner(*view, returnsToRoom ? Protocol::RoomActor : message.owner);
    }
    return isEntitled;
}

void ObjectRegistry::ReturnRoomObjectsOf(int actor) {
    // SetOwner leaves the list as it is, so no copy is needed here.
    for (const auto& [id, view] : entries) {
        if (view && view->isRoomObject && view->ownerActor == actor) {
            SetOwner(*view, Protocol::RoomActor);
        }
    }
}

// Created objects lose their ids but are not destroyed. Scene views keep theirs and go back to the
// room, ready for the next one.
void ObjectRegistry::ForgetLastRoom() {
    for (const auto& [id, view] : std::vector(entries)) {
        if (view && view->first) {
            Unregister(*view);
        } else if (view) {
            SetOwner(*view, Protocol::RoomActor);
        }
    }
}

void ObjectRegistry::Register(NetworkView& view, int id) {
    view.id = id;
    view.GatherMembers();
    const auto place = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    // The list holds one entry per id. A view that comes to a taken id replaces the earlier
    // holder, which drops to 0; an entry whose scene has gone is simply filled again.
    if (place == entries.end() || place->id != id) {
        entries.insert(place, {id, view});
    } else if (const Ref<NetworkView> displaced = std::exchange(place->view, view)) {
        displaced->id = 0;
    }
}

void ObjectRegistry::Unregister(NetworkView& view) {
    const auto entry = std::ranges::lower_bound(entries, std::exchange(view.id, 0), {}, &Entry::id);
    // The id may have passed to another view, whose entry must stay.
    if (entry != entries.end() && entry->view == &view) {
        entries.erase(entry);
    }
}

void ObjectRegistry::SetOwner(NetworkView& view, int actor) {
    // IsFromOwner judges by this number, so it is always set together with the player below.
    view.ownerActor = actor;
    view.owner = client.session.roster.FindEver(actor);
}

} // namespace Halvesk
