#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class Image;

/// The microphone that shows while the local player speaks.
class VoiceChatLocalPlayerIndicator : public Component {
public:
    Ref<Image> microphoneImage;

    bool IsColorSet() const { return isColorSet; }
    void SetColor(const Color& playerColor);
    void UpdateToIsSpeaking(bool isSpeaking) { Object().SetActive(isSpeaking); }

private:
    bool isColorSet = false;
};

} // namespace Halvesk
