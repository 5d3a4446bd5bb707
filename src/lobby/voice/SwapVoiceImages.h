#pragma once

#include "platform/widgets/Image.h"

#include <array>

namespace Halvesk {

/// The microphone beside a voice-chat toggle.
class SwapVoiceImages : public Component {
public:
    Ref<Image> mic;
    /// For on, then for off.
    std::array<Sprite, 2> imagesMic;

    void SwapImages(bool on) { mic->sprite = imagesMic[on ? 0 : 1]; }
};

} // namespace Halvesk
