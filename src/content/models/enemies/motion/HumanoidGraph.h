#pragma once

#include "content/models/enemies/motion/Gait.h"
#include "platform/animation/AnimatorGraph.h"

namespace Halvesk {

/// Whether a humanoid runs or marches when it goes at its normal speed.
enum class Tread { Run, March };

inline const Gait& GaitOf(Tread tread) {
    return tread == Tread::Run ? RunningGait : MarchingGait;
}

/// Everything that a humanoid can play, steered by HumanoidParameters. Each kind is built once.
AnimatorGraphRef HumanoidGraph(Tread tread, bool carriesShield);

} // namespace Halvesk
