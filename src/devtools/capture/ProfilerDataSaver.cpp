/*
 * Runs one routine that gives the profiler a new file whenever the current one is full, while two
 * input actions start and stop it. `isRecording` guards both ends: a second start leaves the
 * running count alone, and a stop without a recording changes nothing.
 */
#include "devtools/capture/ProfilerDataSaver.h"

#include "coop/waves/WavesController.h"
#include "platform/input/InputAction.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/system/Profiler.h"
#include "platform/system/Strings.h"

namespace Halvesk {

void ProfilerDataSaver::Awake() {
    if (instance && instance.Get() != this) {
        Object().Destroy();
        return;
    }
    instance = *this;
    Scenes::MakePersistent(Object());
}

void ProfilerDataSaver::Start() {
    Profiler::SetLogFile("");
}

void ProfilerDataSaver::Enabled() {
    if (startRecordingInput) {
        WhileEnabled(startRecordingInput->OnPressed, &ProfilerDataSaver::StartRecording);
    }
    if (stopRecordingInput) {
        WhileEnabled(stopRecordingInput->OnPressed, &ProfilerDataSaver::StopRecording);
    }
}

void ProfilerDataSaver::StartRecording() {
    if (isRecording) {
        return;
    }
    isRecording = true;
    StopAllRoutines();
    counter = 0;
    StartRoutine(Record());
}

void ProfilerDataSaver::StopRecording() {
    if (!isRecording) {
        return;
    }
    StopAllRoutines();
    counter = 0;
    isRecording = false;
    Profiler::SetEnabled(false);
}

Routine ProfilerDataSaver::Record() {
    while (true) {
        Profiler::SetLogFile(
            Format("{0}/profiler_{1}_wave_{2}", Folders::Current().saves.string(), counter, CurrentWaveIndex()));
        Profiler::SetBinaryLogging(true);
        Profiler::SetEnabled(true);
        // The frame that names a file was under way before the profiler was asked, so files count the records
        // that they have been written.
        while (Profiler::FramesLogged() < FramesPerFile) {
            co_await NextFrame();
            // Asked for again on each frame, so that a profiler switched off elsewhere in the
            // middle of a file goes on at the next frame instead of leaving this loop waiting.
            Profiler::SetEnabled(true);
        }
        ++counter;
    }
}

int ProfilerDataSaver::CurrentWaveIndex() {
    if (!waves) {
        waves = Scenes::Find<WavesController>();
    }
    // The controller is looked up only while the reference is empty. In a scene without one the
    // file name says wave 0.
    return waves ? waves->ActiveWaveIndex() : 0;
}

} // namespace Halvesk
