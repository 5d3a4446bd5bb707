/*
 * Reads parts written as text and mixes them into one stereo loop. Play and Accompany split the
 * text into words and place them in time, and both go through Write, which plays or reuses a take
 * and adds it to the mix. Perform comes last, since it renders only the parts added so far; it
 * works on copies, so the mix itself stays dry.
 */
#include "content/sounds/music/Score.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

namespace Halvesk {
namespace {

// Bar lines are dropped only when they stand alone between spaces; in "|D4" the line would stay
// part of the word.
std::vector<std::string> WordsOfScore(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        if (word != "|") {
            words.push_back(word);
        }
    }
    return words;
}

// The beats stay at 1 without a colon, and also if no number follows it, since from_chars then
// leaves its target alone.
float BeatsOf(std::string_view word) {
    float beats = 1;
    if (const std::size_t colon = word.find(':'); colon != std::string_view::npos) {
        std::from_chars(word.data() + colon + 1, word.data() + word.size(), beats);
    }
    return beats;
}

// Steps count from 1. Step 10 of a minor chord is degree 2 an octave up: 12 + 4 - 1 = 15
// semitones. Step 0 would give degree -1, and at() throws.
int SemitonesOfStep(int step, bool isMinor) {
    constexpr int StepsInOctave = 7;
    constexpr std::array<int, StepsInOctave> MajorScale = {0, 2, 4, 5, 7, 9, 11};
    const int degree = (step - 1) % StepsInOctave;
    return 12 * ((step - 1) / StepsInOctave) + MajorScale.at(degree) - (isMinor && degree == 2 ? 1 : 0);
}

} // namespace

void Score::Play(const Musician& musician, int firstBar, std::string_view notes, int times) {
    auto beat = static_cast<float>(firstBar * metre.beatsPerBar);
    for (int time = 0; time < times; ++time) {
        // Each round starts on the beat where the last one ended, whether or not that is the start
        // of a bar.
        beat = Write(musician, beat, notes, Synth::Pitch);
    }
}

void Score::Accompany(const Musician& musician, int firstBar, std::string_view chords, int octave,
                      std::string_view figure) {
    int bar = firstBar;
    for (const std::string& chord : WordsOfScore(chords)) {
        const bool isMinor = chord.ends_with('m');
        // "Dm" in octave 2 is looked up as "D2", and "Bb" as "Bb2".
        const float root = Synth::Pitch(chord.substr(0, chord.size() - (isMinor ? 1 : 0)) + std::to_string(octave));
        // Each chord starts at its own bar, so a figure of the wrong length can't push later
        // chords out of time.
        Write(musician, static_cast<float>(bar++ * metre.beatsPerBar), figure, [=](std::string_view step) {
            return root * std::exp2(static_cast<float>(SemitonesOfStep(std::stoi(std::string(step)), isMinor)) / 12);
        });
    }
}

Synth::Stereo Score::Perform(float hallSeconds) const {
    constexpr float HallShare = 0.35f;
    // Reverb has to come before Wrap, so that the hall's tail is also carried over into the start
    // of the loop.
    return {Synth::Sound(mix.left).Reverb(hallSeconds, HallShare, 0).Wrap(metre.Length()),
            Synth::Sound(mix.right).Reverb(hallSeconds, HallShare, 3).Wrap(metre.Length())};
}

float Score::Write(const Musician& musician, float beat, std::string_view notes, const PitchOf& pitchOf) {
    constexpr float OffBeatStress = 0.75f;
    // The words are views into the strings of this temporary vector, which lives until the loop
    // ends.
    for (const std::string_view word : WordsOfScore(notes)) {
        const float beats = BeatsOf(word);
        if (const std::string_view name = word.substr(0, word.find(':')); name != "-") {
            const float pitch = pitchOf(name);
            // Gain and pan are left out of the key because they are applied while mixing. The
            // function's address is stored as an integer to give the map a well-defined order.
            const auto [take, isNew] =
                takes.try_emplace({reinterpret_cast<std::uintptr_t>(musician.instrument), pitch, beats});
            if (isNew) {
                take->second = musician.instrument(pitch, beats * metre.Beat()).Normalize();
            }
            // The exact comparison holds for lengths such as 0.25, 0.5 and 1.5, whose sums a float
            // stores without rounding.
            const float gain = musician.gain * (beat == std::floor(beat) ? 1 : OffBeatStress);
            // The squares of the two factors add up to 2 at any pan, which keeps the loudness
            // even: a pan of 0.6 gives 0.63 left and 1.26 right. Beyond -1 or 1 a root would turn
            // into NaN.
            mix.left.Add(take->second, beat * metre.Beat(), gain * std::sqrt(1 - musician.pan));
            mix.right.Add(take->second, beat * metre.Beat(), gain * std::sqrt(1 + musician.pan));
        }
        beat += beats;
    }
    return beat;
}

} // namespace Halvesk
