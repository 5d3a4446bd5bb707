#pragma once

#include "platform/animation/AnimatorGraph.h"

namespace Halvesk {

/// A boat rocks as it sails, settles at the quay and sinks by the stern; the triggers are BoatAnimatorController's.
AnimatorGraphRef BoatGraph();
/// The bridge is raised until "OpenBridge" lowers it onto the quay, and "CloseBridge" raises it again. `side` is +1
/// for a bridge on the right, -1 on the left.
AnimatorGraphRef BridgeGraph(float side);

} // namespace Halvesk
