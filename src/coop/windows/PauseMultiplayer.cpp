#include "coop/windows/PauseMultiplayer.h"

#include "coop/match/WaveMatchController.h"
#include "foundation/settings/SettingsUtility.h"
#include "lobby/voice/SwapVoiceImages.h"
#include "platform/network/Network.h"
#include "platform/system/Strings.h"
#include "platform/voice/VoiceRecorder.h"
#include "platform/widgets/Text.h"
#include "player/PlayersManager.h"
#include "ui/match/WavesUI.h"
#include "ui/scoreboards/Scoreboard.h"
#include "ui/settings/SettingsMenu.h"

namespace Halvesk {

void PauseMultiplayer::ToggleVoice() {
    FlipSetting(true, SettingsUtility::IsVoiceChatEnabled, SettingsUtility::SetIsVoiceChatEnabled);
    StopTransmitting();
    ToggleVoiceObj->Get<SwapVoiceImages>()->SwapImages(SettingsUtility::IsVoiceChatEnabled());
}

void PauseMultiplayer::ToggleLeftHandedHands(bool isOn) {
    FlipSetting(isOn, SettingsUtility::IsLeftHanded, SettingsUtility::SetIsLeftHanded);
}

void PauseMultiplayer::ToggleArrowHandOffset(bool isOn) {
    FlipSetting(isOn, SettingsUtility::IsArrowHandOffseted, SettingsUtility::SetIsArrowHandOffseted);
}

void PauseMultiplayer::ToggleImporvedBowAiming(bool isOn) {
    FlipSetting(isOn, SettingsUtility::IsImprovedBowAiming, SettingsUtility::SetIsImprovedBowAiming);
}

void PauseMultiplayer::Start() {
    NewGameWillStartIn->Object().SetActive(false);
    Enabled();
    if (WaveMatchController::Instance()->State() == GameStateWave::Menu && !Network::IsMaster()) {
        WaitingForTheHostText->SetActive(true);
    }
}

void PauseMultiplayer::Enabled() {
    if (WaveMatchController::Instance()->State() != GameStateWave::Menu) {
        WaitingForTheHostText->SetActive(false);
    }
    if (gameOver) {
        if (!std::exchange(RestartCoroutineStarted, true)) {
            StartRoutine(CountDownToRestart());
        }
        WaitingForTheHostText->SetActive(true);
    }
    YouAreKilledText->SetActive(false);
    StopTransmitting();
    if (rec) {
        rec->usesVoiceDetection = false;
    }
    ShowButtons();
    ShowScoreboardEntries();
    settingsMenu->UpdateVisuals();
}

void PauseMultiplayer::Update() {
    wavesText->text = Format("Current wave: {0}", WavesUI::Instance()->WaveNumber());
    for (std::size_t slot = Network::Players().size(); slot < scoreboardEntries.size(); ++slot) {
        scoreboardEntries[slot]->Object().SetActive(false);
    }
    if (gameOver) {
        WaitingForTheHostText->SetActive(false);
        NewGameWillStartIn->Object().SetActive(true);
        NewGameWillStartIn->text =
            timeToRestart > 1 ? Format("The new game will start in {0} s.", timeToRestart) : "Restarting game...";
    }
}

void PauseMultiplayer::ShowButtons() {
    const GameStateWave state = WaveMatchController::Instance()->State();
    restartButton->SetActive(false);
    if (!Network::IsMaster()) {
        continueButton->SetActive(state == GameStateWave::Playing);
    } else if (state == GameStateWave::Menu) {
        continueButton->SetActive(true);
        for (const Ref<Text>& caption : continueButton->GetAllInChildren<Text>()) {
            caption->text = "Start";
        }
    } else if (gameOver) {
        continueButton->SetActive(false);
    }
    if (Network::IsMaster() && state == GameStateWave::Over) {
        settingsButtonMaster->SetActive(true);
        settingsButtonClient->SetActive(false);
    }
}

void PauseMultiplayer::ShowScoreboardEntries() {
    const std::size_t inRoom = Network::Players().size();
    const std::size_t registered = PlayersManager::Instance()->players.size();
    for (std::size_t slot = 0; slot < scoreboardEntries.size(); ++slot) {
        if (slot < registered || slot >= inRoom) {
            scoreboardEntries[slot]->Object().SetActive(slot < inRoom);
        }
    }
}

void PauseMultiplayer::StopTransmitting() {
    if (!rec) {
        for (const Ref<VoiceRecorder>& recorder : Scenes::FindAll<VoiceRecorder>()) {
            if (!rec && recorder->Object().GetInParents<NetworkView>()->IsMine()) {
                rec = recorder;
            }
        }
    }
    if (rec) {
        rec->isTransmitEnabled = false;
    }
}

void PauseMultiplayer::FlipSetting(bool isAsked, bool (*isOn)(), void (*set)(bool)) {
    if (isAsked) {
        set(!isOn());
        settingsMenu->UpdateVisuals();
    }
}

Routine PauseMultiplayer::CountDownToRestart() {
    for (; timeToRestart > 0; --timeToRestart) {
        co_await Seconds(1);
    }
    gameOver = false;
    Network::RemoveBufferedCalls(Network::LocalPlayer());
    if (Network::IsMaster()) {
        StopAllRoutines();
    }
}

} // namespace Halvesk
