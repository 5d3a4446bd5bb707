#pragma once

#include "content/sounds/music/Instruments.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>

namespace Halvesk {

/// One member of the band.
struct Musician {
    Instrument instrument;
    float gain = 1;
    /// From -1, left, to 1, right.
    float pan = 0;
};

/// A piece of music that loops, written part by part. Bars count from 0.
class Score {
public:
    struct Metre {
        float beatsPerMinute;
        int beatsPerBar;
        int bars;

        constexpr float Beat() const { return 60 / beatsPerMinute; }
        constexpr float Length() const { return Beat() * static_cast<float>(beatsPerBar * bars); }
    };

    explicit Score(const Metre& metre) : metre(metre) {}

    /// `notes` is like "D4 F4:0.5 -:1.5 | A4:3": a pitch or a rest, and its beats unless that is one. Bar lines only
    /// help the reader.
    void Play(const Musician& musician, int firstBar, std::string_view notes, int times = 1);
    /// Repeats a figure over `chords`, one to a bar, like "Dm Bb C". The figure is written like notes, but with the
    /// chord's steps for pitches: 1, 3, 5, 8, 10 and 12, counted from its root in `octave`.
    void Accompany(const Musician& musician, int firstBar, std::string_view chords, int octave,
                   std::string_view figure);

    /// In a hall that rings for so many seconds. The end rings on into the start.
    Synth::Stereo Perform(float hallSeconds) const;

private:
    using PitchOf = std::function<float(std::string_view name)>;

    /// Returns the beat after the last note.
    float Write(const Musician& musician, float beat, std::string_view notes, const PitchOf& pitchOf);

    Metre metre;
    Synth::Stereo mix;
    /// A note that comes again is played only once.
    std::map<std::tuple<std::uintptr_t, float, float>, Synth::Sound> takes;
};

} // namespace Halvesk
