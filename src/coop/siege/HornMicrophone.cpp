/*
 * Listens for a blow into the horn and tells its player what to do. The owner's client compares
 * each microphone level with a running average and raises an event when it is louder by a set
 * factor. The text controller turns the horn's events into one floating message at a time, adding
 * a microphone indicator when the horn is near the head. A last component keeps its object at the
 * camera while its rotation trails behind.
 */
#include "coop/siege/HornMicrophone.h"

#include "coop/siege/WarHorn.h"
#include "platform/audio/Microphone.h"
#include "platform/system/Log.h"
#include "player/devices/VRDeviceDetector.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/localization/LocalizedStringsQF.h"

namespace Halvesk {

void SalvaPlayerMicrophoneController::Update() {
    if (IsMine()) {
        Hear(Microphone::Level());
    }
}

void SalvaPlayerMicrophoneController::Hear(float level) {
    // Compared before the new level is mixed in, so a sudden blow isn't measured against an
    // average that it has already raised.
    if (level > avgVolume * howManyTimesShouldBeLouder) {
        OnAudioLevelHigherThenAvg(this);
    }
    avgVolume = PartOfOldVolume * avgVolume + PartOfNewVolume * level;
}

void SalvaTextController::Enabled() {
    WhileEnabled(SalvaHandleController::OnHornTaken,
                 [this](Ref<SalvaHandleController> horn) { Show(horn, LocalizedStringsQF::lbHeadText); });
    WhileEnabled(SalvaHandleController::OnHornCloseToHead, [this](Ref<SalvaHandleController> horn) {
        Show(horn, VRDeviceDetector::AreViveWandsConected() ? LocalizedStringsQF::lbBlowTextWands
                                                            : LocalizedStringsQF::lbBlowText);
        // Show leaves floatingText null when the horn was taken by another player or this view
        // isn't the local one, and then the indicator stays off too.
        if (floatingText && microphoneIndicator) {
            microphoneIndicator->SetActive(true);
        }
    });
    WhileEnabled(SalvaHandleController::OnHornWasUsed,
                 [this](Ref<SalvaHandleController> horn) { Show(horn, LocalizedStringsQF::lbHornWasUsedText); });
    WhileEnabled(SalvaHandleController::OnMicrophoneNotConnected, [this](Ref<SalvaHandleController> horn) {
        Show(horn, LocalizedStringsQF::lbMicrophoneNotConnectedText);
    });
    WhileEnabled(SalvaHandleController::OnSalvaClose, [this](Ref<SalvaHandleController>) { Hide(); });
}

void SalvaTextController::Hide() {
    if (floatingText) {
        floatingText->SetActive(false);
    }
    floatingText = nullptr;
    if (microphoneIndicator) {
        microphoneIndicator->SetActive(false);
    }
}

void SalvaTextController::Show(Ref<SalvaHandleController> horn, const std::string& text) {
    Hide();
    if (!floatingTextController) {
        floatingTextController = FloatingTextController::Instance();
    }
    if (View()->IsMine() && horn->TakerID() == View()->OwnerActorNumber() && floatingTextController) {
        floatingText = floatingTextController->ShowMessage(text, 0, TextDistance);
    }
}

void MicrophoneController::Start() {
    if (Microphone::IsConnected()) {
        micConnected = true;
    } else {
        // Playing without a microphone is no fault: the horn's use input blows it.
        Log::Warning("###SALVA###: Microphone not connected!");
    }
}

void MicrophoneUIInertia::LateUpdate() {
    if (!mainCamera) {
        return;
    }
    // The position follows at once, but the rotation turns by at most rotationSpeed times the
    // frame's time, so a quick turn of the head leaves it behind for a while.
    Object().SetPosition(mainCamera->Position());
    Object().SetRotation(RotateTowards(Object().Rotation(), mainCamera->Rotation(), rotationSpeed * Time::Delta()));
}

} // namespace Halvesk
