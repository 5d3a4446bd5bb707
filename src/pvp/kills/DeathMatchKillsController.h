#pragma once

#include "archery/hits/KillInfo.h"
#include "platform/network/NetworkedComponent.h"

#include <string>

namespace Halvesk {

class DeathMatchFloatingTextManager;
class PlayerController;

/// The bookkeeping of a kill. The victim's client sees the arrow strike: it counts its own death, dies, and tells the
/// killer's client, which counts the kill. Each gets a text.
class DeathMatchKillsController : public NetworkedComponent {
public:
    /// Set by the scene.
    Ref<DeathMatchFloatingTextManager> deathMatchFloatingTextManager;
    /// What every death in a deathmatch is.
    PlayerKillInfo playerKillInfo{.KillType = KillType::Simple};

    void KillPlayer(Ref<PlayerController> victim, Ref<PlayerController> killer);
    /// The victim's half, on the victim's client.
    void RpcPlayerDie(const std::string& killerName, int killerColorIndex);

    static void DeclareCalls(RemoteCalls<DeathMatchKillsController>& calls);

private:
    void Awake() override;

    /// The killer's half.
    void RpcPlayerKill(Sender sender, std::string victimName, int victimColorIndex);
};

} // namespace Halvesk
