/*
 * Synthesises the sounds of bow and arrow from tones, noise, plucks and struck bodies, layered at
 * set times and levels. Each public function hands a recipe without captures to Clip or Variations
 * and keeps the result in a function-local static, so it is made on the first call and later calls
 * return the same reference. In sets of variations the take number seeds the noise and often
 * shifts the pitch, so takes of one sound differ yet come out the same on every run.
 */
#include "content/sounds/archery/ArcherySounds.h"

#include "content/sounds/Synth.h"

namespace Halvesk::ArcherySounds {

using namespace Synth;

namespace {

// Ignitions, Flames and Hisses pass 2 instead. BoneHits picks its pitches modulo 3, so takes three
// apart would share the same order of knocks.
constexpr int takes = 3;

/// Wood under strain sticks and slips: a train of clicks that rings in the limb and quickens with the draw.
Sound Creak(float seconds, float slipsAtStart, float slipsAtEnd) {
    const Sound slips = Tone(Wave::Saw, seconds, {{0, slipsAtStart}, {seconds, slipsAtEnd}}, 0.08f).HighPass(500);
    // Both resonances are cut from their own copy of the slips; filtering the limb again would
    // leave little at 2300 Hz for the second one.
    Sound limb = Sound(slips).BandPass({{0, 700}, {seconds, 1100}}, 9).Normalize();
    limb.Add(Sound(slips).BandPass(2300, 7).Normalize(), 0, 0.5f);
    return limb.Flutter(18, 0.6f).Fade(0.01f, 0.1f);
}

/// The short burst with which every impact begins.
Sound Snap(float seconds, float brightness, int take) {
    // Brightness is the low-pass cutoff in Hz, from 900 for dull earth to 9000 for metal.
    // Levelling comes before the decay, so a dark snap starts about as loud as a bright one.
    return Noise(seconds, take).LowPass(brightness).Normalize().Decay(seconds);
}

// The pitch drops an octave in the first 0.04 s and then sags: 95 Hz runs from 190 through 95 to
// 57. Keep the length above 0.04 s, or the envelope's points fall out of order.
Sound Thump(float seconds, float frequency) {
    return Tone(Wave::Sine, seconds, {{0, frequency * 2}, {0.04f, frequency}, {seconds, frequency * 0.6f}})
        .Decay(seconds);
}

} // namespace

const AudioClipRef& Nock() {
    static const AudioClipRef clip = Clip("Nock", 0.12f, [] {
        // The second, lower knock starts at 0.025 s and ends at 0.105 s, inside the clip's 0.12 s.
        return Strike(Body::Wood, 0.06f, 1250).Add(Strike(Body::Wood, 0.08f, 820), 0.025f, 0.7f);
    });
    return clip;
}

const AudioClipRef& QuickCreak() {
    static const AudioClipRef clip = Clip("QuickCreak", 0.6f, [] { return Creak(0.6f, 70, 150); });
    return clip;
}

const AudioClipRef& SlowCreak() {
    static const AudioClipRef clip = Clip("SlowCreak", 1.2f, [] { return Creak(1.2f, 45, 100); });
    return clip;
}

const AudioClipRef& Twang() {
    static const AudioClipRef clip = Clip("Twang", 0.5f, [] {
        // Levelled before Drive, so the distortion doesn't depend on how loud the pluck came out.
        // The thump and snap join afterwards and stay undistorted.
        Sound string = Pluck(0.5f, 118, 0.75f).Normalize().Drive(2);
        return string.Add(Thump(0.14f, 95), 0, 0.9f).Add(Snap(0.03f, 5000, 0), 0, 0.6f);
    });
    return clip;
}

const AudioClips& Swishes() {
    static const AudioClips clips = Variations("Swish", takes, 0.3f, [](int take) {
        return Noise(0.3f, take).BandPass({{0, 3800}, {0.3f, 900}}, 3).Gain({{0, 0}, {0.03f, 1}, {0.3f, 0}});
    });
    return clips;
}

const AudioClipRef& Whistle() {
    // The 1.2 s of noise less the 0.2 s given to Loop makes the clip's 1 s; change these three
    // numbers together.
    static const AudioClipRef clip =
        Clip("ArrowWhistle", 1, [] { return Noise(1.2f).BandPass(1700, 6).Tremolo(30, 0.35f).Loop(0.2f); });
    return clip;
}

const AudioClips& WoodHits() {
    static const AudioClips clips = Variations("ArrowInWood", takes, 0.5f, [](int take) {
        // The shaft's quiver starts 0.02 s late and lasts 0.48 s, which ends it exactly with the
        // clip. Its decay is longer than the tone, so the fade brings it to silence.
        const Sound quiver = Tone(Wave::Triangle, 0.48f, 150 + 12.f * take).Tremolo(34).Decay(0.7f).Fade(0, 0.1f);
        Sound knock = Strike(Body::Wood, 0.25f, 190 + 25.f * take).Normalize();
        return knock.Add(Snap(0.04f, 3500, take), 0, 0.7f).Add(quiver, 0.02f, 0.35f);
    });
    return clips;
}

const AudioClips& StoneHits() {
    static const AudioClips clips = Variations("ArrowOnStone", takes, 0.3f, [](int take) {
        Sound clack = Strike(Body::Stone, 0.14f, 900 + 140.f * take).Normalize();
        clack.Add(Snap(0.03f, 8000, take), 0, 0.8f);
        return clack.Add(Crackle(0.25f, 90, take).Normalize().Decay(0.4f), 0.03f, 0.3f);
    });
    return clips;
}

const AudioClips& EarthHits() {
    static const AudioClips clips = Variations("ArrowInEarth", takes, 0.25f, [](int take) {
        Sound thud = Thump(0.18f, 85 + 10.f * take).Add(Snap(0.12f, 900, take), 0, 0.8f);
        return thud.Add(Crackle(0.2f, 200, take).LowPass(3000).Normalize().Decay(0.25f), 0.01f, 0.25f);
    });
    return clips;
}

const AudioClips& StrawHits() {
    static const AudioClips clips = Variations("ArrowInStraw", takes, 0.35f, [](int take) {
        // Only the crackle varies with the take; the thump below it is the same each time.
        Sound rustle = Crackle(0.35f, 900, take).HighPass(1800).Normalize().Decay(0.5f);
        return rustle.Add(Thump(0.12f, 120), 0, 0.7f);
    });
    return clips;
}

const AudioClips& FleshHits() {
    static const AudioClips clips = Variations("ArrowInFlesh", takes, 0.25f, [](int take) {
        const Sound squelch = Noise(0.2f, take).BandPass({{0, 1900}, {0.2f, 450}}, 4).Normalize().Decay(0.25f);
        return Thump(0.2f, 110 + 12.f * take).Add(squelch, 0.005f, 0.7f).Add(Snap(0.02f, 4000, take), 0, 0.5f);
    });
    return clips;
}

const AudioClips& BoneHits() {
    static const AudioClips clips = Variations("ArrowOnBone", takes, 0.3f, [](int take) {
        Sound rattle = Snap(0.02f, 6000, take);
        for (int knock = 0; knock < 4; ++knock) {
            // Knocks come every 0.045 s at 1, 1/2, 1/3 and 1/4 of full level. Take 1 plays 930,
            // 1100, 760 and 930 Hz, and the last knock ends at 0.215 s.
            rattle.Add(Strike(Body::Wood, 0.08f, 760 + 170.f * ((knock + take) % 3)), 0.045f * knock,
                       1.f / (1 + knock));
        }
        return rattle;
    });
    return clips;
}

const AudioClips& MetalHits() {
    static const AudioClips clips = Variations("ArrowOnMetal", takes, 0.5f, [](int take) {
        return Strike(Body::Metal, 0.5f, 980 + 130.f * take).Normalize().Add(Snap(0.02f, 9000, take), 0, 0.7f);
    });
    return clips;
}

const AudioClips& WaterHits() {
    static const AudioClips clips = Variations("ArrowInWater", takes, 0.5f, [](int take) {
        // The rising plop is added after the splash's flutter and decay, so neither touches it.
        const Sound plop = Tone(Wave::Sine, 0.14f, {{0, 260 + 40.f * take}, {0.14f, 900}}).Decay(0.2f);
        return Noise(0.5f, take)
            .BandPass(2600, 1)
            .Normalize(0.6f)
            .Flutter(40, 0.7f, take)
            .Decay(0.55f)
            .Add(plop, 0.02f);
    });
    return clips;
}

const AudioClips& Ignitions() {
    static const AudioClips clips = Variations("Ignition", 2, 0.9f, [](int take) {
        Sound flare = Noise(0.9f, take).LowPass({{0, 250}, {0.15f, 2200}, {0.9f, 400}}, 1.5f).Normalize();
        // The gain comes after the mix, so flare and crackle rise from silence and die away as
        // one.
        return flare.Add(Crackle(0.9f, 50, take), 0, 0.4f).Gain({{0, 0}, {0.1f, 1}, {0.9f, 0}});
    });
    return clips;
}

const AudioClips& Flames() {
    static const AudioClips clips = Variations("Flames", 2, 2, [](int take) {
        // Roar and crackle both last 2.3 s, and Loop follows the mix so that its 0.3 s overlap
        // covers both and leaves the clip's 2 s.
        Sound roar = Noise(2.3f, take).LowPass(420).Normalize().Flutter(9, 0.6f, take);
        return roar.Add(Crackle(2.3f, 28, take).Normalize(), 0, 0.7f).Loop(0.3f);
    });
    return clips;
}

const AudioClips& Hisses() {
    static const AudioClips clips = Variations(
        "Hiss", 2, 0.7f, [](int take) { return Noise(0.7f, take).HighPass(3500).Fade(0.02f, 0).Decay(0.9f); });
    return clips;
}

} // namespace Halvesk::ArcherySounds
