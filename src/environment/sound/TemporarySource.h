#pragma once

#include "platform/audio/AudioSource.h"

namespace Halvesk {

/// Gives the object a source for one sound, which removes itself after `lifetime` seconds. It is not playing yet.
inline AudioSource& AddTemporarySource(SceneObject& object, AudioClipRef clip, float volume, float lifetime) {
    auto& source = object.Add<AudioSource>(std::move(clip), volume);
    source.CallAfter(lifetime, [&source] { source.Destroy(); });
    return source;
}

} // namespace Halvesk
