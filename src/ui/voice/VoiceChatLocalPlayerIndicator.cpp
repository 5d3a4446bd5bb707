/*
 * Colours the microphone and records that this has happened, for callers of IsColorSet.
 */
#include "ui/voice/VoiceChatLocalPlayerIndicator.h"

#include "platform/widgets/Image.h"

namespace Halvesk {

void VoiceChatLocalPlayerIndicator::SetColor(const Color& playerColor) {
    microphoneImage->color = playerColor;
    isColorSet = true;
}

} // namespace Halvesk
