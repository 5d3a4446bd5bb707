#pragma once

#include "archery/ShootingRange.h"
#include "support/Friends.h"

namespace Halvesk {

/// This process is the master and watches. A friend in another process does the shooting.
class SharedRange : public ShootingRange {
public:
    /// The spell is put into the friend's top slot.
    void Meet(std::optional<AbilityType> spell = {});
    /// Returns once the friend has it too.
    SceneObject& PutUpSharedOrc(const Vector3& position, float health = 1000);
    void LetHerShoot(const Vector3& target, const std::string& slot = "", float thenWait = 1);

    static float HealthOf(const SceneObject& orc);
    void ExpectTheSameArrowsHereAndThere(std::size_t count);

    Friends party;
    Client* marian = nullptr;
};

} // namespace Halvesk
