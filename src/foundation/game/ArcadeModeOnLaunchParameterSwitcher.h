#pragma once

#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

#include <string>

namespace Halvesk {

/// Makes the run an arcade run when the command line says so.
class ArcadeModeOnLaunchParameterSwitcher : public Component {
public:
    std::string arcadeCommandParameter = "-arcade";

    /// Whether one of these components has found its switch in this run.
    static bool WasSwitchFound() { return wasSwitchFound; }

private:
    void Awake() override;

    static inline bool wasSwitchFound = false;
    static inline const auto kept = GameState::Initial(wasSwitchFound);
};

} // namespace Halvesk
