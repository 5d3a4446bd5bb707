#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

struct Map;

/// Leads from the loading scene to the main menu: when the launch goes there, and when its room cannot be created.
class MainMenuLoaderController : public Component {
public:
    const Map* mainMenuMap = nullptr;

private:
    void Enabled() override;
    void LoadMenu();
};

} // namespace Halvesk
