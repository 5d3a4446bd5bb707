#include "ui/health/FadingHealthBar.h"

#include "foundation/objects/ImageExtension.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "ui/floating/FloatTextCanvas.h"

namespace Halvesk {

bool FadingHealthBar::IsHealthBarVisible() const {
    return FillBarPart->IsEnabled();
}

void FadingHealthBar::ShowHealthBar() {
    SetAlpha(1);
    SetPartsEnabled(true);
    Resume(Phase::Update);
}

void FadingHealthBar::HideHealthBar() {
    isCountingDown = false;
    SetPartsEnabled(false);
}

void FadingHealthBar::ShowForAWhile() {
    ShowHealthBar();
    timeFromLastHit = 0;
    isCountingDown = true;
}

void FadingHealthBar::Update() {
    // Most of a crowd's bars are hidden, and cost nothing until a hit shows them.
    if (!IsHealthBarVisible()) {
        RestFrom(Phase::Update);
        return;
    }
    if (const Ref<SceneObject> eye = FloatTextCanvas::MainCamera()) {
        FaceEye(*eye);
    }
    timeFromLastHit += Time::Delta();
    const float timeLeft = timeToShowHealthBarAfterHit - timeFromLastHit;
    if (timeLeft <= 0 && isCountingDown) {
        HideHealthBar();
    } else {
        SetAlpha(timeLeft < timeOfHealthBarVanishing ? Clamp01(timeLeft / timeOfHealthBarVanishing) : 1);
    }
}

void FadingHealthBar::SetAlpha(float alpha) {
    for (const Ref<Image>& part : {FillBarPart, BackgroundPart, OutlinePart}) {
        ImageExtension::ChangeAlpha(*part, alpha);
    }
}

void FadingHealthBar::SetPartsEnabled(bool enabled) {
    for (const Ref<Image>& part : {FillBarPart, BackgroundPart, OutlinePart}) {
        part->SetEnabled(enabled);
    }
    // The bar has a canvas of its own, which need not walk its hidden parts in every frame.
    if (const Ref<Canvas> canvas = Get<Canvas>()) {
        canvas->SetEnabled(enabled);
    }
}

} // namespace Halvesk
