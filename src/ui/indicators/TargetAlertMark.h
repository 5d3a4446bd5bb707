#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// A glint that stands on the bow of an archer who aims at the local player, as large in the view from across the map
/// as from nearby, so that the archer is seen to aim wherever it stands.
class TargetAlertMark : public Component {
public:
    /// Below this distance from the eye the mark keeps its own size, and beyond it grows with the distance.
    static constexpr float FullSizeDistance = 20;

    Ref<SceneObject> bow;

private:
    void LateUpdate() override;
};

} // namespace Halvesk
