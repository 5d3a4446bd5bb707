#pragma once

#include "content/sounds/Synth.h"

namespace Halvesk {

/// Plays one note that is held for `seconds`. It may ring on beyond that.
using Instrument = Synth::Sound (*)(float frequency, float seconds);

namespace Instruments {

Synth::Sound Lute(float frequency, float seconds);
Synth::Sound Flute(float frequency, float seconds);
Synth::Sound Horn(float frequency, float seconds);
/// Slow to swell and to fade, for chords.
Synth::Sound Strings(float frequency, float seconds);
/// Short, driving strokes of the bow.
Synth::Sound Cellos(float frequency, float seconds);
Synth::Sound Bell(float frequency, float seconds);
Synth::Sound WarDrum(float frequency, float seconds);
Synth::Sound Tabor(float frequency, float seconds);

} // namespace Instruments

} // namespace Halvesk
