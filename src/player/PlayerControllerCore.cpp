/*
 * Ranks two players by a chain of comparisons, each reached when the ones before it are tied. The
 * overload that takes players just unpacks them into the one that takes values, so both give the
 * same order.
 */
#include "player/PlayerControllerCore.h"

#include "platform/system/Strings.h"

#include <compare>

namespace Halvesk {
namespace {

// Gives -1, 0 or 1. An unordered result, as from a NaN, gives 0.
int AsSign(std::partial_ordering order) {
    return static_cast<int>(std::is_gt(order)) - static_cast<int>(std::is_lt(order));
}

/// Alphabetical whatever the case; of two names that differ only in that, the lower-case one comes first.
int CompareNames(std::string_view one, std::string_view two) {
    const int alphabetical = AsSign(ToLower(one) <=> ToLower(two));
    // The operands are swapped because capitals have lower codes: for "bob" and "Bob" this
    // compares "Bob" with "bob" and returns -1, putting "bob" first.
    return alphabetical != 0 ? alphabetical : AsSign(two <=> one);
}

} // namespace

int PlayerControllerCore::ComparePlayers(const PlayerControllerCore& playerOne, const PlayerControllerCore& playerTwo) {
    return ComparePlayers(static_cast<float>(playerOne.Hits()), static_cast<float>(playerTwo.Hits()),
                          static_cast<float>(playerOne.Deaths()), static_cast<float>(playerTwo.Deaths()),
                          playerOne.OrderOfLastHit(), playerTwo.OrderOfLastHit(), playerOne.Name(), playerTwo.Name());
}

int PlayerControllerCore::ComparePlayers(float playerOneHits, float playerTwoHits, float playerOneDeaths,
                                         float playerTwoDeaths, int playerOneLastHitOrder, int playerTwoLastHitOrder,
                                         std::string_view playerOneName, std::string_view playerTwoName) {
    if (playerOneHits != playerTwoHits) {
        // Swapped so that more hits come first: 5 against 3 compares 3 with 5 and gives -1.
        return AsSign(playerTwoHits <=> playerOneHits);
    }
    if (playerOneDeaths != playerTwoDeaths) {
        // Not swapped, since fewer deaths rank higher.
        return AsSign(playerOneDeaths <=> playerTwoDeaths);
    }
    if (playerOneLastHitOrder != playerTwoLastHitOrder) {
        return AsSign(playerTwoLastHitOrder <=> playerOneLastHitOrder);
    }
    return CompareNames(playerOneName, playerTwoName);
}

} // namespace Halvesk
