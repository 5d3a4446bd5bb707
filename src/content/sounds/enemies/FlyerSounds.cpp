/*
 * Builds the sound sets of the flying enemies (bats, wyverns and the living and undead dragon) out
 * of noise, struck bodies and synthesised voices. The public getters keep their sets in
 * function-local statics, so a set is made on the first call and the same reference comes back
 * from then on. They differ in a name, a pitch and a size or brightness, which MakeVoice hands to
 * the shared recipes; MakeDragonVoice wraps such a set and adds roars, fire and flight.
 */
#include "content/sounds/enemies/FlyerSounds.h"

#include "content/sounds/Synth.h"

#include <string>

namespace Halvesk {

using namespace Synth;

namespace {

constexpr int flyerTakes = 3;

/// The air pushed by a sail of skin: a soft thump under a rush of noise that rises and falls.
Sound WingBeat(int take, float size) {
    // A larger wing beats slower and deeper: size 2.4 lasts 1.08 s with the filter peaking at 175,
    // while size 0.8 lasts 0.36 s and peaks at 525. Size is a divisor here, so it must not be
    // zero.
    const float depth = 1 / size;
    const float seconds = 0.45f * size;
    return Noise(seconds, 30 + take)
        .BandPass({{0, 180 * depth}, {seconds * 0.3f, 420 * depth}, {seconds, 150 * depth}}, 1.5f)
        .Normalize()
        .Gain({{0, 0}, {seconds * 0.25f, 1}, {seconds, 0}})
        .Add(Strike(Body::Drum, seconds * 0.6f, (60 + 8 * static_cast<float>(take)) * depth), 0.02f, 0.6f)
        .Normalize();
}

Throat FlyerThroat(float size, int take) {
    return {.from = Vowel::E, .to = Vowel::A, .size = size, .growl = 0.5f, .breath = 0.45f, .seed = take};
}

/// A rasping screech that climbs and cracks.
Sound Screech(float pitch, float seconds, float size, int take) {
    // The points are multiples of the base pitch: 260 climbs to 416 a quarter of the way in, eases
    // to 338 and ends at 208.
    Sound cry = Voice(
        seconds, {{0, pitch}, {seconds * 0.25f, pitch * 1.6f}, {seconds * 0.7f, pitch * 1.3f}, {seconds, pitch * 0.8f}},
        FlyerThroat(size, take));
    return cry.Normalize().Drive(3).Gain({{0, 0.3f}, {seconds * 0.2f, 1}, {seconds * 0.75f, 0.8f}, {seconds, 0}});
}

/// A shriek that falls away into a gurgle.
Sound Death(float pitch, float size, int take) {
    // Takes 0 to 2 raise the tone by 0, 8 and 16 per cent. The 1.3 s below is the length MakeVoice
    // declares for these clips, so the two change together.
    const float tone = pitch * (1 + 0.08f * static_cast<float>(take));
    Sound cry = Voice(1.3f, {{0, tone * 1.5f}, {0.25f, tone * 1.9f}, {0.8f, tone * 0.9f}, {1.3f, tone * 0.4f}},
                      FlyerThroat(size, take));
    return cry.Normalize().Drive(2.5f).Flutter(17, 0.5f, take).Gain({{0, 1}, {0.6f, 0.9f}, {1.3f, 0}});
}

Sound Crash(int take) {
    return Strike(Body::Drum, 0.9f, 42 + 5 * static_cast<float>(take))
        .Add(Noise(0.7f, take).LowPass(700).Normalize().Decay(0.4f), 0, 0.8f)
        .Add(Strike(Body::Wood, 0.3f, 140), 0.05f, 0.4f)
        .Normalize()
        .Drive(2);
}

// The recipes capture pitch and size by value and so hold nothing of this call. The name goes in
// front of the clip names, as in "BatScreech", which keeps the flyers' clips apart. Hits pass take
// + 5, so their seeds 5 to 7 stay clear of the shouts' 0 to 2. The crash uses neither pitch nor
// size and is the same sound for each flyer.
FlyerVoice MakeVoice(const std::string& name, float pitch, float size) {
    return {
        .wingBeats =
            Variations(name + "WingBeat", flyerTakes, 0.45f * size, [size](int take) { return WingBeat(take, size); }),
        .screech = Clip(name + "Screech", 1.6f, [=] { return Screech(pitch, 1.6f, size, 0); }),
        .shouts = Variations(
            name + "Shout", flyerTakes, 1.1f,
            [=](int take) { return Screech(pitch * (1.1f + 0.1f * static_cast<float>(take)), 1.1f, size, take); }),
        .hits = Variations(name + "Hit", flyerTakes, 0.4f,
                           [=](int take) { return Screech(pitch * 1.4f, 0.4f, size, take + 5); }),
        .deaths = Variations(name + "Death", flyerTakes, 1.3f, [=](int take) { return Death(pitch, size, take); }),
        .crash = Clip(name + "Crash", 0.9f, [] { return Crash(0); }),
    };
}

/// A long roar from deep in the chest that swells, holds and falls.
Sound Roar(float pitch, float seconds, float size, int take) {
    Sound cry =
        Voice(seconds,
              {{0, pitch * 0.8f}, {seconds * 0.3f, pitch * 1.25f}, {seconds * 0.75f, pitch}, {seconds, pitch * 0.6f}},
              {.from = Vowel::A, .to = Vowel::O, .size = size, .growl = 0.9f, .breath = 0.3f, .seed = take});
    return cry.Normalize().Drive(4).Gain({{0, 0.2f}, {seconds * 0.25f, 1}, {seconds * 0.8f, 0.85f}, {seconds, 0}});
}

/// Fire forced out of a throat: a rumbling rush that flares and dies, full of crackling sparks.
Sound Breath(float seconds, float brightness, int take) {
    // Brightness scales the two middle cutoffs alone: 0.7 turns 1800 and 1200 into 1260 and 840,
    // while the flare still opens at 300 and closes at 250. The gain comes after the layers are
    // added, so that sparks and rumble rise and die with the rush.
    return Noise(seconds, 70 + take)
        .LowPass({{0, 300}, {seconds * 0.2f, 1800 * brightness}, {seconds * 0.8f, 1200 * brightness}, {seconds, 250}})
        .Normalize()
        .Add(Crackle(seconds, {{0, 20}, {seconds * 0.4f, 60}, {seconds, 10}}, take).HighPass(900).Normalize(), 0, 0.35f)
        .Add(Noise(seconds, 90 + take).LowPass(120).Normalize(), 0, 0.7f)
        .Gain({{0, 0}, {seconds * 0.12f, 1}, {seconds * 0.75f, 0.8f}, {seconds, 0}})
        .Normalize();
}

/// The air that a great body pushes as it flies, without end.
Sound Flight(float seconds) {
    return Noise(seconds, 7).BandPass(160, 0.8f).Normalize().Tremolo(0.7f, 0.5f).Loop(seconds).Normalize(0.6f);
}

// The roar's throat is 2.6, a little larger than the 2.4 of the dragon's other cries. With a pitch
// of 120 the three roars start from 108, 120 and 132.
DragonVoice MakeDragonVoice(const std::string& name, float pitch, float brightness) {
    return {
        .flyer = MakeVoice(name, pitch, 2.4f),
        .roars = Variations(
            name + "Roar", flyerTakes, 2.2f,
            [=](int take) { return Roar(pitch * (0.9f + 0.1f * static_cast<float>(take)), 2.2f, 2.6f, take); }),
        .breaths =
            Variations(name + "Breath", flyerTakes, 1.6f, [=](int take) { return Breath(1.6f, brightness, take); }),
        .flight = Clip(name + "Flight", 3, [] { return Flight(3); }),
    };
}

} // namespace

const DragonVoice& DragonVoiceOf(bool isUndead) {
    // Both sets are made on the first call, whichever is asked for. The undead one runs through
    // the same recipes with a higher pitch and a duller breath.
    static const DragonVoice living = MakeDragonVoice("Dragon", 120, 1);
    static const DragonVoice undead = MakeDragonVoice("UndeadDragon", 170, 0.7f);
    return isUndead ? undead : living;
}

const FlyerVoice& WyvernVoice() {
    static const FlyerVoice voice = MakeVoice("Wyvern", 260, 1.4f);
    return voice;
}

const FlyerVoice& BatVoice() {
    static const FlyerVoice voice = MakeVoice("Bat", 620, 0.8f);
    return voice;
}

} // namespace Halvesk
