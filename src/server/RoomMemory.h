#pragma once

#include "platform/network/protocol/Messages.h"

#include <functional>
#include <map>

namespace Halvesk {

/// What a room tells those who join later: the objects that still exist, who owns which view, the scene objects that
/// are gone and the buffered calls, in the order in which they happened.
class RoomMemory {
public:
    struct Object {
        int viewCount = 0;
        /// The owner of its first view.
        int owner = 0;
        bool isRoomObject = false;
        bool allowsTakeover = false;
    };

    /// The object that a view belongs to; none for a scene view or an unknown one.
    const Object* FindObject(int viewId) const;
    bool IsFirstView(int viewId) const { return objects.contains(viewId); }
    bool AreFree(int firstViewId, int viewCount) const;
    /// Who a view was created by or last handed to.
    int OwnerOf(int viewId) const;

    /// Whether a message of that size fits in the actor's share, which nobody else can use up.
    bool HasRoomFor(int actor, std::size_t size) const;
    /// So much has gathered, partly from players who have left, that no further share may be given out.
    bool IsFull() const;

    // Each takes the message and its encoding.
    void Remember(const Wire::Create& creation, ByteSpan encoded);
    void Remember(const Wire::Transfer& transfer, ByteSpan encoded);
    void Remember(const Wire::Call& call, ByteSpan encoded);
    void Remember(const Wire::Destroy& destruction, ByteSpan encoded);

    /// Forgets the objects that an actor owns, except room objects.
    void ForgetObjectsOf(int actor);
    void ForgetCallsOf(int actor);
    /// Forgets room objects and everything about scene views.
    void ForgetLevel();

    void Replay(const std::function<void(ByteSpan)>& send) const;

private:
    /// A claim is the takeover of a scene view, which the clients may refuse: it replaces no transfer.
    enum class Kind { Creation, Transfer, Claim, Call, Destruction };

    struct Event {
        Kind kind;
        int sender;
        /// For a transfer.
        int owner;
        std::uint64_t sequence;
        Bytes encoded;
    };
    using Events = std::multimap<int, Event>;

    void Add(int viewId, Kind kind, int sender, int owner, ByteSpan encoded);
    Events::iterator Erase(Events::iterator event);
    void EraseEvents(int firstViewId, int viewCount, std::initializer_list<Kind> keptKinds = {});
    void ForgetObjects(const std::function<bool(const Object&)>& isForgotten);

    /// Both are keyed by view id.
    std::map<int, Object> objects;
    Events events;
    std::uint64_t nextSequence = 0;
    std::map<int, std::size_t> bytesByActor;
    std::size_t bytesInAll = 0;
};

} // namespace Halvesk
