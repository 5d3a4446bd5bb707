/*
 * Drives the co-op menu from events of the pause, the match, the map vote and the player's death.
 * Awake subscribes, Start waits for the single or multiplayer switcher to be initialized, and
 * Initialize then sets the first state of the windows. From there the handlers switch objects on
 * and off, and Update polls for the wave number. The window, level and gold references must be
 * bound before any handler that uses them runs.
 */
#include "coop/windows/PauseMenuWave.h"

#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "lobby/mapvote/MapVotingController.h"
#include "platform/network/Network.h"
#include "platform/system/Application.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "player/death/PlayerDeathControllerCore.h"
#include "progression/experience/LevelUI.h"
#include "ui/localization/LocalizationController.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/match/GoldUI.h"
#include "ui/match/SingleMultiSwitcher.h"
#include "ui/match/WavesUI.h"
#include "ui/windows/ObjectLists.h"

namespace Halvesk {
namespace {

bool IsMatchIn(GameStateWave state) {
    return WaveMatchController::Instance()->State() == state;
}

} // namespace

// Both methods switch the same list. Initialize hides it and UpdateGameOverElements shows it.
void GameOverElementsController::EnableGameOverElements() {
    SetAllActive(elementsToDisable, true);
}

void GameOverElementsController::DisableGameOverElements() {
    SetAllActive(elementsToDisable, false);
}

// Initialize uses the level and gold references without a check, so this has to be called before
// it.
void PauseMenuWave::UpdateWindowsReferences(Ref<SceneObject> pause, std::vector<Ref<SceneObject>> windows,
                                            Ref<SceneObject> gameOver, Ref<LevelUI> level, Ref<GoldUICore> gold) {
    pauseWindow = pause;
    windowsInPauseMenu = std::move(windows);
    gameOverWindow = gameOver;
    levelIndicator = level;
    goldUI = gold;
}

void PauseMenuWave::Initialize() {
    UpdateLevelIndenticator();
    goldUI->InitGoldUI();
    gameOverElements->DisableGameOverElements();
    InitializePauseWindow();
}

void PauseMenuWave::InitializePauseWindow() {
    // Raised before this menu sets its own objects, and again at each repeat, so listeners must
    // bear being called more than once.
    OnPauseWindowInitialized();
    waitingForTheHostText->SetActive(!Network::IsMaster() && !IsMatchIn(GameStateWave::Playing));
    // The start button goes by the role alone. A call during the match would bring it back for the
    // master, which is why ApplicationPaused asks first whether the match has begun.
    startButton->SetActive(Network::IsMaster());
    ShowCurrentWave();
}

void PauseMenuWave::UpdateLevelIndenticator() {
    levelIndicator->SetLevel();
}

void PauseMenuWave::EnablePauseWindow() {
    pauseWindow->SetActive(true);
}

void PauseMenuWave::DisablePauseWindow() {
    pauseWindow->SetActive(false);
}

void PauseMenuWave::DisableWindowsInPauseMenu() {
    SetAllActive(windowsInPauseMenu, false);
}

void PauseMenuWave::UpdateGameOverElements() {
    // Closing the listed windows comes first, so that the game-over window stays open even if the
    // list holds it.
    DisableWindowsInPauseMenu();
    continueButton->SetActive(false);
    youAreKilledText->SetActive(false);
    gameOverWindow->SetActive(true);
    gameOverElements->EnableGameOverElements();
    levelIndicator->StartAnimationAfterMatch(false);
    goldUI->DisplayGoldEarnedDuringGame();
}

void PauseMenuWave::SetButtonsForMenuAfterGameStarted() {
    waitingForTheHostText->SetActive(false);
    startButton->SetActive(false);
    continueButton->SetActive(true);
}

void PauseMenuWave::Awake() {
    PauseController::OnPauseOpened.Add(this, &PauseMenuWave::EnablePauseWindow);
    // Closing the pause switches off the whole list, so whichever of its windows was open goes
    // too.
    PauseController::OnPauseClosed.Add(this, &PauseMenuWave::DisableWindowsInPauseMenu);
    PauseController::OnPauseManagableChange.Add(this, &PauseMenuWave::ShowContinueIfManagable);
    WaveMatchController::OnGameFinished.Add(this, &PauseMenuWave::UpdateGameOverElements);
    WaveMatchController::OnGameStarted.Add(this, &PauseMenuWave::SetButtonsForMenuAfterGameStarted);
    MapVotingController::OnMapVotingOpened.Add(this, &PauseMenuWave::DisablePauseWindow);
    MapVotingController::OnMapVotingClosed.Add(this, &PauseMenuWave::EnablePauseWindow);
    PlayerDeathControllerCore::OnDeathEnd.Add(this, &PauseMenuWave::HideDeathInfo);
    PlayerDeathControllerCore::OnPlayerDeath.Add(this, &PauseMenuWave::ShowDeathInfo);
    Application::OnPauseChanged.Add(this, &PauseMenuWave::ApplicationPaused);
    LocalizationController::CallAllLocalizers();
}

void PauseMenuWave::Start() {
    StartRoutine(InitializeOnceBound());
}

void PauseMenuWave::Update() {
    // No event is used for the wave; the text is only written again when the number differs from
    // the one last shown.
    if (const int wave = WavesUI::Instance()->WaveNumber(); wave != currentWave) {
        currentWave = wave;
        ShowCurrentWave();
    }
}

Routine PauseMenuWave::InitializeOnceBound() {
    co_await Until([this] { return singleMultiSwitcher->Initialized; });
    Initialize();
}

void PauseMenuWave::ApplicationPaused() {
    // The master role may have moved. After the match there is nothing to start or to wait for.
    if (!WaveMatchController::Instance()->HasBegun() && Network::Players().size() > 1) {
        InitializePauseWindow();
    }
}

void PauseMenuWave::ShowContinueIfManagable() {
    continueButton->SetActive(PauseController::Instance()->IsPauseManagable());
}

void PauseMenuWave::ShowDeathInfo(const std::string& killerMessage) {
    continueButton->SetActive(false);
    // Once the match is over the killer's message is left out, though the continue button is
    // hidden all the same.
    if (!IsMatchIn(GameStateWave::Over)) {
        youAreKilledText->Get<Text>()->text = killerMessage;
        youAreKilledText->SetActive(true);
    }
}

void PauseMenuWave::HideDeathInfo() {
    continueButton->SetActive(true);
    youAreKilledText->SetActive(false);
}

void PauseMenuWave::ShowCurrentWave() {
    // The caption is read at each call, so a new language shows at the next change of wave or the
    // next initialization.
    wavesText->text = Format("{0}: {1}", LocalizedStringsCore::lbCurrentWave, currentWave);
}

} // namespace Halvesk
