#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class ArrowFlyController;
class EndlessHorde;

/// Keeps a number of the local player's arrows in the air, each aimed at an orc. They wound, kill and stick as any do.
class EndlessVolley : public Component {
public:
    EndlessVolley(int size, EndlessHorde& horde) : size(size), horde(horde) {}

    /// Those that are moving and can still hit something.
    int InFlight() const;

private:
    void Awake() override;
    void LateUpdate() override;

    int size;
    Ref<EndlessHorde> horde;
    std::vector<Ref<ArrowFlyController>> arrows;
};

} // namespace Halvesk
