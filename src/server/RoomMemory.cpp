/*
 * Stores the encoded messages from which a later joiner can rebuild the room's state. Objects are
 * keyed by their first view id, events by the view they concern, and a new event removes the older
 * ones it makes pointless. Events are added and removed only through Add and Erase, which keep the
 * byte counts in step. Remember checks no limit, so HasRoomFor must be asked beforehand.
 */
#include "server/RoomMemory.h"

#include "platform/network/protocol/Protocol.h"

#include <algorithm>

namespace Halvesk {

namespace {

constexpr std::size_t BytesPerActor = 1 << 20;
// Eight actors with full shares reach this. HasRoomFor does not look at it; IsFull only reports
// it.
constexpr std::size_t BytesPerRoom = 8 << 20;
/// The bookkeeping beside each remembered message.
constexpr std::size_t BytesPerEvent = 192;

} // namespace

// Finds the last object that starts at or before the view, then checks that it reaches that far.
// An object of 3 views from 1001 covers 1003, as 2 < 3, but not 1004.
const RoomMemory::Object* RoomMemory::FindObject(int viewId) const {
    const auto after = objects.upper_bound(viewId);
    if (after == objects.begin()) {
        return nullptr;
    }
    const auto& [firstViewId, object] = *std::prev(after);
    return viewId - firstViewId < object.viewCount ? &object : nullptr;
}

// FindObject catches an object that covers the first id, and `next` one that starts within the
// range. For 3 views from 1001, a neighbour at 1003 is in the way, while one at 1004 is not.
bool RoomMemory::AreFree(int firstViewId, int viewCount) const {
    const auto next = objects.lower_bound(firstViewId);
    return !FindObject(firstViewId) && (next == objects.end() || next->first - firstViewId >= viewCount);
}

// A view has at most one stored transfer, since each new one erases the last. It is preferred to
// the object's owner, which follows the first view only. Claims are ignored, so a claimed scene
// view still reports its earlier owner.
int RoomMemory::OwnerOf(int viewId) const {
    const auto [first, last] = events.equal_range(viewId);
    const auto transfer = std::find_if(first, last, [](const auto& at) { return at.second.kind == Kind::Transfer; });
    if (transfer != last) {
        return transfer->second.owner;
    }
    const Object* object = FindObject(viewId);
    return object && !object->isRoomObject ? viewId / Protocol::ViewsPerActor : Protocol::RoomActor;
}

bool RoomMemory::HasRoomFor(int actor, std::size_t size) const {
    const auto held = bytesByActor.find(actor);
    const std::size_t heldForActor = held == bytesByActor.end() ? 0 : held->second;
    return heldForActor + size <= BytesPerActor;
}

bool RoomMemory::IsFull() const {
    return bytesInAll >= BytesPerRoom;
}

void RoomMemory::Remember(const Wire::Create& creation, ByteSpan encoded) {
    // A room object is owned by the room, yet its bytes are charged to the actor that created it.
    const int owner = creation.isRoomObject ? Protocol::RoomActor : creation.stamp.actor;
    objects[creation.firstViewId] = {creation.viewCount, owner, creation.isRoomObject, creation.allowsTakeover};
    Add(creation.firstViewId, Kind::Creation, creation.stamp.actor, owner, encoded);
}

void RoomMemory::Remember(const Wire::Transfer& transfer, ByteSpan encoded) {
    if (transfer.isTakeover && Protocol::IsSceneView(transfer.viewId)) {
        // The clients may refuse the claim, so the last certain transfer stays beside it. Only an
        // earlier claim is replaced.
        EraseEvents(transfer.viewId, 1, {Kind::Transfer, Kind::Call, Kind::Destruction});
        Add(transfer.viewId, Kind::Claim, transfer.stamp.actor, transfer.owner, encoded);
        return;
    }
    // This matches only the first view; handing over another view leaves the object's owner as it
    // was.
    if (const auto object = objects.find(transfer.viewId); object != objects.end()) {
        object->second.owner = transfer.owner;
    }
    // The creation stays, because joiners need the object before they can be told of its new
    // owner. Earlier transfers and claims are superseded.
    EraseEvents(transfer.viewId, 1, {Kind::Creation, Kind::Call, Kind::Destruction});
    Add(transfer.viewId, Kind::Transfer, transfer.stamp.actor, transfer.owner, encoded);
}

void RoomMemory::Remember(const Wire::Call& call, ByteSpan encoded) {
    // A call on an object that is already gone is not kept, as joiners would have nothing to run
    // it on.
    if (Protocol::IsSceneView(call.viewId) || FindObject(call.viewId)) {
        Add(call.viewId, Kind::Call, call.stamp.actor, Protocol::RoomActor, encoded);
    }
}

void RoomMemory::Remember(const Wire::Destroy& destruction, ByteSpan encoded) {
    if (const auto object = objects.find(destruction.viewId); object != objects.end()) {
        // With the creation and all else about its views erased, joiners never hear of the object,
        // so its destruction need not be stored. A scene view comes with the level, so its
        // destruction has to be.
        EraseEvents(object->first, object->second.viewCount);
        objects.erase(object);
    } else {
        EraseEvents(destruction.viewId, 1);
        Add(destruction.viewId, Kind::Destruction, Protocol::RoomActor, Protocol::RoomActor, encoded);
    }
}

void RoomMemory::ForgetObjectsOf(int actor) {
    // Ownership counts, not creation: an object handed to someone else stays, and one taken over
    // goes.
    ForgetObjects([actor](const Object& object) { return !object.isRoomObject && object.owner == actor; });
}

void RoomMemory::ForgetCallsOf(int actor) {
    for (auto at = events.begin(); at != events.end();) {
        at = at->second.kind == Kind::Call && at->second.sender == actor ? Erase(at) : std::next(at);
    }
}

void RoomMemory::ForgetLevel() {
    // Room objects go even if a player owns them now.
    ForgetObjects([](const Object& object) { return object.isRoomObject; });
    for (auto at = events.begin(); at != events.end();) {
        at = Protocol::IsSceneView(at->first) ? Erase(at) : std::next(at);
    }
}

void RoomMemory::Replay(const std::function<void(ByteSpan)>& send) const {
    std::vector<const Event*> inOrder;
    for (const auto& [viewId, event] : events) {
        inOrder.push_back(&event);
    }
    // The map is ordered by view id, not by time. If view 2001 was created before 1001, the
    // sequence numbers put it first again.
    std::ranges::sort(inOrder, {}, &Event::sequence);
    for (const Event* event : inOrder) {
        send(event->encoded);
    }
}

void RoomMemory::Add(int viewId, Kind kind, int sender, int owner, ByteSpan encoded) {
    // The bytes are copied, because the caller's span lasts only until the room encodes its next
    // message.
    events.emplace(viewId, Event{kind, sender, owner, nextSequence++, Bytes(encoded.begin(), encoded.end())});
    bytesByActor[sender] += encoded.size() + BytesPerEvent;
    bytesInAll += encoded.size() + BytesPerEvent;
}

RoomMemory::Events::iterator RoomMemory::Erase(Events::iterator event) {
    // This must equal what Add charged: a message of 108 bytes counts as 300 in both places.
    const std::size_t size = event->second.encoded.size() + BytesPerEvent;
    bytesInAll -= size;
    std::size_t& bytesOfSender = bytesByActor[event->second.sender];
    bytesOfSender -= size;
    // Every event costs at least its bookkeeping, so zero means that none are left, and entries of
    // departed actors do not pile up.
    if (bytesOfSender == 0) {
        bytesByActor.erase(event->second.sender);
    }
    return events.erase(event);
}

void RoomMemory::EraseEvents(int firstViewId, int viewCount, std::initializer_list<Kind> keptKinds) {
    for (auto at = events.lower_bound(firstViewId); at != events.end() && at->first - firstViewId < viewCount;) {
        const bool isKept = std::ranges::find(keptKinds, at->second.kind) != keptKinds.end();
        at = isKept ? std::next(at) : Erase(at);
    }
}

void RoomMemory::ForgetObjects(const std::function<bool(const Object&)>& isForgotten) {
    for (auto at = objects.begin(); at != objects.end();) {
        if (isForgotten(at->second)) {
            // The events go first, while the object's entry still tells which views it covers.
            EraseEvents(at->first, at->second.viewCount);
            at = objects.erase(at);
        } else {
            ++at;
        }
    }
}

} // namespace Halvesk
