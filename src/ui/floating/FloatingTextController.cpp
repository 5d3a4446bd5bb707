/*
 * Shows messages in front of the local player and keeps those still visible in a list, newest
 * first, so that older ones can be lifted out of the way. Messages for several players travel as
 * remote calls. Both handlers end in RpcShowMessage, which limits what other players send and
 * passes it to ShowMessage.
 */
#include "ui/floating/FloatingTextController.h"

#include "foundation/match/PlayersColorsController.h"
#include "foundation/text/ColorConverter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Markup.h"
#include "player/model/PlayerColorSettings.h"
#include "ui/floating/FloatingTextPool.h"

#include <algorithm>
#include <utility>

namespace Halvesk {

void FloatingTextController::DeclareCalls(RemoteCalls<FloatingTextController>& calls) {
    // Anyone may make these calls, so limits belong in the receiving handler; those applied by a
    // sender would not bind other peers.
    calls.Add<&FloatingTextController::RpcShowMessage>("RpcShowMessage", From::Anyone);
    calls.Add<&FloatingTextController::RpcShowMessageWithColor>("RpcShowMessage", From::Anyone);
}

Ref<SceneObject> FloatingTextController::ShowMessage(const std::string& message, float time, float distanceFromPlayer) {
    const Ref<FloatTextCanvas> shown =
        FloatingTextPool::Instance()->ShowInView(message, MessageColor, time, distanceFromPlayer, 1);
    // If the pool gives no text, the current message and the list stay unchanged.
    if (!shown) {
        return nullptr;
    }
    CurrentFloatTextCanvas = shown;
    // Must precede the stacking, which measures texts by their backdrops and takes an enabled
    // backdrop as the sign that a text is still showing.
    CurrentFloatTextCanvas->ShowBackdrop();
    StackOlderMessages();
    return CurrentFloatTextCanvas->Object();
}

void FloatingTextController::StackOlderMessages() {
    // A text that has ended may already be back as the new one, or as some other text of the pool.
    std::erase_if(shownMessages, [this](const Ref<FloatTextCanvas>& text) {
        // Dropping the current text here keeps it from being listed twice when the pool has reused
        // one of the listed objects.
        return text == CurrentFloatTextCanvas || !text->backdrop->IsActiveAndEnabled();
    });
    shownMessages.insert(shownMessages.begin(), CurrentFloatTextCanvas);
    // Works from newer to older, so each text is lifted over ones that already have their final
    // place. With three texts, 1 is set against 0, then 2 against 0 and against 1. The newest is
    // never moved. Without an eye there is no view to compare in, and the loop ends.
    for (std::size_t older = 1; older < shownMessages.size() && FloatTextCanvas::MainCamera(); ++older) {
        for (std::size_t newer = 0; newer < older; ++newer) {
            shownMessages[older]->StackAbove(*shownMessages[newer]);
        }
    }
}

void FloatingTextController::ShowMessageInFrontOfPlayers(const std::string& message, float time,
                                                         float distanceFromPlayer, To targets) {
    Call<&FloatingTextController::RpcShowMessage>(targets, message, time, distanceFromPlayer);
}

void FloatingTextController::ShowMessageWithColorIndexInFrontOfPlayers(const std::string& message, float time,
                                                                       float distanceFromPlayer, int colorIndex,
                                                                       To targets) {
    Call<&FloatingTextController::RpcShowMessageWithColor>(targets, message, time, distanceFromPlayer, colorIndex);
}

void FloatingTextController::RpcShowMessage(Sender sender, std::string message, float time, float distanceFromPlayer) {
    // The player's own message is shown as given. A call without a player takes the limited path
    // below, like one from somebody else.
    if (sender.player && sender.player->IsLocal()) {
        ShowMessage(message, time, distanceFromPlayer);
        return;
    }
    const auto [text, seconds] = FloatingTextPool::FromPeer(message, time);
    // Zero, a negative number and NaN all fail the comparison and become 1; anything above the
    // maximum is cut to it.
    ShowMessage(text, seconds,
                distanceFromPlayer > 0 ? std::min(distanceFromPlayer, FloatingTextPool::MaxPeerMessageDistance) : 1);
}

void FloatingTextController::RpcShowMessageWithColor(Sender sender, std::string message, float time,
                                                     float distanceFromPlayer, int /*colorIndex*/) {
    RpcShowMessage(std::move(sender), std::move(message), time, distanceFromPlayer);
}

std::string FloatingTextController::GetColoredByPlayerMessage(std::string_view message, int indexColor) const {
    const Ref<PlayersColorsController> colors = PlayersColorsController::Instance();
    const PlayerColorSettings* slot = colors ? colors->ColorSettingsOfSlot(indexColor) : nullptr;
    // Without a colour controller or a matching slot the message comes back uncoloured, but still
    // escaped.
    if (!slot) {
        return EscapeMarkup(message);
    }
    // Only the message is escaped, not the tags around it, so markup typed into a message appears
    // as plain text and cannot end the colour early.
    return "<color=" + ColorConverter::ColorToHex(slot->playerColor) + ">" + EscapeMarkup(message) + "</color>";
}

} // namespace Halvesk
