#pragma once

#include "platform/network/NetworkPlayer.h"
#include "platform/network/protocol/Messages.h"

#include <memory>
#include <span>

namespace Halvesk {

/// Who is in the room, who was, and who is master.
class Roster {
public:
    NetworkPlayer& Local() { return local; }
    /// By actor number; empty outside a room.
    std::span<const Ref<NetworkPlayer>> Present() const { return present; }
    Ref<NetworkPlayer> Find(int actor) const;
    /// Also finds those who have left.
    Ref<NetworkPlayer> FindEver(int actor);

    /// Starts the list of a new room with the local player.
    void Enter(int localActor);
    /// Empty if that number is taken.
    Ref<NetworkPlayer> Add(const Wire::Player& player);
    void Remove(NetworkPlayer& player);
    void Leave();

    Ref<NetworkPlayer> master;

private:
    NetworkPlayer local;
    std::vector<std::unique_ptr<NetworkPlayer>> others;
    std::vector<Ref<NetworkPlayer>> present;
};

} // namespace Halvesk
