#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"
#include "ui/floating/FloatTextCanvas.h"

namespace Halvesk {

/// Shows short messages in front of the player's eyes, here or on other clients.
class FloatingTextController : public NetworkedComponent, public SceneService<FloatingTextController> {
public:
    static constexpr Color MessageColor = Color::Hex(0xF9ECC8);

    /// The text shown last.
    Ref<FloatTextCanvas> CurrentFloatTextCanvas;

    /// For this player only. With a time of 0 the text stays until the returned object is deactivated. Without an eye
    /// to show it to, it shows nothing and returns an empty reference.
    Ref<SceneObject> ShowMessage(const std::string& message, float time, float distanceFromPlayer);
    void ShowMessageInFrontOfPlayers(const std::string& message, float time, float distanceFromPlayer, To targets);
    /// The colour index travels with the message, but the receivers use the default colour.
    void ShowMessageWithColorIndexInFrontOfPlayers(const std::string& message, float time, float distanceFromPlayer,
                                                   int colorIndex, To targets);

    /// Markup that shows the text literally in the colour of that slot; uncoloured if there is no such slot.
    std::string GetColoredByPlayerMessage(std::string_view message, int indexColor) const;

    static void DeclareCalls(RemoteCalls<FloatingTextController>& calls);

private:
    void Awake() override { TryClaimInstance(); }

    void RpcShowMessage(Sender sender, std::string message, float time, float distanceFromPlayer);
    void RpcShowMessageWithColor(Sender sender, std::string message, float time, float distanceFromPlayer,
                                 int colorIndex);
    /// Moves the messages that the current one would cover out of its way.
    void StackOlderMessages();

    /// The newest first.
    std::vector<Ref<FloatTextCanvas>> shownMessages;
};

} // namespace Halvesk
