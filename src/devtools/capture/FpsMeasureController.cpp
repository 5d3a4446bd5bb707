/*
 * Counts frames against unscaled time while reading is on, and keeps one averaged sample per
 * interval until Toggle switches it off and writes them out. The object outlives scene changes, so
 * the samples and the file number carry over from scene to scene.
 */
#include "devtools/capture/FpsMeasureController.h"

#include "platform/input/InputAction.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

#include <fstream>

namespace Halvesk {
namespace {

constexpr float SampleInterval = 0.5f;

} // namespace

void FpsMeasureController::Awake() {
    if (!shouldBeEnabled) {
        Object().Destroy();
        return;
    }
    // A second copy removes only its own component and leaves the first as the instance; the check
    // above removes the whole object.
    if (instance && instance.Get() != this) {
        Destroy();
        return;
    }
    instance = *this;
    Scenes::MakePersistent(Object());
}

void FpsMeasureController::Enabled() {
    if (interactionInput) {
        WhileEnabled(interactionInput->OnPressed, &FpsMeasureController::Toggle);
    }
}

void FpsMeasureController::Update() {
    if (!isReadingFps) {
        return;
    }
    const float frame = Time::UnscaledDelta();
    timeLeft -= frame;
    accum += frame;
    ++frames;
    if (timeLeft <= 0) {
        // Frames over the time they took: 45 frames in 0.5 seconds give 90.
        const float sample = static_cast<float>(frames) / accum;
        fpsValues.push_back(sample);
        Log::Error("{}", FloatToText(sample));
        // Adding the interval, rather than setting it, keeps the overshoot: at -0.01 the next
        // sample is due in 0.49 seconds, so the samples do not drift.
        timeLeft += SampleInterval;
        accum = 0;
        frames = 0;
    }
}

void FpsMeasureController::Toggle() {
    isReadingFps = !isReadingFps;
    Log::Error("Reading fps set to: {}", ToText(isReadingFps));
    if (!isReadingFps) {
        Write();
    }
}

void FpsMeasureController::Write() {
    const std::string path = Format("{0}/fps{1}.txt", Folders::Current().saves.string(), index);
    std::ofstream file(path, std::ios::trunc);
    for (const float sample : fpsValues) {
        file << FloatToText(sample) << '\n';
    }
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only then.
    file.close();
    if (!file) {
        // The samples stay for the next try.
        Log::Error("Cannot write the frame rates to \"{}\"", path);
        return;
    }
    // Reached only after a successful write, so a failed one uses the same file name again next
    // time.
    ++index;
    fpsValues.clear();
}

} // namespace Halvesk
