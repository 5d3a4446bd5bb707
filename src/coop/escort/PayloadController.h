#pragma once

#include "platform/scene/SceneService.h"

namespace Halvesk {

class CartSpawnController;
class PayloadStageController;
class Timer;

/// Drives an escort match: starts it, and ends it when the last gate opens or the cart is destroyed.
class PayloadController : public Component, public SceneService<PayloadController> {
public:
    // Set by the scene.
    Ref<Halvesk::PayloadStageController> payloadStageController;
    /// Counts the match's length.
    Ref<Timer> gameDurationTimer;
    Ref<CartSpawnController> cartSpawnController;

    /// From the start buttons.
    void StartPayloadMatch();

private:
    void Awake() override;
    void Start() override;
    void Destroyed() override;

    void FinishGameOnMaster();
};

} // namespace Halvesk
