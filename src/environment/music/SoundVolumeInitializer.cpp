/*
 * Picks one of two mixer levels by platform and applies it at start; a static flag shared by all
 * instances makes later starts do nothing.
 */
#include "environment/music/SoundVolumeInitializer.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/audio/AudioMixer.h"

namespace Halvesk {

void SoundVolumeInitializer::Start() {
    if (!isInitialize) {
        const bool isPico = GameInfoCore::CurrentPlatform == TargetPlatform::PicoVR;
        AudioMixer::SetLevel("MasterVolume", isPico ? picoVolume : defaultVolume);
        isInitialize = true;
    }
}

} // namespace Halvesk
