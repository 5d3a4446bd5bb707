/*
 * Holds the current wave number and shows announcements as floating text in the player's view.
 * Numbers from the wave loop and from the network stream both end in SetWaveNumber. Announcements
 * for other players travel as a remote call, and each receiver shows them through
 * ShowMessageLocally, which remembers the banner so that opening the pause can end it.
 */
#include "ui/match/WavesUI.h"

#include "coop/pause/PauseController.h"
#include "coop/waves/WavesController.h"
#include "platform/network/Network.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "ui/floating/FloatingTextPool.h"

namespace Halvesk {

void WavesUI::DeclareCalls(RemoteCalls<WavesUI>& calls) {
    calls.Add<&WavesUI::RpcShowMessage>("RpcShowMessage", From::Anyone);
}

void WavesUI::Exchange(Stream& stream) {
    // Handing over the setter lets a received number update lastWaveNumber as well, not just the
    // field.
    stream.Value(waveNumber, this, &WavesUI::SetWaveNumber);
}

void WavesUI::SetWaveNumber(int number) {
    waveNumber = number;
    lastWaveNumber = number;
    if (Network::IsOffline()) {
        waveNumberText->text = ToText(number);
    }
}

void WavesUI::UpdateWaveNumberText() {
    // The loop's index starts at 0, so index 0 is shown as wave 1.
    SetWaveNumber(WavesController::Instance()->ActiveWaveIndex() + 1);
}

void WavesUI::ShowMessage(const std::string& message, float time) {
    Call<&WavesUI::RpcShowMessage>(To::All, message, time);
}

void WavesUI::ShowMessageToOthers(const std::string& message, float time) {
    Call<&WavesUI::RpcShowMessage>(To::Others, message, time);
}

void WavesUI::Awake() {
    TryClaimInstance();
    PauseController::OnPauseOpened.Add(this, &WavesUI::EndBanner);
}

void WavesUI::ShowMessageLocally(const std::string& message, float time) {
    banner = FloatingTextPool::Instance()->ShowInView(message, MessageColor, time, distanceFromCamera, scaleModifier);
    // Must be stored together with the banner, since EndBanner compares it to tell whether the
    // text is still this announcement.
    bannerText = message;
    // On a plate of its own, which reads over the bright sky and the torches' flames alike.
    if (banner) {
        banner->ShowBackdrop();
    }
}

void WavesUI::EndBanner() {
    // The pool may have given the text to another message since.
    if (banner && banner->Object().IsActive() && banner->TextComponent->text == bannerText) {
        banner->Object().SetActive(false);
    }
}

void WavesUI::RpcShowMessage(Sender sender, std::string message, float time) {
    // The player's own message is shown as it was given. One from a peer, or from a sender without
    // a player, has its text and duration passed through FromPeer first.
    if (sender.player && sender.player->IsLocal()) {
        ShowMessageLocally(message, time);
    } else {
        const auto [text, seconds] = FloatingTextPool::FromPeer(message, time);
        ShowMessageLocally(text, seconds);
    }
}

} // namespace Halvesk
