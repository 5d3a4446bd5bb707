#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// What the player owns, as the present's share of it counts it. Nothing is counted yet.
class PlayerWealthCalculator : public Component {
public:
    float GetPlayerWealth() const { return 0; }
};

} // namespace Halvesk
