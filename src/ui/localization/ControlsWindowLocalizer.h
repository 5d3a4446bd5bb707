#pragma once

#include "ui/localization/Localizer.h"

namespace Halvesk {

/// The captions of the controls window, whose button and whose hint on teleporting depend on more than a table.
class ControlsWindowLocalizer : public Localizer {
public:
    // Set by the scene.
    /// Among the first-start windows the button leads on; elsewhere it leads back.
    bool isFirstTimeWindow = false;
    Ref<Text> ShootAtToTeleport;
    /// The same hint, laid out for Korean.
    Ref<Text> KoreanShootAtToTeleport;
    Ref<Text> Button;

    void Localize() override;

private:
    void Awake() override { Localize(); }
};

} // namespace Halvesk
