/*
 * Synthesises the catapult's sounds from noise, tones and struck bodies. Each public function
 * holds its clips in a function-local static, so the recipe is set up on the first call and later
 * calls return the same object. The shot and the reload share one timber groan, and the take
 * number shifts pitches or feeds the noise, so that takes of one sound differ.
 */
#include "content/sounds/siege/CatapultSounds.h"

#include "content/sounds/Synth.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {
namespace {

using namespace Synth;

/// Timber straining under the rope: a rough, falling groan.
Sound CatapultCreak(float seconds, float from, float to, int take) {
    // The saw added below runs at a quarter of this band's frequency: a groan from 700 to 300 gets
    // a tone from 175 to 75 under the crackle.
    Sound creak = Crackle(seconds, {{0, 60}, {seconds, 25}}, take).BandPass({{0, from}, {seconds, to}}, 6).Normalize();
    return creak.Add(Tone(Wave::Saw, seconds, {{0, from / 4}, {seconds, to / 4}}).LowPass(900).Normalize(), 0, 0.35f)
        .Fade(0.02f, seconds * 0.4f);
}

} // namespace

const AudioClips& CatapultShotSounds() {
    static const AudioClips clips = Variations("CatapultShot", 2, 1.2f, [](int take) {
        Sound shot = CatapultCreak(0.25f, 700 + 60 * take, 300, take);
        Sound thump = Strike(Body::Wood, 0.9f, 70 + 8 * take);
        thump.Add(Noise(0.3f, take).LowPass(500).Normalize().Decay(0.25f), 0, 0.7f);
        // The thump enters at 0.17 s, before the 0.25 s groan has died away, so the two run into
        // each other.
        return shot.Add(thump, 0.17f)
            .Add(Strike(Body::Wood, 0.4f, 190), 0.19f, 0.4f)
            .Reverb(0.8f, 0.2f, take)
            .Normalize();
    });
    return clips;
}

const AudioClips& CatapultReloadSounds() {
    static const AudioClips clips = Variations("CatapultReload", 1, 3, [](int take) {
        Sound ratchet(3);
        // The 22 clicks, 0.13 s apart, run from 0.1 s to 2.83 s and so stay inside the 3 s sound.
        for (int click = 0; click < 22; ++click) {
            const float at = 0.1f + static_cast<float>(click) * 0.13f;
            ratchet.Add(Strike(Body::Wood, 0.08f, 900 + 40 * static_cast<float>(click % 3)), at, 0.8f);
            ratchet.Add(Strike(Body::Metal, 0.05f, 2300), at + 0.01f, 0.25f);
        }
        // Going from 420 up to 520 makes this groan rise, unlike the shot's.
        return ratchet.Add(CatapultCreak(2.8f, 420, 520, take), 0.1f, 0.3f).Normalize();
    });
    return clips;
}

const AudioClipRef& CatapultRockWhoosh() {
    static const AudioClipRef clip =
        Clip("CatapultRockWhoosh", 1, [] { return Noise(1.2f, 3).BandPass(380, 2).Loop(0.25f).Tremolo(3, 0.6f); });
    return clip;
}

const AudioClips& CatapultRockCrashes() {
    static const AudioClips clips = Variations("CatapultRockCrash", 3, 1.4f, [](int take) {
        Sound crash = Strike(Body::Stone, 1, 60 + 12 * take);
        crash.Add(Noise(1.2f, take).LowPass({{0, 3000}, {1, 300}}).Normalize().Decay(0.6f), 0, 0.8f);
        crash.Add(Crackle(0.8f, {{0, 120}, {0.8f, 10}}, take).LowPass(2500).Normalize(), 0.05f, 0.5f);
        return crash.Reverb(1, 0.3f, take).Normalize();
    });
    return clips;
}

} // namespace Halvesk
