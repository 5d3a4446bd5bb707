#pragma once

#include "platform/math/Random.h"
#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class ParticleSystem;
class PlayerControllerCore;

/// A player's kills since his last death. Every few in a row the flames on his bow burn harder, on every client.
class KillingSpreeController : public NetworkedComponent {
public:
    /// With the player and his kills in a row; on the owner's client only.
    static inline Event<Ref<PlayerControllerCore>, int> KillingSpreeTierReached;
    static inline Event<Ref<PlayerControllerCore>, int> KillingSpreeEnded;

    // Set by the template.
    int killsPerTier = 5;
    float emissionRateIncreaseFactor = 50;
    Ref<PlayerControllerCore> vivePlayerPhotonObserver;
    std::vector<Ref<ParticleSystem>> effects;
    /// The width of the band from which a tier's rate is drawn.
    float deltaEffectValue = 12;

    bool IsOnKillStreak() const { return isOnKillStreak; }
    int OwnKillStreakTier() const { return ownKillStreakTier; }
    int KillsInRow() const { return killsInRow; }

    void IncreaseKillStreak();
    void EndKillStreak();

    static void DeclareCalls(RemoteCalls<KillingSpreeController>& calls);

private:
    void Start() override;
    void Enabled() override;
    void Exchange(Stream& stream) override;

    void TierEffect(int tier);
    void RPCKillStreakEnded(Sender sender, int killCount);
    void RPCCheckIfPlayerHasKillStreak();
    Routine SwitchOffParent();

    int killsInRow = 0;
    Ref<SceneObject> effectsParent;
    bool isOnKillStreak = false;
    std::vector<float> startingEmissionValues;
    int ownKillStreakTier = 0;
    RoutineHandle switchingOff;
    /// The flames' own, so that their flicker leaves the rules' numbers alone.
    RandomSource flicker{0x5EED};
};

} // namespace Halvesk
