#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class InputAction;

/// Samples the frame rate twice a second of real time while switched on by its input, and at each switch off writes
/// the samples, one a line, to the next of fps0.txt, fps1.txt and so on in the data folder. One lives in a process.
class FpsMeasureController : public Component {
public:
    static inline Ref<FpsMeasureController> instance;

    bool shouldBeEnabled = true;
    Ref<InputAction> interactionInput;

    bool IsReadingFps() const { return isReadingFps; }
    /// The number of the next file.
    int Index() const { return index; }

private:
    void Awake() override;
    void Enabled() override;
    void Update() override;

    void Toggle();
    void Write();

    bool isReadingFps = false;
    float accum = 0;
    int frames = 0;
    float timeLeft = 0;
    std::vector<float> fpsValues;
    int index = 0;
};

} // namespace Halvesk
