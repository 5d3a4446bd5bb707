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

const AudioClips& HeraldGreetings() {
    static const AudioClips clips = Synth::Variations("HeraldGreeting", 2, 0.7f, [](int take) {
        const float pitch = 150 + 20 * static_cast<float>(take);
        return Synth::Voice(0.18f, pitch, {.seed = take})
            .Add(Synth::Voice(0.45f, {{0, pitch * 1.5f}, {0.45f, pitch * 1.1f}}, {.breath = 0.3f, .seed = take}),
                 0.22f);
    });
    return clips;
}

const AudioClips& HeraldGrumbles() {
    static const AudioClips clips = Synth::Variations("HeraldGrumble", 2, 1.4f, [](int take) {
        const Synth::Throat throat{.from = Synth::Vowel::O, .to = Synth::Vowel::U, .growl = 0.4f, .seed = take};
        return Synth::Voice(1.4f, {{0, 150}, {1.4f, 90}}, throat).Flutter(7, 0.8f, take);
    });
    return clips;
}

} // namespace Halvesk
