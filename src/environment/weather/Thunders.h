#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class AudioSource;

/// Flashes and rumbles now and then in a rainy room, on each client by itself. In a dry one it switches its object off.
class Thunders : public Component {
public:
    /// The seconds from the start of one thunder to the next.
    float minTimeOffset = 15;
    float maxTimeOffset = 40;
    Ref<AudioSource> thunderSoundSource;
    AudioClips thunderClips;
    Ref<SceneObject> lightingBoltParticle;

private:
    void Enabled() override;
    void Update() override;
    void DrawBreak();
    Routine Thunder();

    float timer = 0;
    float thunderBreakDuration = 0;
};

/// Brightens the sky for as long as its object is active.
class SkyboxExposureSwitch : public Component {
public:
    float normalIntensity = 1;
    float thunderIntensity = 1.5f;

private:
    void Enabled() override;
    void Disabled() override;
};

} // namespace Halvesk
