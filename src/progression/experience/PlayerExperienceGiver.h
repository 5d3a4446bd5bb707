#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// Saves every player's earned experience at the end of each wave and of the match.
class PlayerExperienceGiver : public NetworkedComponent {
public:
    static void DeclareCalls(RemoteCalls<PlayerExperienceGiver>& calls);

    /// Adds to the stored total in the save file, when it is in use, and in the preferences, and to the cache.
    static void AddToStoredExperience(int amount);

private:
    void Enabled() override;

    void AskAllToSave();
    void RpcSaveEarnedExp() { SaveEarnedExp(); }
    void SaveEarnedExp();
};

} // namespace Halvesk
