/*
 * Synthesises what the two escorts utter and the noises they make: a troop of dwarfs, and a coach
 * with its driver and horses. Recipes for single sounds, such as Call, Whinny or Splinter, are
 * combined on a timeline into the long calls, while many short calls use one recipe alone.
 * DwarfTroopVoice and CarriageVoice fill the same CartVoice struct, so both escorts answer the
 * same events. DwarfSounds and CarriageNoises supply steps, hooves, rolling and impacts, and share
 * ShieldClank and Splinter with the voices. The four sets are function-local statics, made on the
 * first call.
 */
#include "content/sounds/escort/EscortSounds.h"

#include "content/sounds/Synth.h"
#include "content/sounds/music/Instruments.h"
#include "platform/math/Random.h"

#include <span>
#include <utility>

namespace Halvesk {

using namespace Synth;

namespace {

// The number of takes for each spoken call made through Calls. Steps, hooves and impacts state
// their own counts.
constexpr int takes = 3;

// The pitch is a note name such as "F#4", passed on to Pitch. The struct holds the pointer alone,
// so it is meant for string literals.
struct Note {
    const char* pitch;
    float seconds;
};

/// Notes one after another on a horn, each a little apart.
Sound HornMotif(std::initializer_list<Note> notes, float octave = 1) {
    Sound motif;
    float at = 0;
    for (const Note& note : notes) {
        motif.Add(Instruments::Horn(Pitch(note.pitch) * octave, note.seconds), at);
        // A gap of 0.04 s parts the notes. Lengths of 0.35, 0.35 and 0.9 s start at 0, 0.39 and
        // 0.78 s and end at 1.68 s; the moments at which voices join the motifs below are chosen
        // against such sums.
        at += note.seconds + 0.04f;
    }
    return motif.Normalize().Reverb(1.2f, 0.3f);
}

Throat DwarfThroat(Vowel from, Vowel to, int seed) {
    return {.from = from, .to = to, .size = 1.18f, .growl = 0.35f, .breath = 0.18f, .seed = seed};
}

Throat CoachmanThroat(Vowel from, Vowel to, int seed) {
    return {.from = from, .to = to, .size = 1, .growl = 0.12f, .breath = 0.15f, .seed = seed};
}

/// One call: it rises to `pitch`, holds, and falls at the end by `fall`.
Sound Call(float seconds, float pitch, float fall, const Throat& throat) {
    return Voice(seconds,
                 {{0, pitch * 0.82f}, {0.06f, pitch}, {seconds * 0.7f, pitch * 0.97f}, {seconds, pitch * fall}},
                 throat);
}

// It takes nothing but the take number, so it can be handed to Calls as it is. Three short dwarf
// calls use it that way, with pitches of 92, 101 and 110.
Sound DwarfGrunt(int take) {
    const float pitch = 92 + 9 * static_cast<float>(take);
    return Call(0.3f, pitch, 0.75f, DwarfThroat(Vowel::U, Vowel::O, take));
}

// The default length serves shouts that follow a horn. A function with more parameters than the
// take cannot be a recipe itself, which is why the calls below wrap it in lambdas.
Sound DwarfShout(int take, Vowel from, Vowel to, float seconds = 0.5f) {
    const float pitch = 125 + 12 * static_cast<float>(take);
    return Call(seconds, pitch, 0.8f, DwarfThroat(from, to, take)).Normalize().Drive(1.6f);
}

/// Several voices at once, each its own pitch and moment.
Sound Chorus(int voices, float seconds, float pitch, Vowel from, Vowel to, int seed, float size = 1.15f) {
    // The seed is widened before the multiplication, and seeds 0, 1 and 2 start the source at 3,
    // 10 and 17.
    RandomSource random(static_cast<std::uint64_t>(seed) * 7 + 3);
    Sound chorus;
    for (int voice = 0; voice < voices; ++voice) {
        // Each voice gets its own pitch, length, moment and level, so the group does not sound
        // like one voice doubled. A pitch of 130 spreads from 110.5 to 156, and the voices enter
        // within 0.12 s of each other.
        const float own = pitch * random.Range(0.85f, 1.2f);
        const Throat throat{.from = from, .to = to, .size = size, .growl = 0.25f, .breath = 0.2f, .seed = seed + voice};
        chorus.Add(Call(seconds * random.Range(0.8f, 1.1f), own, 0.7f, throat), random.Range(0.0f, 0.12f),
                   random.Range(0.6f, 1.0f));
    }
    return chorus.Normalize().Reverb(0.8f, 0.25f, seed);
}

/// Hurrah after hurrah.
Sound Cheer(int rounds, float pitch, int seed, float size) {
    Sound cheer;
    for (int round = 0; round < rounds; ++round) {
        // The rounds start 0.62 s apart, and a round with a late, long voice lasts about 0.73 s,
        // so one can run into the next. Each is 6 per cent of the base higher: three rounds at 155
        // are sung at 155, 164 and 174.
        cheer.Add(
            Chorus(5, 0.55f, pitch * (1 + 0.06f * static_cast<float>(round)), Vowel::O, Vowel::A, seed + round, size),
            0.62f * static_cast<float>(round));
    }
    return cheer.Normalize();
}

// Metal for the rim, wood for the board and a burst of high noise for the contact. It serves both
// as the plain shield impact and as the start of the dwarfs' long hit call.
Sound ShieldClank(int take) {
    const float ring = 620 + 90 * static_cast<float>(take);
    Sound clank = Strike(Body::Metal, 0.45f, ring);
    clank.Add(Strike(Body::Wood, 0.2f, 180 + 20 * static_cast<float>(take)), 0, 0.8f);
    return clank.Add(Noise(0.08f, take).HighPass(1500).Normalize().Decay(0.08f), 0, 0.4f).Normalize();
}

Sound Boot(int take) {
    const float pitch = 70 + 6 * static_cast<float>(take);
    Sound boot = Strike(Body::Drum, 0.16f, pitch);
    return boot.Add(Noise(0.1f, take).LowPass(900).Normalize().Decay(0.08f), 0, 0.5f);
}

Sound Mail(int take) {
    Sound jingle = Crackle(0.3f, {{0, 220}, {0.3f, 40}}, take).BandPass(5200, 4).Normalize();
    return jingle.Add(Strike(Body::Metal, 0.15f, 2100 + 170 * static_cast<float>(take)), 0.02f, 0.25f).Fade(0, 0.1f);
}

// A voice that leaps to 1.45 times its pitch and then sinks to about half. The tremolo quickens
// from 9 to 16 on the way, which breaks the cry into a whinny.
Sound Whinny(int take) {
    const float pitch = 620 + 60 * static_cast<float>(take);
    Sound neigh = Voice(1.1f, {{0, pitch}, {0.15f, pitch * 1.45f}, {0.6f, pitch * 1.1f}, {1.1f, pitch * 0.55f}},
                        {.from = Vowel::I, .to = Vowel::E, .size = 0.7f, .growl = 0.3f, .breath = 0.35f, .seed = take});
    return neigh.Tremolo({{0, 9}, {1.1f, 16}}, 0.7f).Normalize();
}

Sound Snort(int take) {
    return Noise(0.4f, take).BandPass({{0, 900}, {0.4f, 400}}, 3).Normalize().Gain({{0, 0}, {0.03f, 1}, {0.4f, 0}});
}

Sound WhipCrack(int take) {
    Sound crack = Noise(0.12f, take).HighPass(2500).Normalize().Decay(0.06f);
    return crack.Add(Strike(Body::Wood, 0.08f, 1800), 0, 0.4f).Reverb(0.4f, 0.2f, take);
}

// The take moves the wooden clop by 35, while the stone click stays at 2.4 times the hoof's own
// pitch. The click comes 0.004 s later, too close to be heard as a second step.
Sound Hoof(int take, float pitch) {
    Sound clop = Strike(Body::Wood, 0.14f, pitch + 35 * static_cast<float>(take));
    return clop.Add(Strike(Body::Stone, 0.1f, pitch * 2.4f), 0.004f, 0.5f)
        .Add(Noise(0.07f, take).BandPass(1800, 1.5f).Normalize().Decay(0.05f), 0, 0.35f);
}

Sound Rolling() {
    constexpr float seconds = 3;
    // Half a second more than the 3 s clip is made, for the loop at the end to overlap.
    Sound rumble = Noise(seconds + 0.5f, 11).LowPass(160).Normalize().Flutter(6, 0.6f, 4);
    rumble.Add(Crackle(seconds + 0.5f, 9, 5).BandPass(900, 3).Normalize(), 0, 0.45f);
    for (int creak = 0; creak < 3; ++creak) {
        // Creaks at 0.4, 1.4 and 2.4 s lie one second apart, also from the last to the first of
        // the next round. The last is over by 2.75 s, before the seam begins.
        const float at = 0.4f + static_cast<float>(creak);
        rumble.Add(Voice(0.35f, {{0, 340}, {0.35f, 260}},
                         {.from = Vowel::E, .to = Vowel::I, .size = 0.6f, .growl = 0.9f, .breath = 0.5f, .seed = creak})
                       .Normalize(),
                   at, 0.12f);
    }
    return rumble.Loop(0.5f);
}

// Breaking wood, used for the coach's impacts, its long hit call and its end. The crackle thins
// out from 900 to 30, so the break comes first and the splinters trail after it.
Sound Splinter(int take) {
    Sound crack = Crackle(0.5f, {{0, 900}, {0.5f, 30}}, take).BandPass(1400, 1.5f).Normalize();
    crack.Add(Strike(Body::Wood, 0.5f, 130 + 25 * static_cast<float>(take)), 0, 0.9f);
    return crack.Add(Noise(0.3f, take).LowPass(600).Normalize().Decay(0.3f), 0, 0.5f).Normalize().Drive(2);
}

AudioClips Calls(const std::string& name, float seconds, const std::function<Sound(int)>& recipe) {
    return Variations(name, takes, seconds, recipe);
}

} // namespace

// Events come in pairs, a long call and a short one, apart from cartDied, which has a single clip.
// The horn motifs do not depend on the take, so there the takes differ by their voices.
const CartVoice& DwarfTroopVoice() {
    static const CartVoice voice{
        .gameStart = Calls("DwarfsOnward", 2.6f,
                           [](int take) {
                               Sound call = HornMotif({{"D3", 0.35f}, {"A3", 0.35f}, {"D4", 0.9f}});
                               // The chorus comes in at 1.6 s, while the last horn note still
                               // sounds until 1.68 s, so the answer follows without a gap.
                               return call.Add(Chorus(4, 0.6f, 130, Vowel::O, Vowel::A, take), 1.6f);
                           }),
        .gameStartShort = Calls("DwarfsHo", 0.7f, [](int take) { return DwarfShout(take, Vowel::O, Vowel::O, 0.6f); }),
        .underAttack = Calls("DwarfsAlarm", 2.4f,
                             [](int take) {
                                 Sound alarm = HornMotif({{"A3", 0.3f}, {"F3", 0.3f}, {"A3", 0.3f}, {"F3", 0.6f}});
                                 return alarm.Add(DwarfShout(take, Vowel::A, Vowel::E), 1.6f);
                             }),
        .underAttackShort =
            Calls("DwarfsToArms", 0.6f, [](int take) { return DwarfShout(take, Vowel::A, Vowel::U, 0.55f); }),
        .cartStart = Calls("DwarfsMarch", 1.9f,
                           [](int take) {
                               Sound call = HornMotif({{"D3", 0.3f}, {"F3", 0.3f}, {"A3", 0.6f}});
                               // The shout enters over the last horn note, which lasts from 0.68
                               // to 1.28 s.
                               return call.Add(DwarfShout(take, Vowel::E, Vowel::O), 1.1f);
                           }),
        .cartStartShort = Calls("DwarfsHup", 0.4f, DwarfGrunt),
        .cartStopped = Calls("DwarfsHalt", 1.2f,
                             [](int take) {
                                 Sound halt = DwarfShout(take, Vowel::A, Vowel::A, 0.45f);
                                 return halt.Add(Chorus(3, 0.35f, 110, Vowel::U, Vowel::O, take), 0.55f, 0.8f);
                             }),
        .cartStoppedShort = Calls("DwarfsHm", 0.35f, DwarfGrunt),
        .nearPlayer = Calls("DwarfsHail", 1.1f,
                            [](int take) {
                                Sound hail = DwarfShout(take, Vowel::E, Vowel::I, 0.4f);
                                // Passing take + 1 makes the answer 12 higher than the first
                                // shout, 137 after 125 for take 0, so it sounds like a second
                                // dwarf.
                                return hail.Add(DwarfShout(take + 1, Vowel::O, Vowel::O, 0.55f), 0.45f);
                            }),
        .nearPlayerShort =
            Calls("DwarfsHey", 0.45f, [](int take) { return DwarfShout(take, Vowel::E, Vowel::I, 0.4f); }),
        .stageFinishedPerfectly = Calls("DwarfsWellDone", 2.4f,
                                        [](int take) {
                                            Sound cheer = Cheer(2, 150, take, 1.15f);
                                            return cheer.Add(HornMotif({{"D4", 0.25f}, {"F#4", 0.5f}}), 1.2f, 0.7f);
                                        }),
        .stageFinishedPerfectlyShort = Calls("DwarfsAye", 0.8f, [](int take) { return Cheer(1, 150, take, 1.15f); }),
        .gameFinished = Calls("DwarfsVictory", 3.6f,
                              [](int take) {
                                  Sound fanfare = HornMotif({{"D3", 0.3f}, {"A3", 0.3f}, {"D4", 0.3f}, {"F#4", 1.1f}});
                                  return fanfare.Add(Cheer(3, 155, take, 1.15f), 1.3f, 0.9f);
                              }),
        .gameFinishedShort = Calls("DwarfsHurrah", 1.4f, [](int take) { return Cheer(2, 155, take, 1.15f); }),
        .escortHit = Calls("DwarfsBlock", 0.8f,
                           [](int take) {
                               Sound block = ShieldClank(take);
                               return block.Add(DwarfGrunt(take), 0.12f, 0.9f);
                           }),
        .escortHitShort = Calls("DwarfsOof", 0.35f, DwarfGrunt),
        .cartDied = Clip("DwarfsFall", 3,
                         [] {
                             Sound lament = HornMotif({{"D3", 0.6f}, {"C3", 0.6f}, {"A2", 1.3f}}, 1);
                             // The lament starts beneath the first horn note, quieter than the
                             // horn, and falls from O to U. As there is one take, its seed is
                             // fixed.
                             return lament.Add(Chorus(4, 1.1f, 95, Vowel::O, Vowel::U, 9), 0.4f, 0.7f);
                         }),
    };
    return voice;
}

const CartVoice& CarriageVoice() {
    // This lambda is made anew on each call, while the static below is filled once. The recipes
    // therefore capture it by copy and never refer to the local. It captures nothing itself, so
    // the copy costs nothing.
    const auto shout = [](int take, Vowel from, Vowel to, float seconds) {
        return Call(seconds, 170 + 14 * static_cast<float>(take), 0.78f, CoachmanThroat(from, to, take)).Normalize();
    };
    static const CartVoice voice{
        .gameStart = Calls("CoachDepart", 2.2f,
                           [shout](int take) {
                               Sound call = HornMotif({{"C4", 0.25f}, {"E4", 0.25f}, {"G4", 0.7f}}, 2);
                               // The whip cracks at 1.25 s, just before the horn ends at 1.28 s,
                               // and the driver shouts after it at 1.4 s.
                               return call.Add(WhipCrack(take), 1.25f).Add(shout(take, Vowel::E, Vowel::A, 0.6f), 1.4f);
                           }),
        .gameStartShort =
            Calls("CoachGiddyup", 0.7f, [shout](int take) { return shout(take, Vowel::I, Vowel::A, 0.6f); }),
        .underAttack = Calls("CoachHelp", 2.2f,
                             [shout](int take) {
                                 Sound cry = shout(take, Vowel::E, Vowel::O, 0.7f);
                                 return cry.Add(Whinny(take), 0.8f, 0.8f);
                             }),
        .underAttackShort = Calls("CoachWhoa", 1.1f, Whinny),
        .cartStart = Calls("CoachOnward", 1.6f,
                           [shout](int take) {
                               Sound go = WhipCrack(take);
                               return go.Add(shout(take, Vowel::O, Vowel::A, 0.6f), 0.2f).Add(Snort(take), 0.9f, 0.6f);
                           }),
        .cartStartShort = Calls("CoachCrack", 0.5f, WhipCrack),
        .cartStopped = Calls("CoachHalt", 1.5f,
                             [shout](int take) {
                                 Sound halt = shout(take, Vowel::O, Vowel::A, 0.7f);
                                 return halt.Add(Snort(take), 0.8f, 0.7f);
                             }),
        .cartStoppedShort = Calls("CoachSnort", 0.45f, Snort),
        .nearPlayer = Calls("CoachHail", 1.4f,
                            [](int take) {
                                // Take 0 plays the motif as written, the others an octave lower.
                                return HornMotif({{"G4", 0.2f}, {"G4", 0.2f}, {"C5", 0.6f}}, take == 0 ? 1 : 0.5f);
                            }),
        .nearPlayerShort =
            Calls("CoachHey", 0.45f, [shout](int take) { return shout(take, Vowel::E, Vowel::I, 0.4f); }),
        .stageFinishedPerfectly = Calls("CoachWellDone", 2.2f,
                                        [shout](int take) {
                                            Sound cheer = HornMotif({{"C4", 0.2f}, {"G4", 0.2f}, {"C5", 0.6f}});
                                            return cheer.Add(shout(take, Vowel::A, Vowel::O, 0.7f), 1.2f);
                                        }),
        .stageFinishedPerfectlyShort =
            Calls("CoachHurrah", 0.8f, [shout](int take) { return shout(take, Vowel::O, Vowel::A, 0.7f); }),
        .gameFinished =
            Calls("CoachArrived", 3.4f,
                  [](int take) {
                      Sound fanfare = HornMotif({{"C4", 0.22f}, {"E4", 0.22f}, {"G4", 0.22f}, {"C5", 1.1f}}, 1);
                      return fanfare.Add(Cheer(3, 210, take, 1), 1.1f, 0.9f);
                  }),
        .gameFinishedShort = Calls("CoachCheer", 1.4f, [](int take) { return Cheer(2, 210, take, 1); }),
        .escortHit = Calls("CoachOuch", 1.2f,
                           [shout](int take) {
                               Sound hit = Splinter(take);
                               return hit.Add(shout(take, Vowel::A, Vowel::U, 0.4f), 0.15f, 0.8f);
                           }),
        .escortHitShort = Calls("CoachGasp", 0.5f, [shout](int take) { return shout(take, Vowel::A, Vowel::U, 0.4f); }),
        .cartDied = Clip("CoachFall", 3,
                         [] {
                             Sound fall = Splinter(0);
                             // The second break comes 0.25 s after the first and with another
                             // take, so it does not sound like an echo. The horse cries out from
                             // 0.5 s, and the horn takes over at 1.2 s as the cry fades.
                             fall.Add(Splinter(1), 0.25f, 0.8f).Add(Whinny(2), 0.5f, 0.8f);
                             return fall.Add(HornMotif({{"G3", 0.5f}, {"E3", 0.5f}, {"C3", 1.2f}}), 1.2f, 0.6f);
                         }),
    };
    return voice;
}

const DwarfTroopSounds& DwarfSounds() {
    static const DwarfTroopSounds sounds{
        .walk = Variations("DwarfStep", 4, 0.18f, Boot),
        .shieldImpact = Variations("DwarfShieldImpact", 3, 0.45f, ShieldClank),
        .armorWalk = Variations("DwarfMail", 3, 0.3f, Mail),
    };
    return sounds;
}

const CarriageSounds& CarriageNoises() {
    // The pitch is captured by value because the helper's parameter is gone once it returns.
    const auto hooves = [](const std::string& name, float pitch) {
        return Variations(name, 2, 0.16f, [pitch](int take) { return Hoof(take, pitch); });
    };
    // Each leg has its own pitch, so a gait can be heard as four feet: the front hooves are higher
    // than the back ones, and the right higher than the left in both pairs. Two takes, 35 apart,
    // vary each leg.
    static const CarriageSounds sounds{
        .rolling = Clip("CarriageRolling", 3, Rolling),
        .leftFrontHoof = hooves("HoofLeftFront", 520),
        .rightFrontHoof = hooves("HoofRightFront", 560),
        .leftBackHoof = hooves("HoofLeftBack", 470),
        .rightBackHoof = hooves("HoofRightBack", 500),
        .hit = Variations("CarriageHit", 3, 0.55f, Splinter),
    };
    return sounds;
}

} // namespace Halvesk
