#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class ArrowHandController;
class BowController;
class HandsController;

/// In rooms that lock fast shooting, withholds the next arrow for a moment after each shot. Its object must stay
/// active, or the arrow would never come back.
class FastShootingBlocker : public NetworkedComponent {
public:
    // Set by the template.
    Ref<BowController> bowController;
    Ref<ArrowHandController> arrowHandController;
    Ref<HandsController> handsController;

private:
    void Enabled() override;

    Routine WithholdArrow();
};

} // namespace Halvesk
