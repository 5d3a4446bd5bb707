#include "content/sounds/enemies/BlastSounds.h"

#include "content/sounds/Synth.h"

namespace Halvesk {

using namespace Synth;

namespace {

/// A hollow hum that climbs as the ball swells, with a shimmer of glass on top.
Sound Cast() {
    Sound hum = Tone(Wave::Saw, 0.9f, {{0, 90}, {0.9f, 260}}, 0.01f).LowPass({{0, 300}, {0.9f, 1400}}, 3);
    Sound shimmer = Noise(0.9f, 3).BandPass({{0, 2400}, {0.9f, 5200}}, 6).Normalize().Tremolo(14, 0.6f);
    return hum.Normalize()
        .Add(shimmer.Gain({{0, 0}, {0.6f, 0.5f}, {0.9f, 0.8f}}), 0, 0.5f)
        .Gain({{0, 0}, {0.15f, 0.7f}, {0.85f, 1}, {0.9f, 0}});
}

/// The whoosh of the ball leaving the hand.
Sound Release() {
    return Noise(0.5f, 8)
        .BandPass({{0, 700}, {0.5f, 2600}}, 3)
        .Normalize()
        .Gain({{0, 0}, {0.05f, 1}, {0.5f, 0}})
        .Add(Tone(Wave::Sine, 0.35f, {{0, 520}, {0.35f, 180}}).Decay(0.35f), 0, 0.5f);
}

Sound Flight() {
    Sound rush = Noise(1.6f, 21).BandPass(900, 2.5f).Normalize().Flutter(6, 0.5f, 4);
    return rush.Add(Tone(Wave::Triangle, 1.6f, 330, 0.02f).Tremolo(9, 0.5f).Normalize(), 0, 0.25f).Loop(0.3f);
}

Sound Thump(float seconds, float frequency, int seed) {
    return Strike(Body::Drum, seconds, frequency)
        .Add(Noise(seconds * 0.7f, seed).LowPass(320).Normalize().Decay(seconds * 0.7f), 0, 0.8f);
}

/// A crack of magic: a falling shriek over a dull thump.
Sound Burst() {
    const Sound crack = Noise(0.2f, 4).HighPass(1800).Normalize().Decay(0.2f);
    const Sound shriek = Tone(Wave::Square, 0.6f, {{0, 1600}, {0.6f, 140}}).LowPass(3000).Normalize().Decay(0.6f);
    return Thump(1.1f, 62, 5).Add(crack, 0, 0.8f).Add(shriek, 0.02f, 0.35f).Normalize().Drive(2);
}

/// Sputtering sparks over a steady hiss, seamless to loop.
Sound Fuse() {
    Sound hiss = Noise(2.4f, 12).BandPass(3800, 1.2f).Normalize(0.5f).Flutter(9, 0.4f, 2);
    return hiss.Add(Crackle(2.4f, 26, 6).HighPass(2000).Normalize(), 0, 0.6f).Loop(0.3f);
}

/// Powder going off: a sharp crack, a deep rolling boom and staves and hoops raining down.
Sound PowderBlast() {
    Sound blast = Thump(2.2f, 42, 9).Add(Noise(0.15f, 10).HighPass(900).Normalize().Decay(0.15f), 0, 1);
    blast.Add(Noise(1.8f, 11).LowPass({{0, 2400}, {1.8f, 200}}).Normalize().Decay(1.6f), 0.03f, 0.7f);
    for (int piece = 0; piece < 7; ++piece) {
        const float at = 0.35f + 0.17f * static_cast<float>(piece) + 0.05f * static_cast<float>(piece % 3);
        const Body body = piece % 3 == 0 ? Body::Metal : Body::Wood;
        blast.Add(Strike(body, 0.25f, 240 + 55 * static_cast<float>((piece * 3) % 5)), at, 0.25f);
    }
    return blast.Normalize().Drive(3.5f).Reverb(0.8f, 0.2f, 3);
}

} // namespace

const SorceryVoice& SorcerySounds() {
    static const SorceryVoice voice{.cast = Clip("SorcererCast", 0.9f, Cast),
                                    .release = Clip("SorcererRelease", 0.5f, Release),
                                    .flight = Clip("SorcererBallFlight", 1.3f, Flight),
                                    .burst = Clip("SorcererBallBurst", 1.3f, Burst)};
    return voice;
}

const PowderVoice& PowderSounds() {
    static const PowderVoice voice{.fuse = Clip("BarrelFuse", 2.1f, Fuse),
                                   .blast = Clip("BarrelBlast", 3.2f, PowderBlast)};
    return voice;
}

} // namespace Halvesk
