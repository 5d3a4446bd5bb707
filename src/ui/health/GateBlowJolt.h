#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Makes a display of the town's health start at each blow to the gate: it swells and shakes, and settles within a
/// second, so that a blow reads from wherever the display is seen.
class GateBlowJolt : public Component {
public:
    /// The greatest swelling, as a share of the display's size.
    float swell = 0.18f;
    /// As a share of the display's size.
    float shake = 0.03f;
    float seconds = 0.7f;

    /// Between 0 and 1: how far into the last jolt, or 0 when it has settled.
    float Strength() const { return remaining / seconds; }

private:
    void Start() override;
    void Enabled() override;
    void Update() override;

    void Jolt();

    Vector3 restPosition;
    Vector3 restScale;
    float remaining = 0;
    bool isPlaced = false;
};

} // namespace Halvesk
