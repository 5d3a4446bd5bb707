#pragma once

#include "enemies/identity/EnemyPoolType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Halvesk {

/// Stands a still figure of the kind last picked on the range's panel beside it, so that the tester sees what the
/// road's spawners will send before it comes. The figure is a copy of the kind's template stripped down to what is
/// seen: it neither walks, nor is counted, nor takes arrows. Outside release builds only.
class PickedEnemyStatue : public Component {
public:
    // Set by the scene.
    /// The networked enemies, by the names of their kinds.
    std::vector<Template> enemyTemplates;
    /// How tall the drawn bounds of every figure stand, so that a giant fits where a wolf does.
    float figureHeight = 1.4f;

    Ref<SceneObject> Statue() const { return statue; }

private:
    void Start() override;
    void Destroyed() override;

    void Show(EnemyPoolType picked);

    Ref<SceneObject> statue;
};

} // namespace Halvesk
