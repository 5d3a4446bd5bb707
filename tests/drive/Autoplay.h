#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"

namespace Halvesk {

class EnemyInfo;
class Puppet;

/// Keeps shooting at the enemy nearest the gate that the player can see.
class Autoplay {
public:
    /// Call it before each frame.
    void Steer(Puppet& puppet);

private:
    static Ref<EnemyInfo> ChooseVictim(const Vector3& eye);

    Ref<EnemyInfo> victim;
    Vector3 lastPosition{};
    Vector3 velocity{};
    int framesTracked = 0;
    bool hasShotAtVictim = false;
};

} // namespace Halvesk
