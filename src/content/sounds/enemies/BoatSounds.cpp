#include "content/sounds/enemies/BoatSounds.h"

#include "content/sounds/Synth.h"

namespace Halvesk {

using namespace Synth;

namespace {

/// Slow swells of water slapping the planks, with the mast and hull creaking between them.
Sound Sailing() {
    Sound wash = Noise(4.8f, 31).LowPass(700, 0.9f).Normalize().Tremolo(0.6f, 0.7f).Flutter(1.3f, 0.4f, 5);
    Sound slap = Noise(4.8f, 32).BandPass(1300, 1.5f).Normalize(0.5f).Tremolo(1.2f, 0.9f);
    wash.Add(slap, 0, 0.35f);
    for (int creak = 0; creak < 3; ++creak) {
        const float at = 0.6f + 1.5f * static_cast<float>(creak);
        const float pitch = 170 + 35 * static_cast<float>(creak % 2);
        Sound groan = Tone(Wave::Saw, 0.5f, {{0, pitch}, {0.5f, pitch * 1.25f}}, 0.03f)
                          .BandPass(pitch * 3, 4)
                          .Normalize()
                          .Gain({{0, 0}, {0.2f, 1}, {0.5f, 0}});
        wash.Add(groan, at, 0.18f);
    }
    return wash.Normalize(0.8f).Loop(0.6f);
}

/// A deep roar of flame with timber popping in it.
Sound Burning() {
    Sound roar = Noise(3.6f, 41).LowPass(500, 1.2f).Normalize().Flutter(4, 0.5f, 7);
    roar.Add(Noise(3.6f, 42).BandPass(2200, 1).Normalize().Flutter(11, 0.7f, 8), 0, 0.3f);
    roar.Add(Crackle(3.6f, 9, 43).HighPass(1200).Normalize(), 0, 0.55f);
    return roar.Normalize(0.9f).Loop(0.4f);
}

/// Fire meeting water: a long hiss that fades as it goes out, with a last bubbling.
Sound Extinguishing() {
    Sound hiss = Noise(3.5f, 51).HighPass(2600).Normalize().Gain({{0, 0}, {0.1f, 1}, {2, 0.5f}, {3.5f, 0}});
    hiss.Add(Noise(3.5f, 52).LowPass(260, 2).Normalize().Tremolo(7, 0.8f).Decay(3), 0.3f, 0.5f);
    return hiss.Normalize(0.8f);
}

/// The keel giving way: a heavy crack, splitting planks and the hull settling with a groan.
Sound Destroy() {
    Sound crack = Strike(Body::Wood, 0.6f, 95).Add(Noise(0.25f, 61).HighPass(900).Normalize().Decay(0.25f), 0, 0.9f);
    for (int plank = 0; plank < 6; ++plank) {
        const float at = 0.3f + 0.22f * static_cast<float>(plank) + 0.07f * static_cast<float>(plank % 2);
        crack.Add(Strike(Body::Wood, 0.35f, 180 + 40 * static_cast<float>((plank * 5) % 4)), at, 0.35f);
    }
    const Sound groan = Tone(Wave::Saw, 1.6f, {{0, 85}, {1.6f, 55}}, 0.04f).LowPass(420, 3).Normalize().Decay(1.6f);
    crack.Add(groan, 0.5f, 0.5f);
    return crack.Normalize().Drive(2).Reverb(0.7f, 0.2f, 6);
}

} // namespace

const BoatVoice& BoatSounds() {
    static const BoatVoice voice{.sailing = Clip("BoatSailing", 4.2f, Sailing),
                                 .burning = Clip("BoatBurning", 3.2f, Burning),
                                 .extinguishing = Clip("BoatExtinguishing", 3.5f, Extinguishing),
                                 .destroy = Clip("BoatDestroy", 2.8f, Destroy)};
    return voice;
}

} // namespace Halvesk
