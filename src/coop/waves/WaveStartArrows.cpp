/*
 * Restarts the arrows at the start of the game and of each next wave, through delayed calls whose
 * handles stay in sending, so that Disabled can stop those still waiting.
 */
#include "coop/waves/WaveStartArrows.h"

#include "coop/match/WaveMatchController.h"
#include "coop/waves/WavesController.h"
#include "enemies/curves/BezierArrowFollower.h"
#include "enemies/curves/MovingDirectionArrowController.h"

namespace Halvesk {

void WaveStartArrows::Enabled() {
    WhileEnabled(WaveMatchController::OnGameStarted, &WaveStartArrows::SendArrows);
    WhileEnabled(WavesController::OnNextWaveStarted, &WaveStartArrows::SendArrows);
}

void WaveStartArrows::Disabled() {
    for (RoutineHandle& handle : sending) {
        handle.Stop();
    }
    sending.clear();
}

void WaveStartArrows::SendArrows() {
    std::erase_if(sending, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // The arrows of a road take turns: each starts again as the one before it is a little way on.
    for (std::size_t index = 0; index < arrows.size(); ++index) {
        const Arrow& each = arrows[index];
        if (!each.arrow || !each.firstPart) {
            continue;
        }
        // With 3 arrows a road and 1.2 seconds, indexes 0 to 5 wait 0, 1.2, 2.4, 0, 1.2 and 2.4.
        // Arrows of one road must therefore stand together in the list, and arrowsPerRoad must not
        // be 0.
        const float delay = interval * static_cast<float>(index % static_cast<std::size_t>(arrowsPerRoad));
        // The capture copies the Arrow, so a later change to the list cannot leave the call with a
        // dangling reference.
        sending.push_back(CallAfter(delay, [each] {
            if (each.arrow && each.arrow->routeFollower) {
                each.arrow->routeFollower->Restart(each.firstPart);
                each.arrow->Appear(true);
            }
        }));
    }
}

} // namespace Halvesk
