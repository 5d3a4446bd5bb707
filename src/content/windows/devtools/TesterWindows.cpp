/*
 * Lays out the testers' windows of the wave matches and the deathmatch, and ties their buttons to
 * the controllers' methods. The wave window is mostly tables: rows of name, caption and member
 * pointer, which loops turn into buttons and toggles. AddTesterMenu comes first, because the wave
 * windows and the gold stepper need the menu it returns. The other two public functions build
 * their windows and append them to the transitions, but return before making anything in a release
 * build.
 */
#include "content/windows/devtools/TesterWindows.h"

#include "content/windows/KeyboardKit.h"
#include "devtools/TesterDeathMatch.h"
#include "devtools/TesterGoldIncrementer.h"
#include "devtools/TesterMenu.h"
#include "devtools/TesterWindows.h"
#include "platform/network/NetworkView.h"
#include "pvp/match/DeathMatchGameTimeController.h"

namespace Halvesk {
namespace {

/// What the tester adds with one press.
constexpr int PointsToAdd = 1000;
// In digits, so the pad is set for numbers up to 999.
constexpr int LongestWaveNumber = 3;

using WaveAction = void (TesterWindowWController::*)();

// One row of a table. The action must be a method without arguments; one that needs a value takes
// a lambda instead, as the points button does.
struct ActionButton {
    const char* name;
    const char* caption;
    WaveAction action;
};

// `rows` sets how many places the column is cut into, not how many are filled, so that columns of
// different lengths line up. It must be no less than the number of buttons, since places are
// indexed by button.
void AddButtons(const Area& column, const char* heading, std::span<const ActionButton> buttons,
                TesterWindowWController& window, int rows) {
    // A copy, because cutting the heading off changes the area.
    Area area = column;
    AddHeading(area.CutTop(Kit::RowHeight), heading);
    const std::vector<Area> places = area.Rows(rows);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        AddButton(places[i], buttons[i].name, buttons[i].caption).OnPress(window, buttons[i].action);
    }
}

// The length of this table also sets the row count of the enemy columns. Another entry makes the
// buttons lower in all three.
constexpr ActionButton GateAndWaves[] = {
    {"TesterMuchosHealth", "Gate 10000", &TesterWindowWController::OnGiveCastleMuchosHealth},
    {"TesterFullHealth", "Gate full", &TesterWindowWController::OnGiveCastleFullHealth},
    {"TesterOneHealth", "Gate 1", &TesterWindowWController::OnGiveCastleOneHealth},
    {"TesterFinishWave", "Finish wave", &TesterWindowWController::OnFinishWave},
    {"TesterSkipWave", "Choose wave", &TesterWindowWController::OnSkipWave},
    {"TesterRoutes", "Route test", &TesterWindowWController::OnSetTestingRoutes},
    {"TesterRevert", "Revert waves", &TesterWindowWController::OnRevertToNormalWaves},
};

// Split down the middle in this order: the first five go to the left column and the last five to
// the right. Keep the count even, or the last entry gets no button, and keep half of it within the
// length of GateAndWaves.
constexpr ActionButton Enemies[] = {
    {"TesterTrolls", "Trolls", &TesterWindowWController::OnSetNormalTrolls},
    {"TesterBlackTrolls", "Black trolls", &TesterWindowWController::OnSetBlackTrolls},
    {"TesterWyverns", "Wyverns", &TesterWindowWController::OnSetWyverns},
    {"TesterRedDragons", "Red dragons", &TesterWindowWController::OnSetRedDragons},
    {"TesterGreenDragons", "Green dragons", &TesterWindowWController::OnSetGreenDragons},
    {"TesterAxemen", "Axemen", &TesterWindowWController::OnSetNormalAxemans},
    {"TesterRedAxemen", "Red axemen", &TesterWindowWController::OnSetRedAxemans},
    {"TesterGizmo", "Gizmo", &TesterWindowWController::OnSetGizmo},
    {"TesterKanit", "Kanit", &TesterWindowWController::OnSetKanit},
    {"TesterGnur", "Gnur", &TesterWindowWController::OnSetGnur},
};

// Like ActionButton, with a pointer to the field of the controller's Toggles that receives the
// toggle once it is made.
struct Switch {
    const char* name;
    const char* caption;
    WaveAction action;
    Ref<Toggle> TesterWindowWController::Toggles::*toggle;
};

// The action and the field of a row must belong together: a press does not flip the toggle by
// itself, so the action has to flip the one stored there.
constexpr Switch Switches[] = {
    {"TesterImmortal", "Immortal", &TesterWindowWController::OnPlayerImmortal,
     &TesterWindowWController::Toggles::playerImmortality},
    {"TesterSpeed", "Speed x3", &TesterWindowWController::OnBoostGameSpeed,
     &TesterWindowWController::Toggles::boostGameSpeed},
    {"TesterAutoShoot", "Auto shoot", &TesterWindowWController::OnAutoShoot,
     &TesterWindowWController::Toggles::autoShoot},
    {"TesterCooldown", "Cooldown", &TesterWindowWController::OnReduceCooldown,
     &TesterWindowWController::Toggles::cooldown},
    {"TesterGold", "Gold test", &TesterWindowWController::OnTestGold, &TesterWindowWController::Toggles::testGold},
};

/// Minus, the amount, plus; under it the button that hands the amount to every drop.
SceneObject& AddGoldStepper(const Area& area, TesterMenu& menu) {
    // One group around everything, so that the stepper can be shown and hidden through a single
    // object.
    const Area stepper = area.Group("GoldStepper");
    auto& gold = stepper.Object().Add<TesterGoldIncrementer>();
    const std::vector<Area> rows = stepper.Rows(2);
    Area amount = rows[0];
    // Worked out before the cuts, since each cut narrows `amount`. At a width of 200 both step
    // buttons get 70, and with the two gaps of 4 the amount keeps 52.
    const float stepWidth = amount.Size().x * 0.35f;
    AddButton(amount.CutLeft(stepWidth, 4), "TesterGoldLess", "-100")
        .OnPress(gold, &TesterGoldIncrementer::OnDecrement);
    AddButton(amount.CutRight(stepWidth, 4), "TesterGoldMore", "+100")
        .OnPress(gold, &TesterGoldIncrementer::OnIncrement);
    // Added after both cuts, so the plate lies behind the amount alone, and before the label, so
    // the label is drawn over it.
    AddPlate(amount);
    gold.goldText = AddLabel(amount, "0", {.typeface = Typeface::Bold});
    AddButton(rows[1], "TesterGoldGive", "Give to drops", ButtonLook::Primary)
        .OnPress(menu, &TesterMenu::AddGoldToDropController);
    // The menu keeps the stepper's object, and the caller hands the same one to the controller's
    // toggles. It starts hidden, so one of them has to show it.
    menu.goldIncrementerGO = stepper.Object();
    stepper.Object().SetActive(false);
    return stepper.Object();
}

// As large as the wave chooser, which takes its place, so that both stand in the view whole.
constexpr Vector2 TesterWindowSize{900, 640};

Area AddWaveTesterWindow(SceneObject& menu, TesterMenu& testerMenu) {
    Area window = AddWindow(menu, "TesterWindow", TesterWindowSize, "Tester");
    auto& controller = window.Object().Add<TesterWindowWController>();
    controller.testerMenu = testerMenu;
    // The footer is cut off before the columns are measured, so that these share what is left
    // above it.
    const std::vector<Area> footer = CutButtonRow(window, 3);
    AddButton(footer[0], "TesterBack", "Back").OnPress(controller, &TesterWindowWController::OnBack);
    // The caption is formatted from the same constant that the press passes on, so the two cannot
    // drift apart. Capturing the controller by reference holds because it is also the owner, and
    // the lambda lasts no longer than that.
    AddButton(footer[1], "TesterPoints", fmt::format("{} points", PointsToAdd)).OnPress(controller, [&controller] {
        controller.OnAddPoints(PointsToAdd);
    });
    AddButton(footer[2], "TesterLowResolution", "Low resolution")
        .OnPress(controller, &TesterWindowWController::SetLowResolution);

    // The gate and the waves, the enemies over two columns, and the switches.
    const std::vector<Area> columns = window.Inset(8, 0).WeightedColumns({1, 1.8f, 1.3f}, 24);
    // Seven, from the longest of the button columns.
    constexpr int rows = std::ssize(GateAndWaves);
    AddButtons(columns[0], "Gate and waves", GateAndWaves, controller, rows);
    Area enemies = columns[1];
    AddHeading(enemies.CutTop(Kit::RowHeight), "Enemies");
    const std::vector<Area> halves = enemies.Columns(2, 12);
    const std::size_t half = std::size(Enemies) / 2;
    for (std::size_t side = 0; side < 2; ++side) {
        // Cut into seven places though five are filled, so that the enemies stand level with the
        // buttons of the first column.
        const std::vector<Area> places = halves[side].Rows(rows);
        for (std::size_t i = 0; i < half; ++i) {
            // The right column starts at index 5: side 1 and i 2 give entry 7, Gizmo.
            const ActionButton& button = Enemies[side * half + i];
            AddButton(places[i], button.name, button.caption).OnPress(controller, button.action);
        }
    }

    Area switches = columns[2];
    AddHeading(switches.CutTop(Kit::RowHeight), "Switches");
    // Room for the stepper's two rows at 0.8 of a button's height, 67.2 each, and the gap between
    // them. It must be cut before the switches divide the rest.
    const Area gold = switches.CutBottom(2 * Kit::ButtonHeight * 0.8f + Area::Gap);
    const std::vector<Area> places = switches.Rows(std::ssize(Switches), 4);
    for (std::size_t i = 0; i < std::size(Switches); ++i) {
        const Switch& each = Switches[i];
        // The member pointer picks the field to fill, so one loop serves every switch.
        // ToggleButton has its own OnPress that returns a ToggleButton, which is why the toggle
        // can still be reached after it.
        controller.toggles.*each.toggle =
            AddToggle(places[i], each.name, each.caption).OnPress(controller, each.action).toggle;
    }
    controller.toggles.goldIncrementer = AddGoldStepper(gold, testerMenu);
    return window;
}

Area AddWaveChooserWindow(SceneObject& menu, TesterMenu& testerMenu) {
    Area window = AddWindow(menu, "WaveChooserWindow", TesterWindowSize, "Next wave");
    auto& controller = window.Object().Add<WaveChooserWindowController>();
    controller.testerMenu = testerMenu;
    const std::vector<Area> buttons = CutButtonRow(window, 3);
    AddButton(buttons[0], "WaveChooserBack", "Back").OnPress(controller, &WaveChooserWindowController::OnBack);
    AddButton(buttons[1], "WaveChooserSet", "Set").OnPress(controller, &WaveChooserWindowController::OnSetWave);
    AddButton(buttons[2], "WaveChooserSkip", "Skip to it", ButtonLook::Primary)
        .OnPress(controller, &WaveChooserWindowController::OnSetWaveAndSkipCurrent);

    // The pad takes the right side at full height first; the label and the field are then stacked
    // in what remains on the left.
    const Area pad = window.CutRight(420, 40);
    AddLabel(window.CutTop(110), "The wave that comes next");
    Text& field = AddTextField(window.CutTop(80));
    // The pad and the controller are given the same Text, so the field itself carries the number
    // from one to the other.
    AddDigitPad(pad, field, LongestWaveNumber);
    controller.waveNumber = field;
    return window;
}

} // namespace

// In a release build this menu gets no windows, and nothing here sets its goldIncrementerGO.
TesterMenu& AddTesterMenu(Scene& scene) {
    SceneObject& root = scene.Add("TesterMenu");
    root.Add<NetworkView>();
    return root.Add<TesterMenu>();
}

void AddTesterWindows(SceneObject& menu, TesterMenu& testerMenu, std::vector<WindowTransition>& transitions) {
    // Returning here leaves no entry for either type in the transitions, so the menu has nothing
    // to open for them.
    if (GameInfoCore::isReleaseBuild) {
        return;
    }
    // AddWindow leaves a window closed, so appending it is all that remains to be done.
    transitions.push_back({WindowType::Tester, AddWaveTesterWindow(menu, testerMenu).Object()});
    transitions.push_back({WindowType::WaveChooser, AddWaveChooserWindow(menu, testerMenu).Object()});
}

void AddDeathMatchTesterWindow(SceneObject& menu, DeathMatchGameTimeController& clock,
                               std::vector<WindowTransition>& transitions) {
    if (GameInfoCore::isReleaseBuild) {
        return;
    }
    // Listed under the same type as the wave matches' window, so a menu should be given one or the
    // other.
    Area window = AddWindow(menu, "TesterWindow", {900, 520}, "Tester");
    auto& tester = window.Object().Add<TesterDeathMatch>();
    tester.deathMatchGameTimeController = clock;
    // The timer and the usual length are read from the clock during this call, so the clock must
    // have both before it.
    tester.timerInGame = clock.timerInGame;
    tester.defaultTimeToEndGame = clock.fullGameTime;
    auto& controller = window.Object().Add<TesterWindowDController>();
    controller.testerDeathMatch = tester;

    const std::vector<Area> footer = CutButtonRow(window, 2);
    AddButton(footer[0], "TesterBack", "Back").OnPress(controller, &TesterWindowDController::OnBack);
    AddButton(footer[1], "TesterLowResolution", "Low resolution")
        .OnPress(controller, &TesterWindowDController::SetLowResolution);
    const std::vector<Area> rows = window.Inset(60, 0).Rows(3);
    AddButton(rows[0], "TesterShortTime", "5 seconds left")
        .OnPress(controller, &TesterWindowDController::OnSetShortTime);
    AddButton(rows[1], "TesterMuchosTime", "99 minutes").OnPress(controller, &TesterWindowDController::OnSetMuchosTime);
    AddButton(rows[2], "TesterDefaultTime", "Usual length")
        .OnPress(controller, &TesterWindowDController::OnSetDefaultTime);
    transitions.push_back({WindowType::Tester, window.Object()});
}

} // namespace Halvesk
