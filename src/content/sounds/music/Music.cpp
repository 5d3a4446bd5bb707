/*
 * Writes three looping pieces as lines of text and turns each into a stereo clip. A piece creates
 * a Score from its metre, adds its parts in layers and ends with Perform, which mixes in the hall.
 * The accessors hand the piece to StereoClip with the length of that same metre, so clip and loop
 * agree. Each clip is a function-local static: it is set up on the first call and the returned
 * reference stays valid afterwards.
 */
#include "content/sounds/music/Music.h"

#include "content/sounds/music/Score.h"

namespace Halvesk {
namespace {

// At 96 beats a minute a beat lasts 0.625 s, so 32 bars of 3 beats loop after 60 s. The parts
// below have to fill these bars exactly.
constexpr Score::Metre AirMetre{96, 3, 32};
constexpr Score::Metre MarchMetre{112, 4, 32};
constexpr Score::Metre LamentMetre{62, 4, 8};

// Spreads each chord over three string parts: the root low in the middle, the third to the left
// and the fifth to the right. Dm gives D2, F3 and A3. `beats` should be a full bar, or the chords
// leave gaps.
void HoldChords(Score& score, int firstBar, std::string_view chords, int beats, float gain) {
    const std::string held = ":" + std::to_string(beats);
    score.Accompany({Instruments::Strings, gain * 1.2f, 0}, firstBar, chords, 2, "1" + held);
    score.Accompany({Instruments::Strings, gain, -0.6f}, firstBar, chords, 3, "3" + held);
    score.Accompany({Instruments::Strings, gain, 0.6f}, firstBar, chords, 3, "5" + held);
}

Synth::Stereo Air() {
    constexpr std::string_view Chords = "Dm C Bb F Gm Dm C Am | F C Gm Dm Bb F C Dm";
    constexpr std::string_view Tune = "A4 D5:1.5 E5:0.5 | E5 G5 E5 | F5:1.5 E5:0.5 D5 | C5:2 A4 | "
                                      "Bb4 D5 G5 | F5:1.5 E5:0.5 D5 | E5 D5 C5 | A4:3 | "
                                      "A5:1.5 G5:0.5 F5 | G5:2 E5 | G5 F5:0.5 E5:0.5 D5 | F5:2 A4 | "
                                      "Bb4 D5 F5 | A5:1.5 G5:0.5 F5 | E5 C5 E5 | D5:3";
    // Tune and chords both cover 16 bars, so the piece goes through them twice: lute first, then
    // flute over a busier lute. Play counts beats straight on, so a bar of the tune that doesn't
    // add up to 3 would shift all the notes after it.
    Score score(AirMetre);
    score.Accompany({Instruments::Lute, 0.42f, -0.35f}, 0, Chords, 3, "1 5 8");
    score.Play({Instruments::Lute, 0.7f, 0.25f}, 0, Tune);
    HoldChords(score, 0, Chords, 3, 0.06f);

    score.Accompany({Instruments::Lute, 0.42f, -0.35f}, 16, Chords, 3, "1:0.5 5:0.5 8:0.5 10:0.5 8:0.5 5:0.5");
    score.Play({Instruments::Flute, 0.27f, 0.25f}, 16, Tune);
    HoldChords(score, 16, Chords, 3, 0.1f);
    // The pattern is two bars long, so 8 rounds fill bars 16 to 31.
    score.Play({Instruments::WarDrum, 0.22f}, 16, "D2:3 | D2:2 A2", 8);
    return score.Perform(2.2f);
}

Synth::Stereo March() {
    constexpr std::string_view CallChords = "Dm Dm Bb C Dm Dm Gm A";
    constexpr std::string_view Call = "D4:1.5 D4:0.5 A4:2 | G4:0.5 F4:0.5 E4 F4 D4 | F4:1.5 F4:0.5 Bb4:2 | "
                                      "A4:0.5 G4:0.5 F4 G4:2 | D4:1.5 D4:0.5 A4:2 | C5 A4 F4 A4 | "
                                      "Bb4:1.5 A4:0.5 G4:2 | A4:3 -";
    constexpr std::string_view AnswerChords = "Bb F C Dm Bb F Gm A";
    constexpr std::string_view Answer = "D5:2 C5 Bb4 | A4:3 F4 | G4:1.5 A4:0.5 G4 E4 | F4 G4 A4:2 | "
                                        "D5:2 F5 D5 | C5:3 A4 | Bb4 A4 G4 Bb4 | A4:2 E4 C#4";
    constexpr int BarsInStrain = 8;
    Score score(MarchMetre);
    int bar = 0;
    // Four strains of 8 bars make up the 32 of the metre. The last chord is A, which pulls back to
    // the Dm at the start of the loop.
    for (const std::string_view chords : {CallChords, CallChords, AnswerChords, AnswerChords}) {
        score.Accompany({Instruments::Cellos, 0.4f, 0.3f}, bar, chords, 2,
                        "1:0.5 1:0.5 8:0.5 1:0.5 5:0.5 1:0.5 8:0.5 5:0.5");
        HoldChords(score, bar, chords, 4, 0.1f);
        bar += BarsInStrain;
    }
    score.Play({Instruments::WarDrum, 0.6f}, 0, "D2:1.5 D2:0.5 A2 D2 | D2:1.5 D2:0.5 A2 A2:0.5 A2:0.5", 16);
    // Two bars of drum 16 times last the whole march, but one bar of tabor 16 times covers only
    // bars 8 to 23, leaving the first and last strains without it.
    score.Play({Instruments::Tabor, 0.13f, -0.4f}, 8, "- A3 -:0.5 A3:0.25 A3:0.25 A3:0.5 A3:0.5", 16);

    score.Play({Instruments::Horn, 0.42f, -0.2f}, 8, Call);
    score.Play({Instruments::Horn, 0.42f, -0.2f}, 16, Answer);
    score.Play({Instruments::Flute, 0.24f, 0.2f}, 24, Answer);
    score.Accompany({Instruments::Lute, 0.3f, -0.5f}, 24, AnswerChords, 3, "8:0.5 5:0.5 10:0.5 5:0.5 12:0.5 10:0.5 8");
    return score.Perform(1.7f);
}

Synth::Stereo Lament() {
    constexpr std::string_view Chords = "Dm Bb Gm A Dm F A Dm";
    Score score(LamentMetre);
    HoldChords(score, 0, Chords, 4, 0.17f);
    score.Play({Instruments::Flute, 0.3f, 0.2f}, 0,
               "A4:2 F4 E4 | D4:2 F4:2 | G4:1.5 A4:0.5 Bb4:2 | A4:3 - | D5:2 C5 A4 | A4:2 C5:2 | A4 G4 E4:2 | D4:3 -");
    score.Accompany({Instruments::Lute, 0.3f, -0.4f}, 0, Chords, 3, "1 5 10:2");
    score.Play({Instruments::Bell, 0.3f, -0.2f}, 0, "D4:16", 2);
    // The half-beat stroke falls on beat 7.5 of every 8, as a softer upbeat to the next heavy one.
    score.Play({Instruments::WarDrum, 0.35f}, 0, "D2:7.5 D2:0.5", 4);
    return score.Perform(3);
}

} // namespace

const AudioClipRef& Music::Menu() {
    static const AudioClipRef clip = Synth::StereoClip("MenuMusic", AirMetre.Length(), Air);
    return clip;
}

const AudioClipRef& Music::Match() {
    static const AudioClipRef clip = Synth::StereoClip("MatchMusic", MarchMetre.Length(), March);
    return clip;
}

const AudioClipRef& Music::GameOver() {
    static const AudioClipRef clip = Synth::StereoClip("GameOverMusic", LamentMetre.Length(), Lament);
    return clip;
}

} // namespace Halvesk
