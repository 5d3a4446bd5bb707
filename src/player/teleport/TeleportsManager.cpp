/*
 * Numbers the scene's platforms by their place in the list and answers queries on them. An id is
 * simply an index, so clients agree on it only while their lists have the same order. The two
 * overloads of GetTeleportCollidersWithoutPlayers test different things: one reads the enabled
 * flag, the other the head count.
 */
#include "player/teleport/TeleportsManager.h"

#include "platform/system/Log.h"

#include <algorithm>

namespace Halvesk {

void TeleportsManager::Awake() {
    if (!TryClaimInstance()) {
        Log::Error("More than one instance of TeleportsManager in scene {}. Destroying additional",
                   Scenes::Active().Name());
        Object().Destroy();
        // A surplus instance stops here, before its own list could renumber platforms.
        return;
    }
    int id = 0;
    for (const Ref<TeleportCollider>& platform : teleportColliders) {
        platform->SetId(id++);
    }
}

Ref<TeleportCollider> TeleportsManager::GetTeleportColliderById(int id) const {
    // With four platforms, ids 0 to 3 are found, while -1 and 4 give null.
    return id >= 0 && id < std::ssize(teleportColliders) ? teleportColliders[id] : nullptr;
}

int TeleportsManager::GetTeleportIndex(const TeleportCollider& platform) const {
    // Compares addresses, so it finds this very platform and not one with equal settings.
    const auto found = std::find(teleportColliders.begin(), teleportColliders.end(), &platform);
    return found == teleportColliders.end() ? -1 : static_cast<int>(found - teleportColliders.begin());
}

TeleportsManager::Platforms TeleportsManager::GetTeleportCollidersWithoutPlayers() const {
    // The filter works on a copy, since erasing from the member would shift the indices that serve
    // as ids.
    Platforms open = teleportColliders;
    std::erase_if(open, [](const auto& platform) { return !platform->IsPlatformEnabled(); });
    return open;
}

TeleportsManager::Platforms TeleportsManager::GetTeleportCollidersWithoutPlayers(Platforms teleportCollidersToCheck) {
    std::erase_if(teleportCollidersToCheck,
                  [](const auto& platform) { return platform->numberOfPlayersOnPlatform != 0; });
    return teleportCollidersToCheck;
}

TeleportsManager::Platforms TeleportsManager::GetTeleportCollidersWithPlayers() const {
    Platforms taken = teleportColliders;
    // A closed platform that does not reopen was switched off for good, so it does not count as
    // taken.
    std::erase_if(
        taken, [](const auto& platform) { return platform->IsPlatformEnabled() || !platform->isEnabledOnPlayerLeft; });
    return taken;
}

void TeleportsManager::GatherTeleports() {
    teleportColliders = Scenes::FindAll<TeleportCollider>();
}

} // namespace Halvesk
