#pragma once

#include "archery/hits/HitInfo.h"
#include "support/GameTest.h"

namespace Halvesk {

class ArrowFlyController;
class BowController;
class PlayerController;

/// A match in which orcs are put up to be shot at and every hit is written down.
class ShootingRange : public GameTest {
public:
    /// Open, level road in front of the first platform.
    static constexpr Vector3 Spot{1, 0, 40};
    static constexpr Vector3 Belly{0, 1.7f, 0};

    struct Hit {
        Ref<SceneObject> enemy;
        SimpleHitInfo record;
    };

    ShootingRange();

    /// From launch, offline.
    void EnterRange();
    /// Starts the first wave and holds back its orcs, which would walk into the line of fire.
    void StartQuietWave();
    /// Without starting the waves.
    void TakeBow();
    /// An orc that stands still and faces the archer.
    static SceneObject& PutUpOrc(const Vector3& position, float health = 1000);
    static PlayerController& Archer();
    static BowController& Bow();
    /// Gives the archer that spell in the top slot, ready to be cast.
    static void Slot(AbilityType spell);

    /// Runs until the last arrow has stopped.
    ArrowFlyController& AwaitImpact();
    /// The damage of each hit so far on that enemy by that spell, or by plain arrows.
    std::vector<float> Damages(const SceneObject& enemy, AbilityType spell = AbilityType::None) const;

    std::vector<Hit> hits;
    std::vector<Ref<SceneObject>> arrows;
    Vector3 launchVelocity{};

private:
    Referable listener;
};

} // namespace Halvesk
