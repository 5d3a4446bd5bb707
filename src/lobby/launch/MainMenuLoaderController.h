#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

struct Map;

/// Leads from the loading scene to the main menu: when the launch goes there, and when its room cannot be created.
class MainMenuLoaderController : public Component {
public:
    const Map* mainMenuMap = nullptr;
    /// In place of the main menu: where a tournament's host or its test bot begins.
    std::string sceneName;

private:
    void Enabled() override;
    void LoadMenu();
};

} // namespace Halvesk
