/*
 * Waits for the end of a match and, in an offline one, writes the points, the wave and the result
 * into the game-over panel before switching its window on. The wording and the ink of the result
 * both come from the same test of whether the cart was delivered, so they agree. ResultText reads
 * the map and the escort afresh at each call and needs no instance.
 */
#include "coop/windows/GameOverMenuSingleplayer.h"

#include "coop/escort/PayloadGate.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/match/WaveMatchController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/network/Network.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "progression/points/PlayerStatistics.h"
#include "ui/match/MenuController.h"
#include "ui/match/WavesUI.h"

namespace Halvesk {
namespace {

/// The escort ends at the last gate when its cart gets there, and wherever it is destroyed otherwise.
bool IsCartDelivered() {
    if (!GameInfoCore::MapInfo || GameInfoCore::MapInfo->GameType != GameType::Payload) {
        return false;
    }
    const Ref<PayloadStageController> stages = PayloadStageController::Instance();
    if (!stages || stages->PayloadStages().empty()) {
        return false;
    }
    // The list is known to have an entry here, so back() is valid. A stage without a gate counts
    // as not delivered.
    const Ref<PayloadGate> lastGate = stages->PayloadStages().back().Gate();
    return lastGate && lastGate->IsOpen();
}

} // namespace

std::string GameOverMenuSingleplayer::ResultText() {
    if (IsCartDelivered()) {
        return MenuController::cartDeliveredText;
    }
    return GameInfoCore::MapInfo ? GameInfoCore::MapInfo->MapRealtedTranslations.GetMapHasFallenTranslation() : "";
}

void GameOverMenuSingleplayer::Awake() {
    WaveMatchController::OnGameFinished.Add(this, &GameOverMenuSingleplayer::ShowResult);
}

void GameOverMenuSingleplayer::ShowResult() {
    if (!Network::IsOffline()) {
        return;
    }
    pointsText->text = ToText(PlayerStatistics::Instance()->PointsNumber());
    wavesText->text = ToText(WavesUI::Instance()->WaveNumber());
    if (const Ref<Text> result = yourStrongholdHasFallenTransform->Get<Text>()) {
        // Taken once, before the ink is first overwritten. Read again after a delivered result, it
        // would give deliveredColor as the ink of a defeat.
        if (!defeatColor) {
            defeatColor = result->color;
        }
        result->text = ResultText();
        result->color = IsCartDelivered() ? deliveredColor : *defeatColor;
    }
    if (GameInfoCore::isArcadeBuild && SettingsUtility::IsArcadeModeEnabled()) {
        waveTransform->SetLocalPosition(arcadeWavePosition);
        pointsTransform->SetLocalPosition(arcadePointsPosition);
        yourStrongholdHasFallenTransform->SetLocalPosition(arcadeYourStrongholdHasFallenPosition);
    }
    // The window comes last, so that it opens with its texts and positions already in place.
    gameOverWindow->SetActive(true);
}

} // namespace Halvesk
