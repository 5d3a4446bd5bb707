#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class Text;

/// A message with an OK button.
class InfoWindowController : public Component {
public:
    Ref<Text> infoWindowText;
    Ref<SceneObject> okButton;

    void ShowInfoWindow(const std::string& info);
};

} // namespace Halvesk
