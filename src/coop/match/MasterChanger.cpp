/*
 * Keeps a co-op match running when the master role moves. One component gives the role away when
 * the master's application pauses; the other reacts to a switch or a resume and restores what the
 * current match state needs. TakeOver relies on the match, spawn and waves controllers and the
 * waves UI being present in the scene.
 */
#include "coop/match/MasterChanger.h"

#include "coop/match/WaveMatchController.h"
#include "coop/waves/WavesController.h"
#include "coop/windows/PauseMenuWave.h"
#include "enemies/spawning/SpawnController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/network/Network.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "player/PlayerPauseController.h"
#include "ui/match/WavesUI.h"

namespace Halvesk {
namespace {

bool IsInCoopRoom() {
    const GameType type = RoomPropertiesController::GetGameType();
    return type == GameType::Waves || type == GameType::Payload;
}

} // namespace

void MasterChanger::Start() {
    pauseMenu = Scenes::Find<PauseMenuWave>();
}

void MasterChanger::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, &MasterChanger::OnMasterClientSwitched);
    WhileEnabled(Application::OnPauseChanged, &MasterChanger::ApplicationPaused);
}

void MasterChanger::OnMasterClientSwitched() {
    if (IsInCoopRoom() && Network::IsMaster()) {
        TakeOver();
    }
}

void MasterChanger::ApplicationPaused(bool isPaused) {
    if (!isPaused && IsInCoopRoom()) {
        StartRoutine(RefreshOnceNotMaster());
    }
}

Routine MasterChanger::RefreshOnceNotMaster() {
    // Passes at once on a client that has already lost the role; one that is still master waits
    // here until it does. The match state is read only after the wait, so it is the current one.
    co_await Until([] { return !Network::IsMaster(); });
    TakeOver();
}

void MasterChanger::TakeOver() {
    switch (WaveMatchController::Instance()->State()) {
    case GameStateWave::Menu: ChangeMasterOnMenuGameState(); break;
    case GameStateWave::Playing: ChangeMasterOnPlayingGameState(); break;
    // A finished match has no menu or waves to pick up.
    case GameStateWave::Over: break;
    default: Log::Error("This state shouldn't occur on multiplayer");
    }
}

void MasterChanger::ChangeMasterOnMenuGameState() {
    pauseMenu->InitializePauseWindow();
}

void MasterChanger::ChangeMasterOnPlayingGameState() {
    WavesUI::Instance()->SetEnabled(true);
    SpawnController::Instance()->SetEnabled(true);
    WavesController::Instance()->SetEnabled(true);
    // Enabling alone is not enough here: the waves controller is also initialized again on this
    // client.
    WavesController::Instance()->Initialize();
}

void MasterChangerOnApplicationPause::Enabled() {
    WhileEnabled(Application::OnPauseChanged, &MasterChangerOnApplicationPause::ApplicationPaused);
}

void MasterChangerOnApplicationPause::ApplicationPaused(bool isPaused) {
    Log::Info("On Pause: Am I master? {}", ToText(Network::IsMaster()));
    const std::vector<Ref<NetworkPlayer>> others = Network::OtherPlayers();
    // Only a master that is going into pause and has someone to hand over to continues; a resume
    // ends here.
    if (!isPaused || !Network::IsMaster() || others.empty()) {
        return;
    }
    for (const Ref<NetworkPlayer>& other : others) {
        // The first player who is not paused gets the role. If all the others are paused, it stays
        // where it is.
        if (!PlayerPauseController::IsPlayerPaused(other)) {
            Network::SetMaster(other);
            break;
        }
    }
    // The application may stop running right after this event, so the handover is sent now and not
    // left in the queue.
    Network::Flush();
}

} // namespace Halvesk
