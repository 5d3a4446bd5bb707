#pragma once

#include "backends/desktop_rig/Senses.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Halvesk {

class BowController;
class OffsetSetter;
class SceneObject;

/// Tells the simulated arms what the local player holds and looks at. It only reads the game.
class GameSenses : public Senses {
public:
    HandsFeel Feel() override;
    float DistanceAhead(const Pose& eye) override;
    std::optional<Vector3> ItemAhead(const Pose& eye) override;
    std::optional<Handles> HandlesAhead(const Pose& eye) override;
    Situation Notice() override;

    /// Empty while the player holds none.
    Ref<BowController> HeldBow();

private:
    Ref<OffsetSetter> AimOfHeldBow();

    Ref<SceneObject> knownPlayer;
    /// One for each of that player's bows.
    std::vector<Ref<OffsetSetter>> aims;
};

} // namespace Halvesk
