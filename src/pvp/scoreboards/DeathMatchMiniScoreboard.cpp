/*
 * Shows a small scoreboard while the local player holds the button of his hand setting. Press and
 * release both go through UpdateScoreboardState, which picks the board and sorts it if its scores
 * are stale. The time left is written on every change, whether or not a board is showing.
 */
#include "pvp/scoreboards/DeathMatchMiniScoreboard.h"

#include "foundation/settings/SettingsUtility.h"
#include "foundation/time/Timer.h"
#include "platform/input/InputAction.h"
#include "platform/rendering/Camera.h"
#include "platform/widgets/Text.h"
#include "player/PlayerControllerCore.h"
#include "player/rig/PlayerCameraController.h"
#include "pvp/match/DeathMatchGameTimeController.h"
#include "pvp/scoreboards/DeathMatchScoreboard.h"

namespace Halvesk {

Ref<InputAction> DeathMatchMiniScoreboard::InteractionInput() const {
    return SettingsUtility::IsLeftHanded() ? leftHandInteractionInput : rightHandInteractionInput;
}

Ref<DeathMatchScoreboard> DeathMatchMiniScoreboard::MiniScoreboard() const {
    return SettingsUtility::IsLeftHanded() ? miniScoreboardLeftHandedOculus : miniScoreboard;
}

void DeathMatchMiniScoreboard::UpdateTimeLeftText(float time) {
    const std::string shown = Timer::GetStringConvertTimeTostring(time, TimeFormat::mmss);
    timeLeftText->text = shown;
    // Both texts are kept current, so a change of the hand setting needs no update here.
    if (leftHandedTimeLeftText) {
        leftHandedTimeLeftText->text = shown;
    }
}

void DeathMatchMiniScoreboard::UpdateScoreboardState(bool active) {
    const Ref<PlayerCameraController> camera = PlayerCameraController::Instance();
    // Without an enabled eye camera nothing changes, neither the board nor validScore, and that
    // holds for a release as well as a press.
    if (!camera || !camera->CameraEye() || !camera->CameraEye()->IsEnabled()) {
        return;
    }
    const Ref<DeathMatchScoreboard> board = MiniScoreboard();
    board->Object().SetActive(active);
    if (active && !validScore) {
        board->RefreshScoreboard();
    }
    // Hiding marks the scores as stale, so the first showing after it sorts again. The flag spares
    // a sort only when the board is shown again without being hidden in between.
    ScoresValid(active);
}

void DeathMatchMiniScoreboard::Awake() {
    DeathMatchGameTimeController::OnTimeToEndGameChange.Add(this, &DeathMatchMiniScoreboard::UpdateTimeLeftText);
}

void DeathMatchMiniScoreboard::Enabled() {
    validScore = false;
    WhileEnabled(PlayerControllerCore::OnPlayerScoreNumberChange, &DeathMatchMiniScoreboard::InvalidateScores);
    const Ref<PlayerControllerCore> player = Object().GetInParents<PlayerControllerCore>();
    // Other players' copies of this component get no button handlers, so the local buttons never
    // open their boards.
    if (player && player->IsMine()) {
        heldInput = InteractionInput();
        WhileEnabled(heldInput->OnPressed, &DeathMatchMiniScoreboard::EnableScoreboardState);
        WhileEnabled(heldInput->OnReleased, &DeathMatchMiniScoreboard::DisableScoreboardState);
    }
}

void DeathMatchMiniScoreboard::Disabled() {
    heldInput = nullptr;
    // The release handler is gone once the component is disabled, so a board still held open has
    // to be closed here. Both are closed because the hand setting may have changed since the
    // press.
    for (const Ref<DeathMatchScoreboard>& board : {miniScoreboard, miniScoreboardLeftHandedOculus}) {
        if (board) {
            board->Object().SetActive(false);
        }
    }
}

} // namespace Halvesk
