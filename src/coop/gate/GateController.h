#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

namespace Halvesk {

class AudioSource;
class GateTrigger;
class IGateExplosionController;
class Slider;
class Text;

/// The town gate. It lets a limited number of enemies through, and the match is lost with the last of them.
class GateController : public NetworkedComponent, public SceneService<GateController> {
public:
    /// Raised once, on every client.
    static inline Event<> OnGateDestruction;
    /// With the allowance that is left, as a whole percentage.
    static inline Event<float> onEnemiesEnter;
    /// On every client, whenever enemies have got through.
    static inline Event<> OnGateBlow;

    // Set by the scene.
    Ref<IGateExplosionController> gateExplosionController;
    /// Heard across the map at each blow.
    Ref<AudioSource> blowSound;
    Ref<Slider> healthSlider;
    Ref<Text> healthText;
    std::vector<Ref<GateTrigger>> gateTriggers;

    /// The allowance must be above 0.
    explicit GateController(int allowance = 20) : maxEnemiesThatCanEnter(allowance), enemiesThatCanEnter(allowance) {}

    int MaxEnemiesThatCanEnter() const { return maxEnemiesThatCanEnter; }
    int EnemiesThatCanEnter() const { return enemiesThatCanEnter; }
    void SetEnemiesThatCanEnter(int allowance);

private:
    void Awake() override;
    void Exchange(Stream& stream) override;

    void DamageGate(int damage) { SetEnemiesThatCanEnter(enemiesThatCanEnter - damage); }

    int maxEnemiesThatCanEnter;
    int enemiesThatCanEnter;
    bool gateAlreadyDestroyed = false;
};

} // namespace Halvesk
