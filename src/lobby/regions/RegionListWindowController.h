#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "ui/menu/MainMenuWindowController.h"

#include <array>

namespace Halvesk {

class RegionWindowEnabler;

/// The choice of a region. With a default region in the settings it passes straight on to the connecting window.
class RegionListWindowController : public MainMenuWindowController {
public:
    /// The regions of the buttons, which count from 1.
    static constexpr std::array Regions{CloudRegionCode::us, CloudRegionCode::eu, CloudRegionCode::asia};

    // Set by the scene. Exactly one of the two panels is shown.
    Ref<RegionWindowEnabler> regionWindowEnabler;
    Ref<SceneObject> message;
    Ref<SceneObject> regionList;

    void OnConnect(int buttonNumber);
    void OnBack() { SwitchTo(WindowType::Menu); }
    void Show() { ShowRegions(true); }
    void Hide() { ShowRegions(false); }

private:
    void Awake() override { Hide(); }
    void Enabled() override;

    void ShowRegions(bool areShown);

    CloudRegionCode cloudRegionCode = CloudRegionCode::eu;
};

} // namespace Halvesk
