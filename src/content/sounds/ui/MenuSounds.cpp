#include "content/sounds/ui/MenuSounds.h"

#include "content/sounds/Synth.h"

namespace Halvesk {

const AudioClipRef& ButtonOverSound() {
    static const AudioClipRef clip =
        Synth::Clip("ButtonOver", 0.06f, [] { return Synth::Strike(Synth::Body::Wood, 0.06f, 1150); });
    return clip;
}

const AudioClipRef& ButtonPressSound() {
    static const AudioClipRef clip = Synth::Clip("ButtonPress", 0.25f, [] {
        return Synth::Strike(Synth::Body::Wood, 0.14f, 380).Add(Synth::Pluck(0.22f, Synth::Pitch("D5")), 0.02f, 0.35f);
    });
    return clip;
}

const AudioClips& ArcherAlertSounds() {
    static const AudioClips clips = Synth::Variations("ArcherAlert", 2, 0.7f, [](int take) {
        Synth::Sound creak = Synth::Crackle(0.45f, {{0, 40}, {0.45f, 160}}, take).BandPass(900, 5).Normalize(0.5f);
        creak.Add(Synth::Pluck(0.3f, Synth::Pitch("E5"), 0.9f, take), 0.05f);
        return creak.Add(Synth::Pluck(0.5f, Synth::Pitch("Bb5"), 0.9f, take), 0.18f);
    });
    return clips;
}

} // namespace Halvesk
