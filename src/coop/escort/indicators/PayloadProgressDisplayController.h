#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class PayloadGameTimeController;
class PayloadStageController;
class Slider;
class Text;

/// The escort's board: the stage reached, on a text and a slider, and the match time.
class PayloadProgressDisplayController : public Component {
public:
    // Set by the scene.
    Ref<PayloadGameTimeController> payloadGameTimeController;
    Ref<Text> gameTimeText;
    Ref<Text> scoreboardTimeText;
    Ref<Text> stageProgressText;
    Ref<Slider> stateProgressSlider;
    Ref<PayloadStageController> payloadStageController;

    float StagesCount() const { return stagesCount; }

    void UpdateProgressInfo();
    void UpdateProgressInfo(int currentStageIndex);
    void UpdateTimeText(float value);
    void ShowFinishedProgressInfo();

    /// "Stage 2/3", with the label in the player's language.
    static std::string StageText(const std::string& label, float reached, float count);

private:
    void Start() override;
    void Destroyed() override;

    Lifespan subscriptions;
    float stagesCount = 0;
};

} // namespace Halvesk
