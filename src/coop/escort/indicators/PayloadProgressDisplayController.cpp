/*
 * Shows the escort's progress by redrawing a text, a slider and a clock whenever the match, the
 * waves, the cart or the game clock raise an event. The active wave index serves as the stage
 * index. Start reads the number of stages before it subscribes or draws, because both the text and
 * the slider's range depend on it.
 */
#include "coop/escort/indicators/PayloadProgressDisplayController.h"

#include "coop/escort/CartController.h"
#include "coop/escort/PayloadGameTimeController.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/waves/WavesController.h"
#include "foundation/time/Timer.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

std::string PayloadProgressDisplayController::StageText(const std::string& label, float reached, float count) {
    return Format("{0} {1}/{2}", label, reached, count);
}

void PayloadProgressDisplayController::Start() {
    // The highest index is one less than the count: a highest index of 2 gives 3 stages.
    stagesCount = static_cast<float>(payloadStageController->MaxStageIndex() + 1);
    const Lifetime life = subscriptions.Watch();
    payloadGameTimeController->OnTimeChanged.AddWhile(life, this, [this](float seconds) { UpdateTimeText(seconds); });
    WavesController::OnActiveWaveIndexChange.AddWhile(life, this, [this](int index) { UpdateProgressInfo(index); });
    WaveMatchController::OnGameStarted.AddWhile(life, this, [this] { UpdateProgressInfo(); });
    CartController::OnCartDied.AddWhile(life, this, [this] { UpdateProgressInfo(); });
    WaveMatchController::OnGameFinished.AddWhile(life, this, [this] { ShowFinishedProgressInfo(); });
    stateProgressSlider->maxValue = stagesCount;
    // The events only report later changes, so the first picture is drawn by hand.
    UpdateProgressInfo();
    gameTimeText->text = LocalizedStringsCore::txtGameTime;
}

void PayloadProgressDisplayController::Destroyed() {
    subscriptions.End();
}

void PayloadProgressDisplayController::UpdateProgressInfo() {
    const Ref<WavesController> waves = WavesController::Instance();
    // Without a waves controller the first stage is assumed.
    UpdateProgressInfo(waves ? waves->ActiveWaveIndex() : 0);
    UpdateTimeText(payloadGameTimeController->GameDurationTime());
}

void PayloadProgressDisplayController::UpdateProgressInfo(int currentStageIndex) {
    const Ref<WaveMatchController> match = WaveMatchController::Instance();
    const bool hasStarted = match && match->HasBegun();
    const std::string& label = LocalizedStringsCore::lbStage;
    // The text counts from 1 and the slider from 0: index 1 of 3 gives "2/3" on the text and 1 on
    // the slider, which thus shows the stages already completed. Before the match has begun the
    // text reads "0/3".
    stageProgressText->text = hasStarted ? StageText(label, static_cast<float>(currentStageIndex) + 1, stagesCount)
                                         : Format("{0} 0/{1}", label, stagesCount);
    stateProgressSlider->SetValue(static_cast<float>(currentStageIndex));
}

void PayloadProgressDisplayController::UpdateTimeText(float value) {
    scoreboardTimeText->text = Timer::GetStringConvertTimeTostring(value, TimeFormat::mmss);
}

void PayloadProgressDisplayController::ShowFinishedProgressInfo() {
    const Ref<CartController> cart = CartController::Instance();
    // Only a surviving cart fills the board. After a loss the stage that was reached stays on
    // display.
    if (!cart || !cart->IsAlive()) {
        return;
    }
    stageProgressText->text = StageText(LocalizedStringsCore::lbStage, stagesCount, stagesCount);
    stateProgressSlider->SetValue(stateProgressSlider->maxValue);
}

} // namespace Halvesk
