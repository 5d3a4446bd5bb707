#include "coop/windows/GameOverMenuSingleplayer.h"

#include "coop/match/WaveMatchController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/network/Network.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "progression/points/PlayerStatistics.h"
#include "ui/match/WavesUI.h"

namespace Halvesk {

void GameOverMenuSingleplayer::Awake() {
    WaveMatchController::OnGameFinished.Add(this, &GameOverMenuSingleplayer::ShowResult);
}

void GameOverMenuSingleplayer::ShowResult() {
    if (!Network::IsOffline()) {
        return;
    }
    pointsText->text = ToText(PlayerStatistics::Instance()->PointsNumber());
    wavesText->text = ToText(WavesUI::Instance()->WaveNumber());
    if (GameInfoCore::isArcadeBuild && SettingsUtility::IsArcadeModeEnabled()) {
        waveTransform->SetLocalPosition(arcadeWavePosition);
        pointsTransform->SetLocalPosition(arcadePointsPosition);
        yourStrongholdHasFallenTransform->SetLocalPosition(arcadeYourStrongholdHasFallenPosition);
    }
    gameOverWindow->SetActive(true);
}

} // namespace Halvesk
