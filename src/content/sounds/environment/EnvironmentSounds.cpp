/*
 * Synthesises the sounds of the besieged town and its surroundings: horns, screams, thunder, gate
 * and timber, breaking props, and steady beds such as fire, rain and birdsong. Each getter keeps
 * its clip or set of takes in a function-local static, so it is set up on the first call and
 * handed out by reference after that. The longer recipes stand as functions at the top and the
 * rest are lambdas inside their getters. Most steady beds are made one seam longer than their clip
 * and then looped over that seam. Randomness comes from fixed seeds or take numbers.
 */
#include "content/sounds/environment/EnvironmentSounds.h"

#include "content/sounds/Synth.h"
#include "platform/math/Random.h"

namespace Halvesk {
namespace {

using Synth::Noise;
using Synth::Sound;

/// The overlap with which steady sounds are made to loop.
constexpr float SeamSeconds = 1;

// The envelope points must stay in time order, which sets a shortest length. The filter's second
// point at 0.25 s has to come before seconds * 0.7, so a blast needs more than about 0.36 s; the
// shortest used is 0.4 s.
Sound HornBlast(float seconds, float frequency) {
    const Synth::Envelope lip = {
        {0, frequency * 0.88f}, {0.12f, frequency}, {seconds - 0.2f, frequency}, {seconds, frequency * 0.95f}};
    return Synth::Tone(Synth::Wave::Saw, seconds, lip, 0.003f)
        .Add(Noise(seconds).BandPass(900), 0, 0.25f)
        .LowPass({{0, 350}, {0.25f, 1300}, {seconds * 0.7f, 1600}, {seconds, 500}}, 1.4f)
        .Flutter(9, 0.15f)
        .Drive(1.5f)
        .Fade(0.08f, 0.25f);
}

// Three calls that lead to one long note at 0.82 s. Take 0 holds the root for 0.9 s, take 1 blows
// it twice, and take 2 steps through the fifth and ends an octave above the root instead of on the
// fifth. The notes overlap by a few hundredths of a second, so the call does not break off between
// them.
Sound WarHorn(int take) {
    const float root = Synth::Pitch("D3");
    const float fifth = Synth::Pitch("A3");
    Sound call = HornBlast(take == 0 ? 0.9f : 0.5f, root);
    if (take == 1) {
        call.Add(HornBlast(0.4f, root), 0.48f);
    }
    if (take == 2) {
        call.Add(HornBlast(0.5f, fifth), 0.42f);
    }
    call.Add(HornBlast(1.9f, take == 2 ? root * 2 : fifth), 0.82f);
    // The echo is a muffled copy of the whole call, 0.45 s late and faint. Copying first keeps the
    // low pass off the call itself, and the copy is finished before Add changes the call.
    return call.Add(Sound(call).LowPass(700), 0.45f, 0.18f).Reverb(2, 0.4f);
}

Sound Scream(int take) {
    constexpr int Voices = 4;
    // Seeding with the take makes a crowd repeatable and the takes different. The throats use the
    // voice number as seed in every take, so the variety between takes comes from the pitch,
    // length and level drawn here; an extra draw would shift all the later ones.
    RandomSource random(take + 1);
    Sound crowd;
    for (int voice = 0; voice < Voices; ++voice) {
        // Even voices are high with a small throat, odd ones low with a larger one. They start 0.3
        // s apart, so the last begins at 0.9 s and ends by 2.3 s, which leaves room for the reverb
        // in the 3 s clip.
        const bool isWoman = voice % 2 == 0;
        const float pitch = isWoman ? random.Range(700.0f, 950.0f) : random.Range(300.0f, 420.0f);
        const float seconds = random.Range(0.8f, 1.4f);
        const Synth::Envelope cry = {
            {0, pitch * 0.7f}, {0.12f, pitch}, {seconds * 0.65f, pitch * 0.96f}, {seconds, pitch * 0.68f}};
        const Synth::Throat throat{.size = isWoman ? 0.78f : 0.95f, .growl = 0.14f, .breath = 0.2f, .seed = voice};
        crowd.Add(Synth::Voice(seconds, cry, throat), 0.3f * static_cast<float>(voice), random.Range(0.5f, 1.0f));
    }
    return crowd.LowPass(3200).Reverb(1.2f, 0.5f);
}

// Rumble shapes itself to its length: at 5.5 s the cutoff falls from 700 to 220 within 1.1 s and
// then sinks to 90. The swell to full level takes a fixed 0.04 s, so long and short rumbles strike
// equally fast. Thunder and GateBlast both build on it.
Sound Rumble(float seconds, int seed) {
    return Noise(seconds, seed)
        .LowPass({{0, 700}, {seconds * 0.2f, 220}, {seconds, 90}})
        .Normalize()
        .Flutter(7, 0.75f, seed)
        .Gain({{0, 0}, {0.04f, 1}, {seconds * 0.35f, 0.8f}, {seconds, 0}});
}

Sound Thunder(int take) {
    Sound crack = Synth::Crackle(1.4f, {{0, 1500}, {1.4f, 60}}, take).LowPass({{0, 4500}, {1.4f, 600}}).Decay(2.5f);
    // The take number acts as distance: the sharp crack is added at 1, 0.5 and 0.33, while the
    // rumble keeps its level. Take 0 is therefore the nearest strike.
    const float nearness = 1.0f / static_cast<float>(take + 1);
    return Rumble(5.5f, take).Add(crack.Normalize(), 0, nearness).Drive(1.6f).Reverb(1.5f, 0.4f);
}

// The random source is the caller's and moves on with each song, so successive birds differ.
// Pitch, glide and length are drawn once for the song, which makes its chirps sound like one bird;
// the start pitch alone varies from chirp to chirp.
Sound Birdsong(RandomSource& random) {
    const float pitch = random.Range(2400.0f, 4000.0f);
    const float glide = random.Range(0.7f, 1.35f);
    const float length = random.Range(0.05f, 0.16f);
    Sound song;
    for (int chirp = random.Range(2, 7); chirp > 0; --chirp) {
        const float start = pitch * random.Range(0.92f, 1.08f);
        const Synth::Envelope whistle = {{0, start}, {length * 0.4f, start * glide}, {length, start * 1.05f}};
        // The chirp goes 0.6 of its length past the present end of the song, so a 0.1 s chirp is
        // followed by 0.06 s of silence. Length() is read before Add makes the song longer.
        song.Add(Synth::Tone(Synth::Wave::Sine, length, whistle).Fade(length * 0.3f, length * 0.5f),
                 song.Length() + length * 0.6f);
    }
    return song;
}

} // namespace

const AudioClips& EnvironmentSounds::WarHorns() {
    static const AudioClips clips = Synth::Variations("WarHorn", 3, 4.2f, WarHorn);
    return clips;
}

const AudioClips& EnvironmentSounds::Screams() {
    static const AudioClips clips = Synth::Variations("Screams", 3, 3, Scream);
    return clips;
}

const AudioClips& EnvironmentSounds::Thunders() {
    static const AudioClips clips = Synth::Variations("Thunder", 3, 6, Thunder);
    return clips;
}

const AudioClipRef& EnvironmentSounds::GateBlast() {
    static const AudioClipRef clip = Synth::Clip("GateBlast", 2.6f, [] {
        // A sine dropping from 110 to 42 in a quarter of a second gives the punch, and the noise
        // on top closes from 5000 to 400. The Rumble is the longest layer and sets the clip's 2.6
        // s; the debris crackle ends at 2.15 s.
        return Synth::Tone(Synth::Wave::Sine, 1.2f, {{0, 110}, {0.25f, 42}})
            .Decay(1.2f)
            .Add(Noise(1.5f).LowPass({{0, 5000}, {0.5f, 400}}).Decay(1.5f))
            .Add(Rumble(2.6f, 9), 0, 0.8f)
            .Add(Synth::Crackle(2, {{0, 250}, {2, 10}}).BandPass(1100, 1).Normalize(), 0.15f, 0.4f)
            .Drive(2);
    });
    return clip;
}

const AudioClipRef& EnvironmentSounds::GateBlow() {
    static const AudioClipRef clip = Synth::Clip("GateBlow", 1.4f, [] {
        return Synth::Tone(Synth::Wave::Sine, 0.7f, {{0, 95}, {0.2f, 48}})
            .Decay(0.45f)
            .Add(Synth::Strike(Synth::Body::Wood, 0.6f, 82))
            .Add(Synth::Strike(Synth::Body::Metal, 0.35f, 240), 0.01f, 0.35f)
            .Add(Noise(0.3f).LowPass({{0, 2500}, {0.3f, 300}}).Decay(0.2f), 0, 0.6f)
            .Drive(1.6f)
            .Reverb(1.2f, 0.3f);
    });
    return clip;
}

const AudioClipRef& EnvironmentSounds::FallingTimber() {
    static const AudioClipRef clip = Synth::Clip("FallingTimber", 0.5f, [] {
        return Synth::Strike(Synth::Body::Wood, 0.35f, 130)
            .Add(Synth::Strike(Synth::Body::Wood, 0.25f, 175), 0.11f, 0.5f)
            .Add(Noise(0.1f).LowPass(900).Decay(0.1f));
    });
    return clip;
}

const AudioClipRef& EnvironmentSounds::AlarmBell() {
    static const AudioClipRef clip = Synth::Clip("AlarmBell", 4, [] {
        const float pitch = Synth::Pitch("D5");
        // The second bell is 0.4 per cent sharp, so the two beat against each other: 500 against
        // 502 would waver twice a second. The short metal strike is the clapper's attack.
        return Synth::Strike(Synth::Body::Bell, 5, pitch)
            .Add(Synth::Strike(Synth::Body::Bell, 5, pitch * 1.004f), 0, 0.5f)
            .Add(Synth::Strike(Synth::Body::Metal, 0.2f, pitch * 3), 0, 0.4f);
    });
    return clip;
}

const AudioClipRef& EnvironmentSounds::Blaze() {
    static constexpr float Length = 8;
    static const AudioClipRef clip = Synth::Clip("Blaze", Length, [] {
        // The sound is made 9 s long, because looping spends the 1 s seam and the clip is declared
        // as 8 s. Without the extra second the loop would come out shorter than the clip.
        const float made = Length + SeamSeconds;
        return Noise(made)
            .LowPass(320)
            .Normalize(0.7f)
            .Flutter(4, 0.55f)
            .Add(Synth::Crackle(made, 45).BandPass(2200, 0.7f).Normalize())
            .Add(Synth::Crackle(made, 5, 1).BandPass(700).Normalize(0.7f))
            .Loop(SeamSeconds);
    });
    return clip;
}

const AudioClipRef& EnvironmentSounds::Rain() {
    static constexpr float Length = 7;
    static const AudioClipRef clip = Synth::StereoClip("Rain", Length, [] {
        // One side uses its seed and the next one up for its two noises. Seeds 0 and 5 thus give
        // the ears 0 and 1 against 5 and 6, with none in common; a second side with seed 1 would
        // reuse the first side's low noise seed.
        const auto side = [](int seed) {
            const float made = Length + SeamSeconds;
            return Noise(made, seed)
                .BandPass(2200, 0.4f)
                .Normalize(0.6f)
                .Flutter(0.7f, 0.2f, seed)
                .Add(Noise(made, seed + 1).LowPass(400).Normalize(0.3f))
                .Add(Synth::Crackle(made, 160, seed).BandPass(3200, 1.2f).Normalize(0.7f))
                .Loop(SeamSeconds);
        };
        return Synth::Stereo{side(0), side(5)};
    });
    return clip;
}

const AudioClipRef& EnvironmentSounds::Waterfall() {
    static constexpr float Length = 6;
    static const AudioClipRef clip = Synth::Clip("Waterfall", Length, [] {
        const float made = Length + SeamSeconds;
        return Noise(made)
            .LowPass(650)
            .Add(Noise(made, 1).BandPass(2400, 0.6f).Flutter(14, 0.5f), 0, 0.3f)
            .Loop(SeamSeconds);
    });
    return clip;
}

const AudioClipRef& EnvironmentSounds::WaterMill() {
    static constexpr float Length = 6;
    static const AudioClipRef clip = Synth::Clip("WaterMill", Length, [] {
        const float made = Length + SeamSeconds;
        Sound churn = Noise(made, 3).BandPass(900, 0.8f).Tremolo(1.5f, 0.6f).Gain(0.5f);
        // Creaks fall at 0.4, 1.9, 3.4 and 4.9 s. The next would be at 6.4 s, which is 0.4 s into
        // the following round, so the rhythm runs evenly over the loop. That holds while Length is
        // a whole multiple of 1.5.
        for (float at = 0.4f; at < Length; at += 1.5f) {
            churn.Add(Synth::Strike(Synth::Body::Wood, 0.6f, 140).Add(Noise(0.5f, 5).BandPass(420, 3), 0, 0.3f), at,
                      0.5f);
        }
        return churn.Loop(SeamSeconds).Normalize(0.5f);
    });
    return clip;
}

const AudioClips& EnvironmentSounds::CrateBreaks() {
    static const AudioClips clips = Synth::Variations("CrateBreak", 3, 0.9f, [](int take) {
        const float pitch = 1 + 0.08f * static_cast<float>(take);
        Sound crack = Noise(0.25f, 40 + take).BandPass(2400 * pitch, 1.5f).Decay(0.12f);
        crack.Add(Synth::Strike(Synth::Body::Wood, 0.3f, 210 * pitch), 0, 0.9f);
        for (int board = 0; board < 4; ++board) {
            // The boards clatter 0.13 s apart, each higher and quieter than the last, from a level
            // of 0.45 down to 0.24. In take 2 the last falls at 0.63 s and is over by 0.83 s,
            // inside the 0.9 s clip. The level would drop below zero from an eighth board on.
            const float at = 0.18f + 0.13f * static_cast<float>(board) + 0.03f * static_cast<float>(take);
            crack.Add(Synth::Strike(Synth::Body::Wood, 0.2f, (320 + 70.0f * static_cast<float>(board)) * pitch), at,
                      0.45f - 0.07f * static_cast<float>(board));
        }
        return crack.Normalize(0.8f);
    });
    return clips;
}

const AudioClips& EnvironmentSounds::KegKnocks() {
    // The take raises the pitch by a tenth and also delays the small bounce, to 0.12, 0.15 or 0.18
    // s, so the takes differ in rhythm as well as in tone.
    static const AudioClips clips = Synth::Variations("KegKnock", 3, 0.5f, [](int take) {
        const float pitch = 1 + 0.1f * static_cast<float>(take);
        // The knock of the staves, the boom of the hollow inside, and a second, smaller bounce.
        return Synth::Strike(Synth::Body::Wood, 0.3f, 260 * pitch)
            .Add(Synth::Strike(Synth::Body::Wood, 0.4f, 110 * pitch), 0, 0.7f)
            .Add(Noise(0.04f, 70 + take).BandPass(1800 * pitch, 1.5f).Decay(0.03f), 0, 0.4f)
            .Add(Synth::Strike(Synth::Body::Wood, 0.15f, 300 * pitch), 0.12f + 0.03f * static_cast<float>(take), 0.3f)
            .Normalize(0.8f);
    });
    return clips;
}

const AudioClipRef& EnvironmentSounds::LanternGlassBreaks() {
    static const AudioClipRef clip = Synth::Clip("LanternGlassBreak", 1.1f, [] {
        Sound shatter = Noise(0.3f, 61).HighPass(2500).Decay(0.18f).Normalize(0.7f);
        shatter.Add(Synth::Strike(Synth::Body::Glass, 0.5f, 1900), 0, 0.6f);
        RandomSource scatter(5);
        for (int shard = 0; shard < 9; ++shard) {
            // Shards land between 0.1 and 0.9 s. With their 0.15 s they end by 1.05 s, just within
            // the 1.1 s clip.
            const float at = 0.1f + scatter.Range(0.0f, 0.8f);
            shatter.Add(Synth::Strike(Synth::Body::Glass, 0.15f, scatter.Range(2600.0f, 5200.0f)), at,
                        scatter.Range(0.12f, 0.3f));
        }
        return shatter.Normalize(0.8f);
    });
    return clip;
}

const AudioClipRef& EnvironmentSounds::LanternClank() {
    static const AudioClipRef clip = Synth::Clip("LanternClank", 0.6f, [] {
        return Synth::Strike(Synth::Body::Metal, 0.55f, 520)
            .Add(Synth::Strike(Synth::Body::Metal, 0.4f, 1270), 0.01f, 0.4f)
            .Add(Noise(0.05f, 3).BandPass(3000).Decay(0.04f), 0, 0.3f)
            .Normalize(0.7f);
    });
    return clip;
}

const AudioClipRef& EnvironmentSounds::Wade() {
    static const AudioClipRef clip = Synth::Clip("Wade", 0.45f, [] {
        Sound slosh =
            Noise(0.45f, 20).BandPass({{0, 500}, {0.08f, 1200}, {0.4f, 700}}, 1.2f).Flutter(26, 0.6f).Fade(0.03f, 0.3f);
        // Three drips at 0.12, 0.21 and 0.3 s, starting at 900, 1160 and 1420. Each slides up to
        // 1.8 times its start within 0.06 s, which makes it sound like a drop rather than a beep.
        for (int drop = 0; drop < 3; ++drop) {
            const float at = 0.12f + 0.09f * static_cast<float>(drop);
            const float pitch = 900 + 260.0f * static_cast<float>(drop);
            slosh.Add(Synth::Tone(Synth::Wave::Sine, 0.06f, {{0, pitch}, {0.06f, pitch * 1.8f}}).Decay(0.05f), at,
                      0.25f);
        }
        return slosh.Normalize(0.6f);
    });
    return clip;
}

const AudioClipRef& EnvironmentSounds::FairDay() {
    static constexpr float Length = 23;
    static const AudioClipRef clip = Synth::StereoClip("FairDay", Length, [] {
        // The breeze is looped before the birds are added, so the seam's overlap does not touch a
        // song. A different seed for each side makes the wind wide.
        const auto breeze = [](int seed) {
            return Noise(Length + SeamSeconds, seed)
                .BandPass(420, 0.6f)
                .Normalize()
                .Flutter(0.3f, 0.8f)
                .Loop(SeamSeconds);
        };
        Synth::Stereo day{breeze(1), breeze(2)};
        RandomSource random(4);
        // Songs begin from 0.5 s up to just before 21 s, 1 to 3.5 s apart. The last two seconds
        // get no new song, which leaves one begun late room to finish; what its reverb may carry
        // past the end is left to Wrap.
        for (float time = 0.5f; time < Length - 2; time += random.Range(1.0f, 3.5f)) {
            const Sound song = Birdsong(random).Reverb(0.5f).Gain(random.Range(0.12f, 0.4f));
            // The position splits the song between the ears with levels that add up to 1: 0.25
            // gives 0.75 on the left and 0.25 on the right.
            const float side = random.Value();
            day.left.Add(song, time, 1 - side);
            day.right.Add(song, time, side);
        }
        return Synth::Stereo{day.left.Wrap(Length), day.right.Wrap(Length)};
    });
    return clip;
}

} // namespace Halvesk
