#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class HealthStateController;

/// Keeps a number of orcs walking the roads of the match: it replaces those who fall or arrive, and mends the gate.
class EndlessHorde : public Component {
public:
    /// The horde grows for this long, so that it is spread over the roads.
    static constexpr float GatheringSeconds = 40;

    explicit EndlessHorde(int size) : size(size) {}

    /// The orcs who are alive and have moved in the last frame.
    int Walking() const { return walking; }
    /// Where one of them will be after that long, if it keeps its course.
    Vector3 RandomPlaceAfter(float seconds) const;
    Vector3 Center() const;

private:
    struct Orc {
        Ref<HealthStateController> health;
        Vector3 position{};
        Vector3 velocity{};
    };

    void LateUpdate() override;
    void CountWalkers();

    int size;
    float age = 0;
    int walking = 0;
    std::size_t sent = 0;
    std::vector<Orc> orcs;
};

} // namespace Halvesk
