#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class SettingsMenu;
class Text;

/// Opens a new private server and shows its code.
class LocalServerCreator : public Component {
public:
    Ref<Text> codeLabel;
    Ref<SettingsMenu> settingsMenu;

    void CreateLocalServer();
};

} // namespace Halvesk
