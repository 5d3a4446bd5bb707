#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class AudioSource;
class Drawable;
class GoldGiftController;
class MenuHand;

/// The one-time present of the main menu. A menu hand within its reach opens, and the scene's opening interaction
/// calls PickupGift.
class PresentGiftController : public Component {
public:
    /// The present has been opened; raised before it pays.
    static inline Event<> OnGiftPicked;

    // Set by the scene. The trigger that the menu hands meet is on this object.
    std::vector<Ref<SceneObject>> particleSystemsEnabledOnOpening;
    std::vector<Ref<SceneObject>> particleSystemsDisabledOnOpening;
    std::vector<Ref<Drawable>> presentRenderers;
    Ref<GoldGiftController> goldGiftController;
    Ref<AudioSource> explosionSound;

    /// The menu hands within reach, each once.
    std::vector<Ref<MenuHand>> menuHandsHolding;

    /// Opens the present once. It pays only if its opening was stored, so that it can never pay twice.
    void PickupGift();
    bool IsOpened() const { return isOpened; }

    void TriggerStayed(Collider& other) override;
    void TriggerExited(Collider& other) override;

private:
    void Disabled() override;

    bool isOpened = false;
};

} // namespace Halvesk
