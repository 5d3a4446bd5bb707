#include "content/scenes/ui/DeathMatchDisplays.h"

#include "content/windows/DeathMatchBoards.h"
#include "content/windows/WindowKit.h"
#include "content/windows/devtools/TesterWindows.h"
#include "content/windows/match/MatchMenuParts.h"
#include "content/windows/settings/MatchSettingsWindows.h"
#include "coop/pause/PauseMenuManager.h"
#include "foundation/match/MatchSceneController.h"
#include "foundation/time/Timer.h"
#include "platform/system/Log.h"
#include "pvp/match/DeathMatchGameTimeController.h"
#include "pvp/pause/DeathMatchPauseMenu.h"
#include "pvp/scoreboards/DeathMatchScoreboard.h"
#include "pvp/scoreboards/DeathMatchTournamentScoreboadAdjuster.h"
#include "ui/match/PauseWindowDController.h"
#include "ui/match/TextRepeater.h"

namespace Halvesk {
namespace {

/// A deathmatch room holds four players.
constexpr int RowCount = 4;
/// Of a player who stands in the waiting area.
constexpr float EyeHeight = 3.4f;

/// Boards in the open have large print, and need not look quite as large as a window at arm's length.
constexpr float BoardShare = 0.7f;

/// As large as the kit's windows look from their reading distance, times `share`.
float ReadableScale(const DeathMatchMapLayout& layout, const Pose& pose, float share = 1) {
    const Vector3 eye = layout.waitingArea.floor.position + Vector3{0, EyeHeight, 0};
    return std::max(share * Distance(eye, pose.position) / Kit::ReadingDistance, 1.0f);
}

/// A root of the scene at that pose, as large as it must be to be read from the waiting area.
SceneObject& AddInSight(Scene& scene, std::string name, const DeathMatchMapLayout& layout, const Pose& pose) {
    SceneObject& place = scene.Add(std::move(name), pose);
    place.SetLocalScale(ReadableScale(layout, pose, BoardShare));
    return place;
}

/// The time left, and the standings with the lines that a tournament draws under the places that go on.
Text& AddStandings(Area area, SceneObject& host) {
    Text& time = AddLabel(area.CutTop(64), {}, {.size = Kit::LargeText, .typeface = Typeface::Bold});
    const DeathMatchRows rows = AddDeathMatchRows(area.Group("Standings"), RowCount, false);
    host.Add<DeathMatchTournamentScoreboadAdjuster>().underlineImages = rows.underlines;
    return time;
}

struct PauseWindow {
    Area window;
    PauseWindowDController& controller;
};

/// Start and continue take turns in one place. Above the standings, those who wait for the host are told so, and
/// the countdown is repeated for those who cannot see its board.
PauseWindow AddPauseWindow(SceneObject& place, DeathMatchPauseMenu& menu, DeathMatchGameTimeController* clock) {
    Area window = AddWindow<DeathMatchPauseWindowLocalizer>(place, "PauseWindow", {980, 700}, &CoreTexts::lbDeathmatch);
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

    const Area notice = window.CutTop(Kit::RowHeight);
    AddTesterButton(Area(notice).CutLeft(200, 0), controller);
    menu.WaitingForTheHostText = AddLabel(notice, &CoreTexts::lbWaitingForHostToStartTheGame).Object();
    Text& countdown = AddLabel(notice, {}, {.color = Kit::RedInk, .typeface = Typeface::Bold});

    Text& time = AddStandings(window.Narrowed(840), window.Object());
    if (clock) {
        auto& repeater = window.Object().Add<TextRepeater>();
        repeater.originals = {clock->scoreboardTimeText};
        repeater.copy = time;
        auto& countdownRepeater = window.Object().Add<TextRepeater>();
        countdownRepeater.originals = {clock->timeToStartAndRestartTheGameText, clock->valueOfTimeToStartGameText};
        countdownRepeater.copy = countdown;
        countdownRepeater.shownWhile = clock->CountdownStartGameUI;
    }
    return {window, controller};
}

/// The standings on a board of their own, which the clock gives the time.
void AddBigScoreboard(SceneObject& place, DeathMatchGameTimeController* clock) {
    Area board = AddBoard<DeathMatchPauseWindowLocalizer>(place, "Board", {820, 440});
    Text& time = AddStandings(board, place);
    if (clock) {
        clock->scoreboardTimeText = time;
    }
}

/// A caption over a large number. The clock shows it for the countdowns and hides the number after the match.
void AddCountdown(SceneObject& place, DeathMatchGameTimeController* clock) {
    Area board = AddBoard(place, "Board", {960, 380});
    Text& caption = AddLabel(board.CutTop(100), &CoreTexts::lbTheGameWillStartIn,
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

    // The boards stay at the waiting area, where their stands are.
    AddBigScoreboard(AddInSight(scene, "Scoreboard", layout, layout.scoreboard), clock.Get());
    AddCountdown(AddInSight(scene, "Countdown", layout, layout.countdownDisplay), clock.Get());

    // The menu goes from platform to platform with its player.
    SceneObject& root = scene.Add("DeathMatchMenu", layout.pauseWindow);
    root.Add<PauseMenuManager>().PauseMenuRootTransform = root;
    auto& menu = root.Add<DeathMatchPauseMenu>();
    if (clock) {
        menu.timer = clock->timerFromGameStartButtonClick;
    }
    SceneObject& windows = root.AddChild("Windows");
    windows.SetLocalScale(ReadableScale(layout, layout.pauseWindow));
    const auto [window, controller] = AddPauseWindow(windows, menu, clock.Get());
    menu.pauseWindow = window.Object();

    MatchSettingsWindows shared = AddMatchSettingsWindows(windows, true);
    if (match) {
        shared.transitions.push_back({WindowType::ConfirmationQuit, AddQuitConfirmation(windows, *match).Object()});
    }
    if (clock) {
        AddDeathMatchTesterWindow(windows, *clock, shared.transitions);
    }
    menu.windowsInPauseMenu = WindowsOf({window.Object()}, shared.transitions);
    AddTransitions(windows, window, shared.transitions);
}

} // namespace Halvesk
