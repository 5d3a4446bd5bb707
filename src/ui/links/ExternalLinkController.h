#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

/// A button's link to the world outside the game.
class ExternalLinkController : public Component {
public:
    // Set by the scene.
    std::string link;
    std::string appLink;

    void OpenLink();
    /// Opens the app's address, and the web link too unless the app has taken the player away within a second.
    void TryToOpenApp();

private:
    void Enabled() override;

    Routine OpenAppOrLink();

    RoutineHandle attempt;
    bool isPaused = false;
};

} // namespace Halvesk
