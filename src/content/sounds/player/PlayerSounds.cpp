/*
 * Layers a drum blow, a groan sliding from 170 to 85 Hz and two double heartbeats into one clip,
 * built on first use and then shared.
 */
#include "content/sounds/player/PlayerSounds.h"

#include "content/sounds/Synth.h"

namespace Halvesk {

AudioClipRef PlayerDeathSound() {
    static const AudioClipRef clip = Synth::Clip("PlayerDeath", 3.4f, [] {
        using namespace Synth;
        Sound death = Strike(Body::Drum, 0.5f, 70).Normalize();
        const Throat throat{.from = Vowel::A, .to = Vowel::U, .growl = 0.3f, .breath = 0.35f};
        death.Add(Voice(0.8f, {{0, 170}, {0.8f, 85}}, throat).Normalize(), 0.04f, 0.7f);
        // The beats fall at 1.1 and 1.35 s, then at 2.3 and 2.55 s. The last strike ends at 2.85
        // s, leaving 0.55 s of the clip for the reverb.
        for (const float beat : {1.1f, 2.3f}) {
            death.Add(Strike(Body::Drum, 0.3f, 55).Normalize(), beat, 0.8f);
            death.Add(Strike(Body::Drum, 0.3f, 46).Normalize(), beat + 0.25f, 0.55f);
        }
        return death.Reverb(1.2f);
    });
    return clip;
}

} // namespace Halvesk
