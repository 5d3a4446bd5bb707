#pragma once

#include "coop/escort/dwarfs/DwarfFormationState.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class DwarfsFormationController;

/// Lets a dwarf's model drift a little sideways while the troop marches, and brings it back to its exact place in the
/// shield line.
class DwarfOffsetSetter : public Component {
public:
    static constexpr float offsetMin = -0.8f;
    static constexpr float offsetMax = 0.8f;

    // Set by the template.
    Ref<SceneObject> offsetTransform; ///< Carries the model.
    Ref<DwarfsFormationController> dwarfsFormationController;

    Vector3 defaultPosition{};

    void SetNewOffset();
    void ResetTimer(DwarfFormationState lastState);

    Vector3 Offset() const { return offset; }

private:
    void Awake() override { SetNewOffset(); }
    void Enabled() override;
    void Update() override;

    bool reachedPosition = false;
    Vector3 offset{};
    float timer = 0;
    DwarfFormationState lastState = DwarfFormationState::Defensive;
};

} // namespace Halvesk
