/*
 * Builds the voices, blows and footfalls of the ogre, the boulder it handles, and the wolf's
 * cries, paws and panting. Small recipes layer drum, wood and stone strikes with filtered noise,
 * and Boom is the low thump that the ogre's steps, blows, fall and boulder crash share. Where a
 * recipe has a take number, it shifts the pitch and seeds the noise or throat. BeastVoice and
 * OgreVoice gather the clips in function-local statics, made on the first call and returned by
 * reference afterwards.
 */
#include "content/sounds/enemies/TrollSounds.h"

#include "content/sounds/Synth.h"

namespace Halvesk {

using namespace Synth;

namespace {

constexpr int trollTakes = 3;

/// A throat twice an orc's, which growls more than it speaks.
Throat OgreThroat(Vowel from, Vowel to, int take) {
    return {.from = from, .to = to, .size = 2.1f, .growl = 0.95f, .breath = 0.35f, .seed = take};
}

// The noise lasts 60 per cent of the drum, so the tail is the drum alone. The sum is not
// normalised here; the blow, the fall and the boulder crash do that once their own layers are in.
Sound Boom(float frequency, float seconds, int take) {
    return Strike(Body::Drum, seconds, frequency)
        .Add(Noise(seconds * 0.6f, take).LowPass(260).Normalize().Decay(seconds * 0.6f), 0, 0.7f);
}

Sound OgreRoar() {
    Sound roar = Voice(2, {{0, 48}, {0.3f, 92}, {1.3f, 84}, {2, 40}}, OgreThroat(Vowel::O, Vowel::A, 0));
    return roar.Normalize().Drive(4).Gain({{0, 0.4f}, {0.3f, 1}, {1.6f, 0.9f}, {2, 0}});
}

// The takes begin at 70, 79 and 88 but sink to the same 30. Take 0 peaks at 101.5 after 0.2 s, and
// the fade reaches zero exactly where the cry ends.
Sound OgreDeath(int take) {
    const float pitch = 70 + 9 * static_cast<float>(take);
    Sound cry = Voice(1.4f, {{0, pitch}, {0.2f, pitch * 1.45f}, {0.9f, pitch * 0.75f}, {1.4f, 30}},
                      OgreThroat(Vowel::A, Vowel::U, take));
    return cry.Normalize().Drive(2).Gain({{0.5f, 1}, {1.4f, 0}});
}

/// A club that comes down on stone and timber.
Sound Blow(int take) {
    return Boom(48 + 6 * static_cast<float>(take), 0.7f, take)
        .Add(Strike(Body::Wood, 0.3f, 180 + 40 * static_cast<float>(take)), 0, 0.8f)
        .Add(Strike(Body::Stone, 0.4f, 320), 0.02f, 0.6f)
        .Normalize()
        .Drive(2.5f);
}

Sound Scrape() {
    return Noise(0.8f, 7)
        .BandPass({{0, 600}, {0.8f, 300}}, 3)
        .Normalize()
        .Gain({{0, 0}, {0.15f, 1}, {0.8f, 0}})
        .Add(Strike(Body::Stone, 0.3f, 210), 0.5f, 0.7f);
}

Sound Whoosh() {
    return Noise(2.2f, 11)
        .BandPass({{0, 220}, {1.1f, 520}, {2.2f, 260}}, 2)
        .Normalize()
        .Gain({{0, 0}, {0.4f, 0.8f}, {1.8f, 1}, {2.2f, 0.2f}});
}

Sound RockCrash() {
    Sound crash = Boom(38, 1.4f, 3);
    // Squaring the share bunches the first chips and spreads out the later ones: chip 1 falls at
    // 0.006 s, chip 8 at 0.395 s. Their level drops from 0.7 to about 0.08. The step of 5 modulo 7
    // scatters the pitches without a random source, giving 400, 1250, 910, 570 and so on.
    for (int chip = 0; chip < 9; ++chip) {
        const float share = static_cast<float>(chip) / 9;
        crash.Add(Strike(Body::Stone, 0.35f, 400 + 170 * static_cast<float>((chip * 5) % 7)), 0.5f * share * share,
                  0.7f * (1 - share));
    }
    return crash.Add(Noise(1.2f, 5).LowPass(1800).Normalize().Decay(0.9f), 0, 0.6f).Normalize().Drive(3);
}

/// A yelp that breaks into a falling howl.
Sound WolfDeath(int take) {
    const float pitch = 520 + 60 * static_cast<float>(take);
    const Throat throat{.from = Vowel::I, .to = Vowel::U, .size = 0.55f, .growl = 0.25f, .breath = 0.3f, .seed = take};
    // The yelp ends at 0.9 of the pitch, just where the howl begins (468 for take 0). The howl
    // enters at 0.2 s, 0.05 s before the yelp is over, so the voice breaks without a gap. Together
    // they take 1.3 s of the 1.35 s declared.
    Sound yelp = Voice(0.25f, {{0, pitch}, {0.08f, pitch * 1.5f}, {0.25f, pitch * 0.9f}}, throat);
    Sound howl = Voice(1.1f, {{0, pitch * 0.9f}, {0.3f, pitch * 1.1f}, {1.1f, pitch * 0.5f}}, throat);
    return yelp.Normalize().Add(howl.Normalize().Gain({{0, 0}, {0.2f, 0.8f}, {1.1f, 0}}), 0.2f);
}

Sound Pawfall(int take) {
    return Strike(Body::Drum, 0.12f, 120 + 15 * static_cast<float>(take))
        .Add(Noise(0.1f, take).BandPass(900, 2).Normalize().Decay(0.08f), 0, 0.5f);
}

} // namespace

const WolfVoice& BeastVoice() {
    static const WolfVoice voice{
        .deaths = Variations("WolfDeath", trollTakes, 1.35f, WolfDeath),
        .footsteps = Variations("WolfPaw", trollTakes, 0.12f, Pawfall),
        .panting = Clip("WolfPant", 1.2f,
                        [] {
                            // The panting loops, so its end must meet its start: the filter begins
                            // and ends at 1300, and 3.333 swells a second over 1.2 s make four
                            // whole ones. A new length needs a new tremolo rate.
                            return Noise(1.2f, 21)
                                .BandPass({{0, 1300}, {0.3f, 1700}, {0.6f, 1200}, {0.9f, 1700}, {1.2f, 1300}}, 3)
                                .Normalize()
                                .Tremolo(3.333f, 0.9f);
                        }),
    };
    return voice;
}

const TrollVoice& OgreVoice() {
    // The fields are named in the order TrollVoice declares them, which designated initialisers
    // require. The fall is a Boom at 34, below the steps' 44 to 54.
    static const TrollVoice voice{
        .roar = Clip("OgreRoar", 2, OgreRoar),
        .deaths = Variations("OgreDeath", trollTakes, 1.4f, OgreDeath),
        .blows = Variations("OgreBlow", trollTakes, 0.8f, Blow),
        .footsteps = Variations("OgreStep", trollTakes, 0.4f,
                                [](int take) { return Boom(44 + 5 * static_cast<float>(take), 0.4f, take); }),
        .fall = Clip("OgreFall", 1, [] { return Boom(34, 1, 9).Normalize().Drive(2); }),
        .pickUp = Clip("BoulderLift", 0.8f, Scrape),
        .rockFlight = Clip("BoulderFlight", 2.2f, Whoosh),
        .rockCrash = Clip("BoulderCrash", 1.4f, RockCrash),
    };
    return voice;
}

} // namespace Halvesk
