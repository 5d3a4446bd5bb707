#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

class PayloadGameTimeController;
class PayloadProgressDisplayController;
class PayloadStageController;

/// The escort's board on `place`: the stage reached, in words and on a bar, and the match time. About 900 by 330
/// canvas units.
PayloadProgressDisplayController& AddPayloadProgressBoard(SceneObject& place, PayloadGameTimeController& clock,
                                                          PayloadStageController& stages);

} // namespace Halvesk
