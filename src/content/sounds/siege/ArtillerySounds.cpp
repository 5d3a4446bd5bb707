/*
 * Synthesises the noises of ballista and cannon by layering plucks, strikes, filtered noise and
 * crackle. Each function keeps its result in a static, so the work is done on the first call. Only
 * the twang comes in several takes; the others return a single clip.
 */
#include "content/sounds/siege/ArtillerySounds.h"

#include "content/sounds/Synth.h"

namespace Halvesk::ArtillerySounds {

using namespace Synth;

const AudioClips& BallistaTwangs() {
    static const AudioClips clips = Variations("BallistaTwang", 3, 0.9f, [](int take) {
        // Take 1 plucks at 74 Hz with wood at 160 Hz. The second string, at 2.02 times the pitch,
        // is slightly sharp of the octave and sounds rough against the first.
        const float pitch = 68 + 6 * static_cast<float>(take);
        Sound twang = Pluck(0.8f, pitch, 0.35f, take);
        twang.Add(Pluck(0.5f, pitch * 2.02f, 0.6f, take + 7), 0, 0.35f);
        twang.Add(Strike(Body::Wood, 0.35f, 150 + 10 * static_cast<float>(take)), 0, 0.8f);
        twang.Add(Noise(0.25f, take).BandPass({{0, 1800}, {0.25f, 500}}, 1.5f).Normalize().Decay(0.25f), 0.01f, 0.4f);
        return twang.Drive(1.5f);
    });
    return clips;
}

AudioClipRef BallistaWinch() {
    static const AudioClipRef clip = Clip("BallistaWinch", 1.1f, [] {
        Sound winch(1.1f);
        for (int click = 0; click < 11; ++click) {
            Sound tooth = Strike(Body::Wood, 0.07f, 900 + 40 * static_cast<float>(click % 3));
            tooth.Add(Noise(0.03f, click).HighPass(2500).Normalize().Decay(0.03f), 0, 0.5f);
            // The last click starts at 0.05 + 0.095 * 10 = 1 s and lasts 0.07 s, so it still fits
            // into the 1.1 s. More clicks need a closer spacing or a longer clip.
            winch.Add(tooth, 0.05f + 0.095f * static_cast<float>(click), 0.8f);
        }
        winch.Add(Noise(1.1f, 3).BandPass(320, 3).Normalize().Gain(0.15f).Fade(0.1f, 0.2f));
        return winch;
    });
    return clip;
}

AudioClipRef CannonBoom() {
    static const AudioClipRef clip = Clip("CannonBoom", 2.6f, [] {
        Sound boom = Noise(2.2f, 11).LowPass({{0, 2400}, {0.15f, 500}, {2.2f, 120}}).Normalize().Decay(1.6f);
        boom.Add(Tone(Wave::Sine, 0.9f, {{0, 90}, {0.9f, 32}}).Decay(0.9f), 0, 1.2f);
        boom.Add(Crackle(0.5f, {{0, 300}, {0.5f, 20}}, 5).Normalize(), 0.02f, 0.25f);
        // Drive comes before Reverb, so it roughens the blast itself and not the echo.
        return boom.Drive(3).Reverb(1.4f, 0.35f, 2);
    });
    return clip;
}

AudioClipRef FuseFizz() {
    static const AudioClipRef clip = Clip("FuseFizz", 1.5f, [] {
        // Both layers last 1.8 s: the clip's 1.5 s plus the 0.3 s given to Loop. Change these
        // lengths together.
        Sound fizz = Noise(1.8f, 21).HighPass(2200).BandPass(5200, 1.2f).Normalize().Flutter(14, 0.6f, 4);
        fizz.Add(Crackle(1.8f, 40, 9).Normalize(), 0, 0.35f);
        return fizz.Loop(0.3f);
    });
    return clip;
}

} // namespace Halvesk::ArtillerySounds
