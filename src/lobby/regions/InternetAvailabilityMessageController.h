#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class RegionListWindowController;
class RegionWindowEnabler;
class Text;

/// While the connecting window is open, gives up and says so as soon as the device has no network.
class InternetAvailabilityMessageController : public Component {
public:
    // Set by the scene. Exactly one of the two texts is enabled.
    Ref<Text> defaultText;
    Ref<Text> noInternetText;
    Ref<RegionListWindowController> regionListWindowController;
    Ref<RegionWindowEnabler> regionWindowEnabler;
    Ref<SceneObject> noConnectionCanvas;

    void StartCheckingForInternetConnection();
    void StopCheckingForInternetConnection() { StopAllRoutines(); }

private:
    void Enabled() override { StartCheckingForInternetConnection(); }
    void Disabled() override { StopCheckingForInternetConnection(); }

    Routine WatchReachability();
    void ShowNoInternet(bool isShown);
};

} // namespace Halvesk
