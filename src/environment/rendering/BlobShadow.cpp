#include "environment/rendering/BlobShadow.h"

#include "archery/hits/HealthStateController.h"
#include "coop/waves/WavesController.h"
#include "foundation/layers/LayerType.h"
#include "platform/scene/SceneObject.h"

namespace Halvesk {

void ShadowAdjuster::Awake() {
    healthStateController->OnHealthPointsChanged.Add(this, [this](float health) { OnHealthPointsChanged(health); });
}

void ShadowAdjuster::FixedUpdate() {
    if (!shouldAdjust) {
        return;
    }
    SceneObject& self = Object();
    // The ground alone: not the enemy's own limbs, nor arrows or bodies lying below.
    hit = Physics::Raycast(self.Position(), Axis::Down, raycastRange, LayerMask::Of(LayerType::terrain),
                           Triggers::Ignore);
    if (hit) {
        self.SetRotation(FromToRotation(self.Rotation() * Axis::Up, hit->normal) * self.Rotation());
        if (disc) {
            disc->SetPosition(hit->point + hit->normal * lift);
        }
    }
}

void ShadowDisabler::Awake() {
    healthStateController->OnHealthPointsChanged.Add(this, [this](float health) { ToggleShadow(health); });
}

void ShadowDisabler::Enabled() {
    shadow->SetActive(false);
    ToggleShadow(healthStateController->CurrentHealthPoints());
}

void ShadowDisabler::ToggleShadow(float health) {
    pending.Stop();
    if (shadow->IsActiveSelf()) {
        if (health <= 0) {
            pending = CallAfter(disableShadowDelay, [this] { shadow->SetActive(false); });
        }
        return;
    }
    // A match without a wave loop counts as its first wave.
    const Ref<WavesController> waves = WavesController::Instance();
    const int wave = waves ? waves->ActiveWaveIndex() : 0;
    if (health > 0 && wave < WaveToDisableOrcsShadows) {
        shadow->SetActive(true);
        // It lies on the ground from the first step, rather than from the first change of health.
        if (const Ref<ShadowAdjuster> adjuster = shadow->Get<ShadowAdjuster>()) {
            adjuster->ToggleShouldAdjust(true);
        }
    }
}

} // namespace Halvesk
