#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class AudioSource;
class BowController;

/// Makes the bow creak while it is drawn, louder and higher the faster.
class BowSoundController : public Component {
public:
    // Set by the template.
    Ref<BowController> bowController;
    Ref<AudioSource> stringSound;
    AudioClipRef StretchSoundSlow;
    AudioClipRef StretchSoundSlower;

private:
    void Update() override;

    float previousTension = 0;
};

} // namespace Halvesk
