#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Turns the shop's display to and fro, so that an item is seen from the front and from both sides.
class DisplayTurntable : public Component {
    void Update() override {
        constexpr float widestTurn = 45;
        constexpr float secondsPerSwing = 8;
        Object().SetLocalEulerAngles({0, widestTurn * std::sin(Time::Now() * 2 * Pi / secondsPerSwing), 0});
    }
};

} // namespace Halvesk
