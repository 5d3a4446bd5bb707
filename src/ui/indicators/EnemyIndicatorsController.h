#pragma once

#include "platform/scene/Template.h"
#include "ui/indicators/EnemyIndicator.h"

#include <vector>

namespace Halvesk {

class PlayerController;

/// Keeps one indicator for each archer that is aiming at the local player.
class EnemyIndicatorsController : public Component {
public:
    // Set by the template.
    Template enemyIndicatorPrefab;
    Ref<SceneObject> holder;
    /// The local player's head.
    Ref<SceneObject> player;

private:
    using Indicators = std::vector<Ref<EnemyIndicator>>;

    void Enabled() override;

    void Create(Ref<PlayerController> aimedAt, Ref<SceneObject> archer);
    void Remove(Ref<PlayerController> aimedAt, Ref<SceneObject> archer);
    void RemoveAllIndicators();
    Indicators::iterator IndicatorOf(const SceneObject* archer);

    Indicators indicators;
};

} // namespace Halvesk
