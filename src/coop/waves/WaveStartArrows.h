#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class BezierRoutePart;
class MovingDirectionArrowController;

/// Sends arrows along the roads at the start of every wave, on every client, to show the players where the enemy
/// will come from.
class WaveStartArrows : public Component {
public:
    struct Arrow {
        Ref<MovingDirectionArrowController> arrow;
        Ref<BezierRoutePart> firstPart;
    };

    // Set by the scene.
    std::vector<Arrow> arrows;
    /// Between one arrow's start and the next on the same road.
    float interval = 1.2f;
    int arrowsPerRoad = 3;

    void SendArrows();

private:
    void Enabled() override;
    void Disabled() override;

    std::vector<RoutineHandle> sending;
};

} // namespace Halvesk
