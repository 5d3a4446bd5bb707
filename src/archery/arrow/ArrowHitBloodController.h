#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class ArrowEnemyHitController;
class ProjectileElementsHolder;

/// Splashes blood where an arrow strikes living flesh, if the player has left blood on.
class ArrowHitBloodController : public Component {
public:
    // Set by the template.
    Ref<ProjectileElementsHolder> projectileElementsHolder;
    Ref<ArrowEnemyHitController> arrowEnemyHitController;
    Template bloodSplash;

    void ShowBloodEffect();

private:
    void Enabled() override;
};

} // namespace Halvesk
