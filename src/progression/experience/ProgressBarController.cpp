/*
 * Rewrites the label and the fill at each update, turning 45 percent into a fill of 0.45.
 */
#include "progression/experience/ProgressBarController.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Halvesk {

void ProgressBarController::Update() {
    levelText->text = "level " + std::to_string(level);
    fillImage->fillAmount = static_cast<float>(mySliderInt) * 0.01f;
}

} // namespace Halvesk
