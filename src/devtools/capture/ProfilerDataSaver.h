#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class InputAction;
class WavesController;

/// Records the frame profiler's log while asked to, in files of 300 frames named after their number and the wave
/// that was on when each began: "profiler_0_wave_2" and on in the data folder. Each recording begins at 0 again.
/// One lives in a process, across scene loads: a later copy destroys itself.
class ProfilerDataSaver : public Component {
public:
    static inline Ref<ProfilerDataSaver> instance;

    static constexpr int FramesPerFile = 300;

    Ref<InputAction> startRecordingInput;
    Ref<InputAction> stopRecordingInput;

    bool IsRecording() const { return isRecording; }
    void StartRecording();
    void StopRecording();

private:
    void Awake() override;
    void Start() override;
    void Enabled() override;

    Routine Record();
    int CurrentWaveIndex();

    int counter = 0;
    bool isRecording = false;
    Ref<WavesController> waves;
};

} // namespace Halvesk
