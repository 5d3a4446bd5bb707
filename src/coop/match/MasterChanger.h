#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class PauseMenuWave;

/// Picks a co-op match up on the client that has just become master.
class MasterChanger : public Component {
private:
    void Start() override;
    void Enabled() override;

    void OnMasterClientSwitched();
    void ApplicationPaused(bool isPaused);
    Routine RefreshOnceNotMaster();
    void TakeOver();
    void ChangeMasterOnMenuGameState();
    static void ChangeMasterOnPlayingGameState();

    Ref<PauseMenuWave> pauseMenu;
};

/// Hands the master role to a player who is not paused when the master takes the headset off.
class MasterChangerOnApplicationPause : public Component {
private:
    void Enabled() override;
    static void ApplicationPaused(bool isPaused);
};

} // namespace Halvesk
