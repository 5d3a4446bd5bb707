/*
 * Follows the start and end of archers' shots, and adds or removes arrows for those aimed at the
 * local player. The list holds only indicators still in use: one that is told to go leaves the
 * list at once and fades out by itself. The end of a wave clears them all.
 */
#include "ui/indicators/EnemyIndicatorsController.h"

#include "coop/waves/WavesController.h"
#include "enemies/archers/EnemyArrowShootController.h"
#include "player/PlayerController.h"

#include <algorithm>

namespace Halvesk {

void EnemyIndicatorsController::Enabled() {
    WhileEnabled(EnemyArrowShootController::OnStartingShootAction, &EnemyIndicatorsController::Create);
    WhileEnabled(EnemyArrowShootController::OnEndingShootAction, &EnemyIndicatorsController::Remove);
    WhileEnabled(WavesController::OnWaveEnded, &EnemyIndicatorsController::RemoveAllIndicators);
}

void EnemyIndicatorsController::Create(Ref<PlayerController> aimedAt, Ref<SceneObject> archer) {
    // A second start from an archer already in the list adds no second arrow.
    if (!aimedAt || !aimedAt->IsMine() || IndicatorOf(archer) != indicators.end()) {
        return;
    }
    const Ref<EnemyIndicator> indicator = enemyIndicatorPrefab.Instantiate(*holder).Get<EnemyIndicator>();
    indicator->ShowIndicator(*archer, *player);
    indicators.push_back(indicator);
}

void EnemyIndicatorsController::Remove(Ref<PlayerController> aimedAt, Ref<SceneObject> archer) {
    const auto found = IndicatorOf(archer);
    // An end that names no player still counts; one that names another player leaves the arrow
    // alone.
    if (found != indicators.end() && (!aimedAt || aimedAt->IsMine())) {
        (*found)->Destroy();
        indicators.erase(found);
    }
}

void EnemyIndicatorsController::RemoveAllIndicators() {
    for (const Ref<EnemyIndicator>& indicator : indicators) {
        indicator->Destroy();
    }
    indicators.clear();
}

EnemyIndicatorsController::Indicators::iterator EnemyIndicatorsController::IndicatorOf(const SceneObject* archer) {
    // The indicator's own Target serves as the key, so no separate map has to be kept in step.
    return std::ranges::find(indicators, archer, [](const auto& indicator) { return indicator->Target.Get(); });
}

} // namespace Halvesk
