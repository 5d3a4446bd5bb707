/*
 * Synthesises the short signals of a death match from struck bodies, sliding tones and noise. Each
 * function builds its clip on the first call, keeps it in a static and hands out the same one from
 * then on, so a change of pitch belongs to the playing and not to the clip.
 */
#include "content/sounds/player/DeathMatchSounds.h"

#include "content/sounds/Synth.h"

namespace Halvesk {

AudioClipRef DeathMatchSounds::KillChime() {
    static const AudioClipRef clip = Synth::Clip("KillChime", 0.9f, [] {
        using namespace Synth;
        Sound chime = Strike(Body::Bell, 0.8f, 880).Normalize();
        // 1320 Hz is a fifth above 880. Both strikes are normalized first, so the 0.5 alone sets
        // their balance.
        chime.Add(Strike(Body::Bell, 0.6f, 1320).Normalize(), 0.06f, 0.5f);
        return chime.Reverb(0.5f);
    });
    return clip;
}

AudioClipRef DeathMatchSounds::BeingKilled() {
    static const AudioClipRef clip = Synth::Clip("BeingKilled", 1.3f, [] {
        using namespace Synth;
        Sound fall = Strike(Body::Drum, 0.5f, 60).Normalize();
        fall.Add(Tone(Wave::Triangle, 1.0f, {{0, 330}, {1, 110}}).Decay(0.5f).Normalize(), 0.05f, 0.5f);
        return fall.Reverb(0.8f);
    });
    return clip;
}

AudioClipRef DeathMatchSounds::CountdownTick() {
    static const AudioClipRef clip = Synth::Clip("CountdownTick", 0.4f, [] {
        using namespace Synth;
        // There is no reverb here, which keeps ticks a second apart clearly separate.
        return Strike(Body::Wood, 0.3f, 660).Normalize();
    });
    return clip;
}

AudioClipRef DeathMatchSounds::CountdownLast() {
    static const AudioClipRef clip = Synth::Clip("CountdownLast", 0.8f, [] {
        using namespace Synth;
        // 990 Hz is a fifth above the tick's 660, and metal replaces wood.
        Sound last = Strike(Body::Metal, 0.7f, 990).Normalize();
        return last.Reverb(0.4f);
    });
    return clip;
}

AudioClipRef DeathMatchSounds::Teleport() {
    static const AudioClipRef clip = Synth::Clip("TeleportRush", 1.6f, [] {
        using namespace Synth;
        // The band of noise climbs to 2400 Hz at 0.7 s and sinks again, while the tone below keeps
        // rising until 1.2 s.
        Sound rush = Noise(1.5f, 7).BandPass({{0, 400}, {0.7f, 2400}, {1.5f, 600}}).Fade(0.2f, 0.8f).Normalize();
        rush.Add(Tone(Wave::Sine, 1.2f, {{0, 220}, {1.2f, 660}}).Fade(0.1f, 0.6f).Normalize(), 0, 0.4f);
        return rush.Reverb(0.6f);
    });
    return clip;
}

} // namespace Halvesk
