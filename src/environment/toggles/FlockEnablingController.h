#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class WavesController;

/// Sends the birds away for good once the waves grow crowded, on every client at the same wave.
class FlockEnablingController : public Component {
public:
    /// The last wave index, counted from 0, that still has birds.
    static constexpr int maxFlockWaveIndex = 18;

    // Set by the scene.
    Ref<WavesController> wavesController;
    Ref<SceneObject> flocks;

    void UpdateFlockEnabled(int waveIndex);

private:
    void Awake() override;
    void Destroyed() override;
};

} // namespace Halvesk
