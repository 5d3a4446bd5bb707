/*
 * Synthesises the short cues of the menu, the archers' alert, the herald's voice and the portal's
 * life from opening to closing. Each accessor keeps its clip or set of takes in a function-local
 * static, so the first call sets it up and later calls return the same object. The recipes layer
 * simple sounds by start time and level, and those layers have to end within the length given to
 * the clip.
 */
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
        // The pluck comes 0.02 s after the knock and at 0.35 of its level, so the wood leads and
        // the note only colours it.
        return Synth::Strike(Synth::Body::Wood, 0.14f, 380).Add(Synth::Pluck(0.22f, Synth::Pitch("D5")), 0.02f, 0.35f);
    });
    return clip;
}

const AudioClips& ArcherAlertSounds() {
    static const AudioClips clips = Synth::Variations("ArcherAlert", 2, 0.7f, [](int take) {
        Synth::Sound creak = Synth::Crackle(0.45f, {{0, 40}, {0.45f, 160}}, take).BandPass(900, 5).Normalize(0.5f);
        creak.Add(Synth::Pluck(0.3f, Synth::Pitch("E5"), 0.9f, take), 0.05f);
        // The second note starts at 0.18 s and lasts 0.5 s, so it ends at 0.68 s, just inside the
        // 0.7 s clip.
        return creak.Add(Synth::Pluck(0.5f, Synth::Pitch("Bb5"), 0.9f, take), 0.18f);
    });
    return clips;
}

const AudioClips& HeraldGreetings() {
    static const AudioClips clips = Synth::Variations("HeraldGreeting", 2, 0.7f, [](int take) {
        const float pitch = 150 + 20 * static_cast<float>(take);
        // Two syllables with a gap of 0.04 s between them. With a base pitch of 170, the second
        // starts at 255 and falls to 187, ending at 0.67 s of 0.7.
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

const AudioClipRef& PortalOpenSound() {
    static const AudioClipRef clip = Synth::Clip("PortalOpen", 1.3f, [] {
        Synth::Sound rise = Synth::Tone(Synth::Wave::Triangle, 1.3f, {{0, 220}, {1.3f, 660}}, 0.3f).Fade(0.3f, 0.5f);
        rise.Add(Synth::Noise(1.3f).BandPass({{0, 600}, {1.3f, 2400}}, 4).Fade(0.4f, 0.4f), 0, 0.4f);
        return rise.Reverb(0.8f, 0.35f).Normalize(0.6f);
    });
    return clip;
}

const AudioClipRef& PortalCloseSound() {
    static const AudioClipRef clip = Synth::Clip("PortalClose", 1.0f, [] {
        Synth::Sound fall = Synth::Tone(Synth::Wave::Triangle, 1.0f, {{0, 520}, {1.0f, 160}}, 0.3f).Fade(0.05f, 0.6f);
        fall.Add(Synth::Noise(1.0f).BandPass({{0, 2000}, {1.0f, 400}}, 4).Fade(0.05f, 0.6f), 0, 0.4f);
        return fall.Reverb(0.6f, 0.3f).Normalize(0.55f);
    });
    return clip;
}

const AudioClipRef& PortalIdleSound() {
    static const AudioClipRef clip = Synth::Clip("PortalIdle", 4.0f, [] {
        // Over four seconds a pitch of 110 makes 440 whole cycles, 165.5 makes 662 and the tremolo
        // of 0.5 makes two, which suits a loop of that length.
        Synth::Sound hum = Synth::Tone(Synth::Wave::Sine, 4.0f, 110, 0.2f);
        hum.Add(Synth::Tone(Synth::Wave::Sine, 4.0f, 165.5f), 0, 0.5f);
        // The level of 0.3 keeps the steady hum beneath the opening and closing cues, which are
        // normalised to 0.6 and 0.55.
        return hum.Tremolo(0.5f, 0.4f).Wrap(0.5f).Normalize(0.3f);
    });
    return clip;
}

const AudioClipRef& PortalShotSound() {
    static const AudioClipRef clip = Synth::Clip("PortalShot", 0.9f, [] {
        return Synth::Strike(Synth::Body::Glass, 0.9f, Synth::Pitch("E6"))
            .Add(Synth::Strike(Synth::Body::Bell, 0.8f, Synth::Pitch("B5")), 0.04f, 0.6f)
            .Normalize(0.7f);
    });
    return clip;
}

const AudioClipRef& PresentBurstSound() {
    static const AudioClipRef clip = Synth::Clip("PresentBurst", 1.6f, [] {
        Synth::Sound burst = Synth::Noise(0.25f, 7).LowPass({{0, 1800}, {0.25f, 300}}).Decay(0.12f).Normalize(0.8f);
        const char* chimes[] = {"C6", "E6", "G6", "C7", "E7"};
        // The five chimes start at 0.05, 0.14, 0.23, 0.32 and 0.41 s. The last one ends at 1.31 s,
        // which leaves the reverb room within 1.6 s.
        float at = 0.05f;
        for (const char* note : chimes) {
            burst.Add(Synth::Strike(Synth::Body::Bell, 0.9f, Synth::Pitch(note)), at, 0.35f);
            at += 0.09f;
        }
        return burst.Reverb(0.7f, 0.3f).Normalize(0.7f);
    });
    return clip;
}

} // namespace Halvesk
