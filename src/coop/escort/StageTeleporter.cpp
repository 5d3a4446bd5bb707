/*
 * Warns the local player of a coming teleport and reports when the time is up. TeleportAfterDelay
 * stores the target platforms, shows the text and starts two independent routines. CountDown
 * updates the text and ends early once the player stands on a target platform; RaiseAfter raises
 * OnPlayerTeleported after the full delay in either case.
 */
#include "coop/escort/StageTeleporter.h"

#include "platform/widgets/Text.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "ui/floating/FloatTextCanvas.h"
#include "ui/floating/FloatingTextController.h"

#include <fmt/format.h>

#include <algorithm>

namespace Halvesk {
namespace {

void SetMessage(const Ref<SceneObject>& text, const std::string& message) {
    const Ref<FloatTextCanvas> canvas = text ? text->GetInChildren<FloatTextCanvas>(Inactive::Include) : nullptr;
    if (canvas && canvas->TextComponent) {
        canvas->TextComponent->text = message;
    }
}

void Remove(const Ref<SceneObject>& text) {
    if (text) {
        text->SetActive(false);
    }
}

} // namespace

void StageTeleporter::TeleportAfterDelay(float delay, std::vector<Ref<TeleportCollider>> platforms) {
    // Stored before the routines start, because CountDown checks the player against this list.
    teleports = std::move(platforms);
    const Ref<FloatingTextController> texts = FloatingTextController::Instance();
    // Fractions are cut off: a delay of 15.7 counts down from 15, while the event still waits the
    // full 15.7 seconds.
    const int seconds = static_cast<int>(delay);
    const Ref<SceneObject> text = texts
                                      ? texts->ShowMessage(fmt::format("You will be teleported in {} seconds", seconds),
                                                           delay, distanceFromPlayer)
                                      : nullptr;
    StartRoutine(CountDown(text, seconds));
    StartRoutine(RaiseAfter(delay));
}

bool StageTeleporter::IsPlayerOnWrongPlatform() const {
    const Ref<PlayersManager> players = PlayersManager::Instance();
    const Ref<PlayerControllerCore> local = players ? players->LocalPlayer() : nullptr;
    const Ref<PlayerController> player = local ? local->Object().Get<PlayerController>() : nullptr;
    const Ref<TeleportCollider> platform = player ? player->ActualTeleportPlatform() : nullptr;
    // With no local player the platform is empty, which counts as wrong unless the list itself
    // holds an empty reference.
    return std::ranges::find(teleports, platform) == teleports.end();
}

Routine StageTeleporter::CountDown(Ref<SceneObject> text, int seconds) {
    for (int left = seconds; left > 0; --left) {
        SetMessage(text, fmt::format("You will be teleported in {} seconds", left));
        // Two half-second waits make each number last a second, yet the platform is checked twice
        // as often: 30 times for a count of 15.
        for (int half = 0; half < 2; ++half) {
            co_await Seconds(0.5f);
            if (!IsPlayerOnWrongPlatform()) {
                Remove(text);
                co_return;
            }
        }
    }
    Remove(text);
}

Routine StageTeleporter::RaiseAfter(float delay) {
    co_await Seconds(delay);
    OnPlayerTeleported();
}

} // namespace Halvesk
