#pragma once

#include "platform/scene/Component.h"
#include "ui/buttons/IVrButtonVisuals.h"

namespace Halvesk {

class AudioSource;

/// Makes the collider on its object something that a laser pointer highlights and presses.
class VrButton : public Component {
public:
    /// What the button does.
    Event<> FireButtonEvent;

    // Set by the template. The sounds and the visuals may be absent.
    Ref<AudioSource> OverSound;
    Ref<AudioSource> ActionSound;
    Ref<IVrButtonVisuals> vrButtonVisuals;
    bool interactionEnabled = true;
    /// The event is raised in every frame while the button is held, instead of once at the press.
    bool hasLongClick = false;

    bool IsOverButton() const { return isOverButton; }

    virtual void FireButton();
    /// A pointer's ray has entered the button.
    virtual void ActivateButton();
    /// It has left again.
    virtual void DeactivateButton();
    virtual void ButtonUp() { hasClickedButton = false; }

protected:
    void PlayActionSound();

private:
    void Update() override;

    void PlayOverSound();

    bool isOverButton = false;
    bool hasClickedButton = false;
};

} // namespace Halvesk
