/*
 * Synthesises one clip for each spell from a few shared building blocks: booms, chimes, cracking
 * ice and beating drones. Each public function builds its clip on the first call, keeps it in a
 * function-local static and returns the same reference from then on. The recipes mix layers at
 * offsets in seconds, and where a spell has several strikes a loop index sets their time, seed or
 * pitch. Lengths are fixed by hand, so the offset plus the length of the last layer has to stay
 * within the length given to Clip.
 */
#include "content/sounds/archery/SpellSounds.h"

#include "content/sounds/Synth.h"

namespace Halvesk::SpellSounds {

using namespace Synth;

namespace {

// Needs more than 0.3 s, because the envelopes have fixed points at 0.15 and 0.3 s. The sine is
// added after Drive, so the deep note stays smooth under the distorted noise.
Sound Boom(float seconds, int seed) {
    Sound boom = Noise(seconds, seed).LowPass({{0, 3000}, {0.15f, 500}, {seconds, 90}}).Normalize().Drive(3);
    return boom.Add(Tone(Wave::Sine, seconds, {{0, 110}, {0.3f, 38}})).Decay(seconds * 1.3f);
}

/// Notes struck one after another.
Sound Chimes(Body body, std::initializer_list<std::string_view> notes, float interval, float ring) {
    // Starts empty and takes its length from the strikes: six notes 0.11 s apart that ring for 1.4
    // s last 1.95 s.
    Sound chimes;
    float time = 0;
    for (const std::string_view note : notes) {
        chimes.Add(Strike(body, ring, Pitch(note)), time);
        time += interval;
    }
    // Rings overlap and add up, so the level is set once over the whole mix and not for each note.
    return chimes.Normalize();
}

Sound CrackingIce(float seconds, int seed) {
    // The cracks thin out from 700 to 30 a second, and the fade takes up the second half.
    return Crackle(seconds, {{0, 700}, {seconds, 30}}, seed).HighPass(2200, 2).Normalize().Fade(0, seconds / 2);
}

/// Two detuned saws, which beat against each other.
Sound Drone(float seconds, const Envelope& low, const Envelope& high) {
    // The beat is the difference of the two pitches: 55 and 58 Hz throb three times a second.
    // Vortex widens the gap from 3 to 7 Hz, so its throbbing quickens as the pitch climbs.
    return Tone(Wave::Saw, seconds, low).Add(Tone(Wave::Saw, seconds, high)).LowPass(420, 3).Normalize();
}

} // namespace

const AudioClipRef& Claws() {
    static const AudioClipRef clip = Clip("FireClaws", 4.5f, [] {
        Sound fire = Noise(4.5f).LowPass(700).Normalize(0.6f).Flutter(10, 0.6f).Add(Crackle(4.5f, 45), 0, 0.5f);
        for (int claw = 0; claw < 3; ++claw) {
            // The claw number seeds the noise, so the three rips aren't copies of each other. They
            // start 0.11 s apart.
            const Sound rip = Noise(0.35f, claw).BandPass({{0, 500}, {0.35f, 3200}}, 4).Normalize().Fade(0.05f, 0.2f);
            fire.Add(rip, 0.11f * claw);
        }
        return fire.Fade(0.02f, 1.2f);
    });
    return clip;
}

const AudioClipRef& Volley() {
    static const AudioClipRef clip = Clip("Volley", 0.7f, [] {
        Sound volley;
        for (int arrow = 0; arrow < 5; ++arrow) {
            // Strings follow each other by 0.04 s but their swishes by 0.05 s, so each arrow
            // trails its string a little more. The fifth swish starts at 0.2 s and ends at 0.6 s.
            volley.Add(Pluck(0.3f, 130 + 22.f * arrow, 0.8f, arrow), 0.04f * arrow, 0.6f);
            volley.Add(Noise(0.4f, arrow).BandPass({{0, 3500}, {0.4f, 800}}, 4).Normalize().Decay(0.6f), 0.05f * arrow);
        }
        return volley;
    });
    return clip;
}

const AudioClipRef& Blast() {
    static const AudioClipRef clip = Clip("Blast", 2.2f, [] {
        return Boom(2.2f, 1).Add(Crackle(1.6f, {{0, 160}, {1.6f, 5}}).LowPass(3000).Normalize(), 0.2f, 0.3f);
    });
    return clip;
}

const AudioClipRef& Meteors() {
    static const AudioClipRef clip = Clip("Meteors", 7.5f, [] {
        // Faded before the meteors are added, so only the rumble underneath swells and dies.
        Sound shower = Noise(7.5f).LowPass(160).Normalize(0.5f).Flutter(5, 0.5f).Fade(0.8f, 1);
        for (int meteor = 0; meteor < 11; ++meteor) {
            // The modulo term makes the rhythm uneven: the first four start at 0, 0.65, 1.3 and
            // 1.56 s. The last starts at 5.33 s, and its boom runs from 6.13 to 7.03 s, within the
            // clip's 7.5 s.
            const float time = 0.52f * meteor + 0.13f * (meteor % 3);
            shower.Add(Noise(0.8f, meteor).BandPass({{0, 2600}, {0.8f, 600}}, 8).Normalize().Fade(0.6f, 0), time,
                       0.35f);
            // The boom falls at the moment the 0.8 s whistle ends, which has been growing louder
            // for 0.6 s.
            shower.Add(Boom(0.9f, meteor), time + 0.8f, 0.6f);
        }
        return shower;
    });
    return clip;
}

const AudioClipRef& Frost() {
    static const AudioClipRef clip = Clip("Frost", 1, [] {
        return CrackingIce(0.7f, 1).Add(Chimes(Body::Glass, {"E6", "B6"}, 0.07f, 0.9f), 0, 0.6f);
    });
    return clip;
}

const AudioClipRef& IceBurst() {
    static const AudioClipRef clip = Clip("IceBurst", 1.8f, [] {
        Sound burst = CrackingIce(1.6f, 2).Add(Strike(Body::Drum, 0.5f, 75), 0, 0.9f);
        return burst.Add(Chimes(Body::Glass, {"A6", "F6", "D6", "Bb5", "G6", "E5"}, 0.05f, 1.1f), 0, 0.7f);
    });
    return clip;
}

const AudioClipRef& IceDome() {
    static const AudioClipRef clip = Clip("IceDome", 2.4f, [] {
        Sound swell = Noise(0.6f).BandPass({{0, 400}, {0.6f, 5000}}, 6).Normalize(0.7f).Fade(0.2f, 0.25f);
        // Only 0.02 s apart, the two bells sound almost as one chord. They enter before the swell
        // fades and end at 2.37 s.
        return swell.Add(Chimes(Body::Bell, {"D4", "A4"}, 0.02f, 2.1f), 0.25f);
    });
    return clip;
}

const AudioClipRef& Revival() {
    static const AudioClipRef clip = Clip("Revival", 2.2f, [] {
        Sound rising = Chimes(Body::Glass, {"C5", "E5", "G5", "C6", "E6", "G6"}, 0.11f, 1.4f);
        // The voice holds C5, the lowest note of the chimes, and stays faint beneath them.
        return rising.Add(Voice(1.8f, Pitch("C5"), {.size = 0.8f}).Fade(0.6f, 0.9f), 0.1f, 0.3f);
    });
    return clip;
}

const AudioClipRef& Blizzard() {
    static const AudioClipRef clip = Clip("Blizzard", 10, [] {
        // Gusts are peaks of the band's centre frequency, not of loudness; the uneven heights keep
        // the wind from sounding regular.
        const Envelope gusts = {{0, 350}, {1.5f, 900}, {3, 520}, {4.5f, 1150}, {6, 600}, {7.5f, 980}, {10, 380}};
        Sound wind = Noise(10).BandPass(gusts, 9).Normalize();
        wind.Add(Noise(10, 1).HighPass(4000).Normalize().Flutter(3, 0.7f), 0, 0.2f);
        return wind.Fade(0.6f, 1.5f);
    });
    return clip;
}

const AudioClipRef& Whispers() {
    static const AudioClipRef clip = Clip("Whispers", 3, [] {
        Sound whispers = Drone(3, 55, 58).Gain(0.35f).Fade(0.2f, 1.5f);
        for (int soul = 0; soul < 4; ++soul) {
            const Throat throat = {.from = Vowel::A, .to = Vowel::U, .breath = 0.9f, .seed = soul};
            // Voices enter 0.4 s apart at 330, 290, 250 and 210 Hz and all sink to 170, so they
            // draw together.
            whispers.Add(Voice(1.2f, {{0, 330 - 40.f * soul}, {1.2f, 170}}, throat).Normalize(), 0.4f * soul, 0.6f);
        }
        return whispers;
    });
    return clip;
}

const AudioClipRef& Seeking() {
    static const AudioClipRef clip = Clip("Seeking", 0.9f, [] {
        return Tone(Wave::Triangle, 0.9f, {{0, 280}, {0.9f, 840}}, 0.05f)
            .Tremolo({{0, 9}, {0.9f, 26}})
            .Fade(0.05f, 0.5f);
    });
    return clip;
}

const AudioClipRef& Vortex() {
    static const AudioClipRef clip = Clip("Vortex", 5.2f, [] {
        Sound vortex = Drone(5.2f, {{0, 42}, {5.2f, 84}}, {{0, 45}, {5.2f, 91}});
        vortex.Add(Noise(5.2f).BandPass({{0, 300}, {5.2f, 1500}}, 5).Normalize(), 0, 0.5f);
        // The tremolo covers drone and wind alike, so both pulse together, from 2 up to 11 times a
        // second.
        return vortex.Tremolo({{0, 2}, {5.2f, 11}}, 0.6f).Fade(0.15f, 0.6f);
    });
    return clip;
}

const AudioClipRef& Grasp() {
    static const AudioClipRef clip = Clip("Grasp", 3, [] {
        const Throat throat = {.from = Vowel::O, .to = Vowel::U, .size = 2.2f, .growl = 0.9f};
        Sound earth = Crackle(3, {{0, 400}, {3, 20}}).LowPass(900).Normalize(0.7f).Add(Boom(0.8f, 3), 0, 0.7f);
        return earth.Add(Voice(2.4f, {{0, 75}, {0.7f, 95}, {2.4f, 40}}, throat).Normalize(), 0.3f).Fade(0, 0.8f);
    });
    return clip;
}

const AudioClipRef& DarkBlast() {
    static const AudioClipRef clip = Clip("DarkBlast", 1.3f, [] {
        // Most of the fall, from 1300 to 240 Hz, happens in the first 0.12 s, which makes the
        // attack.
        const Sound shriek = Tone(Wave::Saw, 0.7f, {{0, 1300}, {0.12f, 240}, {0.7f, 50}}).LowPass(2200, 4).Decay(0.9f);
        return Boom(1.3f, 4).Add(shriek, 0, 0.8f);
    });
    return clip;
}

} // namespace Halvesk::SpellSounds
