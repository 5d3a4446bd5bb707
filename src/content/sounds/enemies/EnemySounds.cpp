/*
 * Synthesises the voices and bodies of orcs and skeletons, along with freezing, shattering ice and
 * axe blows. Both enemies fill the same EnemyVoice structure, orcs mainly from a growling throat
 * and drum thumps, skeletons from breathy hisses and clattering bones. The helpers turn a take
 * number into seeds, pitches and vowels by plain arithmetic, so a given take is the same on every
 * run. Each public function builds its sounds on the first call and keeps them in a function-local
 * static, whose reference it returns.
 */
#include "content/sounds/enemies/EnemySounds.h"

#include "content/sounds/Synth.h"

namespace Halvesk {

using namespace Synth;

namespace {

// Covers hits, deaths, grunts and footsteps of both enemies; the ice sounds pass their own counts.
constexpr int takes = 4;

Throat OrcThroat(Vowel from, Vowel to, int take) {
    return {.from = from, .to = to, .size = 1.35f, .growl = 0.75f, .breath = 0.25f, .seed = take};
}

Sound Thump(float frequency, int take) {
    Sound thump = Strike(Body::Drum, 0.22f, frequency);
    return thump.Add(Noise(0.12f, take).LowPass(700).Normalize().Decay(0.12f), 0, 0.6f);
}

/// Dry bones knocking together, `count` times within `seconds`, ever fainter.
Sound Clatter(float seconds, int count, int take) {
    // Needs more than 0.08 s, the length of one knock, or the start times turn negative. A count
    // of zero skips the loop and its divisions.
    Sound clatter(seconds);
    for (int knock = 0; knock < count; ++knock) {
        const float share = static_cast<float>(knock) / static_cast<float>(count);
        // Stands in for chance: multiplying by 7 modulo 11 gives eleven successive knocks
        // different values. One value shifts both time and pitch.
        const float scatter = static_cast<float>((knock * 7 + take * 3) % 11) / 11;
        // The shift stays below 0.6 of the gap between knocks, so they keep their order, and the
        // last ends within the length. With 0.3 s, 5 knocks and take 1, knock 2 has share 0.4 and
        // scatter 6/11, so it sounds at about 0.102 s, at 1141 Hz and level 0.72.
        const float time = (share + scatter * 0.6f / static_cast<float>(count)) * (seconds - 0.08f);
        clatter.Add(Strike(Body::Wood, 0.08f, 650 + 900 * scatter), time, 1 - 0.7f * share);
    }
    return clatter;
}

Sound Hiss(float seconds, const Envelope& pitch, int take) {
    return Voice(seconds, pitch, {.from = Vowel::E, .to = Vowel::A, .growl = 0.5f, .breath = 0.9f, .seed = take});
}

Sound Panting(float throatFrequency) {
    // The band falls from twice the throat frequency to once between 0.7 and 0.9 s, just as the
    // gain leaves zero, which parts the breath in from the louder breath out.
    Sound air =
        Noise(1.6f).BandPass({{0, throatFrequency * 1.6f}, {0.7f, throatFrequency * 2}, {0.9f, throatFrequency}});
    return air.Gain({{0, 0}, {0.45f, 0.6f}, {0.7f, 0}, {0.9f, 1}, {1.6f, 0}});
}

Sound OrcHit(int take) {
    const float pitch = 115 + 14 * static_cast<float>(take);
    // Even takes cry on A and odd ones on O, so neighbouring takes differ in more than pitch.
    const Vowel vowel = take % 2 == 0 ? Vowel::A : Vowel::O;
    return Voice(0.35f, {{0, pitch}, {0.07f, pitch * 1.35f}, {0.35f, pitch * 0.7f}}, OrcThroat(vowel, Vowel::U, take));
}

Sound OrcDeath(int take) {
    const float pitch = 125 + 16 * static_cast<float>(take);
    const Vowel vowel = take % 2 == 0 ? Vowel::A : Vowel::E;
    Sound cry =
        Voice(1, {{0, pitch}, {0.15f, pitch * 1.5f}, {0.6f, pitch * 0.8f}, {1, 48}}, OrcThroat(vowel, Vowel::O, take));
    // The thump of the falling body comes after the gain, so the dying cry's drop to a fifth
    // doesn't weaken it. It ends at 1.07 s of the clip's 1.2.
    return cry.Normalize().Gain({{0.4f, 1}, {1, 0.2f}}).Add(Thump(62, take), 0.85f, 0.8f);
}

Sound OrcGrunt(int take) {
    const float pitch = 85 + 10 * static_cast<float>(take);
    return Voice(0.45f, {{0, pitch}, {0.2f, pitch * 1.4f}, {0.45f, pitch}}, OrcThroat(Vowel::U, Vowel::A, take));
}

Sound OrcRoar() {
    return Voice(1.3f, {{0, 70}, {0.25f, 128}, {0.9f, 112}, {1.3f, 62}}, OrcThroat(Vowel::O, Vowel::A, 0))
        .Normalize()
        .Drive(3);
}

Sound SkeletonDeath(int take) {
    Sound wail = Hiss(0.7f, {{0, 260 + 30 * static_cast<float>(take)}, {0.7f, 90}}, take);
    // A short clatter marks the blow; the long one starts as the wail ends at 0.7 s and fills the
    // clip to 1.2 s. Passing take + 1 gives the collapse another scatter than the blow.
    return wail.Normalize(0.6f).Add(Clatter(0.25f, 4, take)).Add(Clatter(0.5f, 12, take + 1), 0.7f);
}

Sound Freezing(int take) {
    Sound frost = Crackle(1, {{0, 40}, {0.6f, 420}, {1, 60}}, take).HighPass(2200).Normalize();
    frost.Add(Noise(1, take).BandPass({{0, 1500}, {1, 7000}}, 6).Normalize().Fade(0.4f, 0.4f), 0, 0.5f);
    // The ring enters at 0.6 s, when the crackle is at its densest, and ends with it at 1 s.
    return frost.Add(Ring(0.4f, 2900 + 300 * static_cast<float>(take)), 0.6f, 0.3f);
}

Sound IceShatter(int take) {
    constexpr int shards = 12;
    Sound crash = Noise(0.35f, take).HighPass(1800).Normalize().Decay(0.35f);
    for (int shard = 0; shard < shards; ++shard) {
        const float share = static_cast<float>(shard) / shards;
        // Since 5 and 13 share no factor, the twelve shards of a take all have different pitches.
        const float frequency = 1500 + 230 * static_cast<float>((shard * 5 + take * 3) % 13);
        // Squaring the share crowds the shards towards the start: shard 6 falls at 0.15 s instead
        // of 0.3, at level 0.3. The last one ends at about 0.8 s.
        crash.Add(Strike(Body::Glass, 0.3f, frequency), 0.6f * share * share, 0.6f * (1 - share));
    }
    return crash.Add(Thump(110, take), 0, 0.5f).Normalize().Drive(4);
}

} // namespace

const EnemyVoice& OrcVoice() {
    // The initialisers must keep the order in which EnemyVoice declares its members. The gear's
    // tremolo of 2.667 a second makes four swells in 1.5 s, so it ends where it began.
    static const EnemyVoice voice{
        .hits = Variations("OrcHit", takes, 0.35f, OrcHit),
        .deaths = Variations("OrcDeath", takes, 1.2f, OrcDeath),
        .grunts = Variations("OrcGrunt", takes, 0.45f, OrcGrunt),
        .footsteps = Variations("OrcStep", takes, 0.22f,
                                [](int take) { return Thump(66 + 5 * static_cast<float>(take), take); }),
        .roar = Clip("OrcRoar", 1.3f, OrcRoar),
        .breathing = Clip("OrcBreath", 1.6f, [] { return Panting(420); }),
        .rattle = Clip("OrcGear", 1.5f, [] { return Crackle(1.5f, 45).BandPass(4200, 9).Tremolo(2.667f, 0.8f); }),
    };
    return voice;
}

const EnemyVoice& SkeletonVoice() {
    // Each clatter is given the length of its clip, so the two numbers in a line change together.
    static const EnemyVoice voice{
        .hits = Variations("SkeletonHit", takes, 0.3f, [](int take) { return Clatter(0.3f, 5, take); }),
        .deaths = Variations("SkeletonDeath", takes, 1.2f, SkeletonDeath),
        .grunts = Variations("SkeletonHiss", takes, 0.45f, [](int take) { return Hiss(0.45f, 150, take); }),
        .footsteps = Variations("SkeletonStep", takes, 0.16f, [](int take) { return Clatter(0.16f, 2, take); }),
        .roar = Clip("SkeletonShriek", 1.1f,
                     [] {
                         return Hiss(1.1f, {{0, 170}, {0.3f, 380}, {1.1f, 150}}, 0);
                     }),
        .breathing = Clip("SkeletonBreath", 1.6f, [] { return Panting(1100); }),
        .rattle = Clip("SkeletonRattle", 1.5f, [] { return Crackle(1.5f, 22).BandPass(1300, 7); }),
    };
    return voice;
}

const AudioClips& FreezingSounds() {
    static const AudioClips clips = Variations("Freezing", 2, 1, Freezing);
    return clips;
}

const AudioClips& IceShatterSounds() {
    static const AudioClips clips = Variations("IceShatter", 3, 0.9f, IceShatter);
    return clips;
}

const AudioClipRef& AxeWhooshSound() {
    // The tremolo can follow Loop because 5 swells a second fit the 1 s clip a whole number of
    // times; a rate such as 5.5 would jump at the seam.
    static const AudioClipRef clip =
        Clip("AxeWhoosh", 1, [] { return Noise(1.2f).BandPass(620, 3).Loop(0.2f).Tremolo(5); });
    return clip;
}

const AudioClipRef& AxeInFleshSound() {
    static const AudioClipRef clip = Clip("AxeInFlesh", 0.35f, [] {
        return Thump(85, 0).Add(Noise(0.3f).BandPass({{0, 1800}, {0.3f, 350}}, 3).Normalize().Decay(0.3f), 0, 0.8f);
    });
    return clip;
}

const AudioClipRef& AxeInWoodSound() {
    static const AudioClipRef clip = Clip("AxeInWood", 0.4f, [] {
        // The burst of splinters lasts only the first 0.12 s, while the wood rings on for the
        // whole clip.
        return Strike(Body::Wood, 0.4f, 140).Add(Crackle(0.12f, 500).Normalize().Decay(0.12f), 0, 0.5f);
    });
    return clip;
}

const AudioClipRef& AxeOnStoneSound() {
    static const AudioClipRef clip =
        Clip("AxeOnStone", 0.6f, [] { return Strike(Body::Metal, 0.6f, 980).Add(Strike(Body::Stone, 0.2f, 420)); });
    return clip;
}

} // namespace Halvesk
