/*
 * Turns recipes into audio clips that are rendered on demand. Making a clip stores its recipe in a
 * rendering function; when that runs, it builds the sound, fits it to the clip's length and scales
 * it to a common peak. Mono clips, takes included, are also noted in a shared list that the
 * rendering functions leave alone; stereo clips are not.
 */
#include "content/sounds/Synth.h"
#include "content/sounds/SynthParts.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Halvesk::Synth {

namespace {

constexpr float ClipPeak = 0.9f;

// Weak pointers, so that being listed keeps no clip alive.
constinit std::vector<std::weak_ptr<const AudioClip>> madeClips;

/// Gives a sound its clip's length. One that has to be cut or padded is faded, so that it ends without a click.
void FitTo(Sound& sound, float seconds) {
    constexpr float Tolerance = 0.001f;
    if (sound.Length() > seconds + Tolerance) {
        // Cut first, because Fade works back from the present end.
        sound.samples.resize(SampleCount(seconds));
        sound.Fade(0, std::min(0.25f, seconds / 5));
    } else if (sound.Length() < seconds - Tolerance) {
        // Fades the sound's own end, before the silence is added behind it.
        sound.Fade(0, 0.003f);
    }
    sound.samples.resize(SampleCount(seconds));
}

} // namespace

AudioClipRef Clip(std::string name, float seconds, std::function<Sound()> recipe) {
    AudioClipRef clip = std::make_shared<AudioClip>(std::move(name), seconds, 1, [seconds, recipe = std::move(recipe)] {
        Sound sound = recipe();
        FitTo(sound, seconds);
        return std::move(sound.Normalize(ClipPeak).samples);
    });
    // Drops dead entries at each new clip, so that the list does not grow for ever.
    std::erase_if(madeClips, [](const auto& made) { return made.expired(); });
    madeClips.push_back(clip);
    return clip;
}

AudioClips AllClips() {
    AudioClips clips;
    for (const auto& made : madeClips) {
        if (AudioClipRef clip = made.lock()) {
            clips.push_back(std::move(clip));
        }
    }
    return clips;
}

AudioClips Variations(const std::string& name, int count, float seconds, const std::function<Sound(int)>& recipe) {
    AudioClips clips;
    for (int take = 0; take < count; ++take) {
        // Names count from 1 but takes from 0: "WoodThud1" plays take 0.
        clips.push_back(Clip(name + std::to_string(take + 1), seconds, [recipe, take] { return recipe(take); }));
    }
    return clips;
}

AudioClipRef StereoClip(std::string name, float seconds, std::function<Stereo()> recipe) {
    return std::make_shared<AudioClip>(std::move(name), seconds, 2, [seconds, recipe = std::move(recipe)] {
        Stereo stereo = recipe();
        FitTo(stereo.left, seconds);
        FitTo(stereo.right, seconds);
        // One gain for both sides keeps their balance: peaks of 0.6 and 0.3 become 0.9 and 0.45.
        const float gain = ClipPeak / std::max({stereo.left.Peak(), stereo.right.Peak(), 1e-6f});
        std::vector<float> interleaved;
        interleaved.reserve(2 * stereo.left.samples.size());
        for (std::size_t i = 0; i < stereo.left.samples.size(); ++i) {
            interleaved.push_back(stereo.left.samples[i] * gain);
            interleaved.push_back(stereo.right.samples[i] * gain);
        }
        return interleaved;
    });
}

} // namespace Halvesk::Synth
