#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class HealthStateController;

/// Keeps a number of orcs walking the roads of the match, and of flyers in the air where the map has air routes: it
/// replaces those who fall or arrive, and mends the gate.
class EndlessHorde : public Component {
public:
    /// The horde grows for this long, so that it is spread over the roads.
    static constexpr float GatheringSeconds = 40;

    explicit EndlessHorde(int size, int flyers = 0) : size(size), flyers(flyers) {}

    /// The orcs who are alive and have moved in the last frame.
    int Walking() const { return walking; }
    /// The flyers who are alive and in the air.
    int Flying() const { return flying; }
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
    void KeepFlyersUp();

    int size;
    int flyers;
    int flying = 0;
    std::vector<Ref<HealthStateController>> flock;
    float age = 0;
    int walking = 0;
    std::size_t sent = 0;
    std::vector<Orc> orcs;
};

} // namespace Halvesk
