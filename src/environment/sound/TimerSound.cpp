/*
 * Plays a clip through a source added for that one call, which removes itself after the given
 * seconds.
 */
#include "environment/sound/TimerSound.h"

#include "environment/sound/TemporarySource.h"

namespace Halvesk {

void TimerSound::PlayFor(const AudioClipRef& clip, float seconds) {
    AudioSource& source = AddTemporarySource(Object(), clip, VolumeSound, seconds);
    source.spatialBlend = 0;
    source.Play();
}

} // namespace Halvesk
