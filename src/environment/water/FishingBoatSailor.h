#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class BezierFollower;
class BezierRoutePart;

/// Sails a boat round and round a chain of route parts at a steady speed. The master chooses the chain; everyone sails
/// on between the master's reports of where the boat is.
class FishingBoatSailor : public Component {
public:
    // Set by the scene.
    Ref<BezierFollower> follower;
    std::vector<Ref<BezierRoutePart>> round;
    /// Metres a second.
    float speed = 4;

private:
    void Start() override;
    void FixedUpdate() override;
    /// Back to the start of the first part, on every client alike.
    void SailRoundAgain();
};

} // namespace Halvesk
