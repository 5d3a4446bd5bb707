#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

struct ProjectSettings;

/// Copies the build's settings into GameInfoCore and GameInfo, at launch and on every entry into the main menu.
class InitGameInfo : public Component {
public:
    const ProjectSettings* _projectSettingsSetter = nullptr;

    void Initialize();
};

} // namespace Halvesk
