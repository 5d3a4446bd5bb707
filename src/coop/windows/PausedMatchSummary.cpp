/*
 * Reads both figures afresh each time it is enabled; they don't change while the window stays
 * open.
 */
#include "coop/windows/PausedMatchSummary.h"

#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "progression/points/PlayerStatistics.h"
#include "ui/match/WavesUI.h"

namespace Halvesk {

void PausedMatchSummary::Enabled() {
    wavesText->text = ToText(WavesUI::Instance()->WaveNumber());
    pointsText->text = ToText(PlayerStatistics::Instance()->PointsNumber());
}

} // namespace Halvesk
