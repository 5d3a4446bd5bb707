#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Text;

/// Writes the wave and the points into a single player's pause window when it opens.
class PausedMatchSummary : public Component {
public:
    Ref<Text> wavesText;
    Ref<Text> pointsText;

private:
    void Enabled() override;
};

} // namespace Halvesk
