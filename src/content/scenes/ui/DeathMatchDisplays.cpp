#include "content/scenes/ui/DeathMatchDisplays.h"

#include "content/windows/DeathMatchBoards.h"
#include "content/windows/WindowKit.h"
#include "content/windows/match/MatchMenuParts.h"
#include "content/windows/settings/MatchSettingsWindows.h"
#include "coop/pause/PauseMenuManager.h"
#include "foundation/match/MatchSceneController.h"
#include "foundation/rooms/RoomNameSetter.h"
#include "foundation/time/Timer.h"
#include "platform/rendering/Eye.h"
#include "platform/system/Log.h"
#include "pvp/match/DeathMatchGameTimeController.h"
#include "pvp/pause/DeathMatchPauseMenu.h"
#include "pvp/scoreboards/DeathMatchScoreboard.h"
#include "pvp/scoreboards/DeathMatchTournamentScoreboadAdjuster.h"
#include "ui/match/PauseWindowDController.h"

namespace Halvesk {
namespace {

/// A deathmatch room holds four players.
constexpr int RowCount = 4;
/// Of a player who stands in the waiting area.
constexpr float EyeHeight = 3.4f;

/// As large as the kit's windows look from their reading distance.
float ReadableScale(const DeathMatchMapLayout& layout, const Pose& pose) {
    const Vector3 eye = layout.waitingArea.floor.position + Vector3{0, EyeHeight, 0};
    return std::max(Distance(eye, pose.position) / Kit::ReadingDistance, 1.0f);
}

/// A child of `parent`, whose world scale is `parentScale`, with that world pose and scale.
SceneObject& AddPlaced(SceneObject& parent, std::string name, const Pose& parentPose, float parentScale,
                       const Pose& pose, float scale) {
    Pose local = RelativeTo(parentPose, pose);
    local.position = local.position / parentScale;
    SceneObject& placed = parent.AddChild(std::move(name), local);
    placed.SetLocalScale(scale / parentScale);
    return placed;
}

struct PauseWindow {
    Area window;
    PauseWindowDController& controller;
};

/// Start and continue take turns in one place, under the notice for those who wait.
PauseWindow AddPauseWindow(SceneObject& place, DeathMatchPauseMenu& menu) {
    Area window =
        AddWindow<DeathMatchPauseWindowLocalizer>(place, "PauseWindow", {1100, 470}, &CoreTexts::lbDeathmatch);
    auto& controller = window.Object().Add<PauseWindowDController>();
    const std::vector<Area> buttons = CutButtonRow(window, 3);
    AddButton(buttons[0], "Quit", &CoreTexts::btQuit, ButtonLook::Danger)
        .OnPress(controller, &PauseWindowDController::OnQuit);
    AddButton(buttons[1], "Settings", &CoreTexts::btSettings).OnPress(controller, &PauseWindowDController::OnSettings);
    menu.startButton = AddButton(buttons[2], "Start", &CoreTexts::btStart, ButtonLook::Primary)
                           .OnPress(controller, &PauseWindowDController::OnStart)
                           .object;
    menu.continueButton = AddButton(buttons[2], "Continue", &CoreTexts::btContinue, ButtonLook::Primary)
                              .OnPress(controller, &PauseWindowDController::OnContinue)
                              .object;
    controller.startButton = menu.startButton;
    menu.startButton->SetActive(false);
    menu.continueButton->SetActive(false);

    const Area room = window.CutTop(Kit::RowHeight);
    AddPlate(room, Palette::DarkLeather, 14);
    AddLabel(room.Inset(16, 4), {}, {.color = Kit::Cream}).Object().Add<RoomNameSetter>();
    menu.WaitingForTheHostText =
        AddLabel(window, &CoreTexts::lbWaitingForHostToStartTheGame, {.size = Kit::LargeText}).Object();
    return {window, controller};
}

/// The standings with the time left above them, and the lines that a tournament draws under the places that go on.
void AddBigScoreboard(SceneObject& place, DeathMatchGameTimeController* clock) {
    Area board = AddBoard<DeathMatchPauseWindowLocalizer>(place, "Scoreboard", {900, 520});
    Text& time = AddLabel(board.CutTop(70), {}, {.size = Kit::LargeText, .typeface = Typeface::Bold});
    if (clock) {
        clock->scoreboardTimeText = time;
    }
    const DeathMatchRows rows = AddDeathMatchRows(board.Group("Standings"), RowCount, false);
    place.Add<DeathMatchTournamentScoreboadAdjuster>().underlineImages = rows.underlines;
}

/// A caption over a large number. The clock shows it for the countdowns and hides the number after the match.
void AddCountdown(SceneObject& place, DeathMatchGameTimeController* clock) {
    Area board = AddBoard(place, "Countdown", {1100, 400});
    Text& caption = AddLabel(board.CutTop(110), &CoreTexts::lbTheGameWillStartIn,
                             {.size = 60, .color = Kit::RedInk, .typeface = Typeface::Title});
    Text& number = AddLabel(board, "5", {.size = 190, .typeface = Typeface::Bold});
    place.SetActive(false);
    if (clock) {
        clock->CountdownStartGameUI = place;
        clock->valueOfTimeToStartGameText = number;
        clock->timeToStartAndRestartTheGameText = caption;
    }
}

} // namespace

void AddDeathMatchDisplays(Scene& scene, const DeathMatchMapLayout& layout) {
    const Ref<DeathMatchGameTimeController> clock = scene.Find<DeathMatchGameTimeController>(Inactive::Include);
    const Ref<MatchSceneController> match = scene.Find<MatchSceneController>(Inactive::Include);
    if (!clock || !match) {
        Log::Error("The deathmatch's displays want its clock and its match services in the scene first");
    }

    SceneObject& root = scene.Add("DeathMatchMenu", layout.pauseWindow);
    root.Add<PauseMenuManager>().PauseMenuRootTransform = root;
    auto& menu = root.Add<DeathMatchPauseMenu>();
    if (clock) {
        menu.timer = clock->timerFromGameStartButtonClick;
    }

    const float windowScale = ReadableScale(layout, layout.pauseWindow);
    SceneObject& windows = root.AddChild("Windows");
    windows.SetLocalScale(windowScale);
    const auto [window, controller] = AddPauseWindow(windows, menu);
    menu.pauseWindow = window.Object();

    // The board goes with the pause window, which holds the canvas scale.
    const float canvasScale = windowScale * Kit::Scale;
    AddBigScoreboard(AddPlaced(window.Object(), "ScoreboardPlace", layout.pauseWindow, canvasScale, layout.scoreboard,
                               ReadableScale(layout, layout.scoreboard)),
                     clock.Get());
    AddCountdown(AddPlaced(root, "CountdownPlace", layout.pauseWindow, 1, layout.countdownDisplay,
                           ReadableScale(layout, layout.countdownDisplay)),
                 clock.Get());

    MatchSettingsWindows shared = AddMatchSettingsWindows(windows, true);
    if (match) {
        shared.transitions.push_back({WindowType::ConfirmationQuit, AddQuitConfirmation(windows, *match).Object()});
    }
    menu.windowsInPauseMenu = WindowsOf({window.Object()}, shared.transitions);
    AddTransitions(windows, window, shared.transitions);
}

} // namespace Halvesk
