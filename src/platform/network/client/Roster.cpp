/*
 * Keeps the people of a room in two lists: others owns every remote player, present or gone, while
 * present points at those still here, the local player included, sorted by actor number. Enter
 * starts both afresh. Leaving only flags a player and takes them out of present, so references to
 * leavers stay usable until Add forgets them or the next Enter clears others.
 */
#include "platform/network/client/Roster.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// In a room that many pass through, those who left long ago are forgotten.
constexpr std::size_t RememberedLeavers = 256;

} // namespace

Ref<NetworkPlayer> Roster::Find(int actor) const {
    const auto player = std::ranges::find(present, actor, &NetworkPlayer::ActorNumber);
    return player == present.end() ? nullptr : *player;
}

Ref<NetworkPlayer> Roster::FindEver(int actor) {
    if (actor == local.actorNumber) {
        return local;
    }
    const auto player = std::ranges::find(others, actor, &NetworkPlayer::ActorNumber);
    return player == others.end() ? nullptr : player->get();
}

void Roster::Enter(int localActor) {
    others.clear();
    local.actorNumber = localActor;
    present = {local};
}

Ref<NetworkPlayer> Roster::Add(const Wire::Player& player) {
    if (player.actor == 0 || FindEver(player.actor)) {
        return nullptr;
    }
    // Each of others who has not left is also in present, so passing this limit proves that a
    // leaver exists and find_if cannot come back empty. With 3 present and 260 in others, at least
    // 258 have left; the one who arrived first goes.
    if (others.size() > present.size() + RememberedLeavers) {
        others.erase(std::ranges::find_if(others, &NetworkPlayer::HasLeft));
    }
    NetworkPlayer& added = *others.emplace_back(std::make_unique<NetworkPlayer>());
    added.actorNumber = player.actor;
    added.nickname = player.nickname;
    added.properties = player.properties;
    // Inserting at the upper bound keeps the order by actor number that Present promises.
    present.emplace(std::ranges::upper_bound(present, player.actor, {}, &NetworkPlayer::ActorNumber), added);
    return added;
}

void Roster::Remove(NetworkPlayer& player) {
    player.hasLeft = true;
    std::erase(present, &player);
}

void Roster::Leave() {
    for (const auto& player : others) {
        player->hasLeft = true;
    }
    present.clear();
    local.actorNumber = NetworkPlayer::NoActor;
    master = nullptr;
}

} // namespace Halvesk
