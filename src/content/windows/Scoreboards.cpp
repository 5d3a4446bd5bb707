/*
 * Builds the players' boards, with a name, score, level and mute button to a row, and the notice
 * of a voted pause. The plain board and the board with titles share their columns and the code
 * that fills a line, and differ in the entry component and in how the rows are placed. Lines are
 * made hidden and with blank names and scores, and the controllers get references to these labels
 * and objects. Nothing here fills in a player or shows a line.
 */
#include "content/windows/Scoreboards.h"

#include "content/windows/Icons.h"
#include "content/windows/WindowKit.h"
#include "coop/pause/VotedPauseController.h"
#include "lobby/voice/VoiceChatMuteButtonController.h"
#include "ui/buttons/ButtonVisuals.h"
#include "ui/buttons/MuteButtonVisuals.h"
#include "ui/match/VotedPauseVisualsController.h"
#include "ui/scoreboards/PlayerScoreboardTitles.h"
#include "ui/scoreboards/PlayerTitlesBoardController.h"
#include "ui/scoreboards/ScoreboardEntryWave.h"
#include "ui/scoreboards/WaveScoreboard.h"

namespace Halvesk {

namespace {

// Each board makes this many rows at once, however many players there are.
constexpr int RowCount = 4;
constexpr float HeaderHeight = 44;
/// Player colours are bright, so their rows are dark.
constexpr Color RowColor = Color::Hex(0x33241A, 0.94f);

/// Name, score, level and the mute button.
std::vector<Area> ScoreColumns(const Area& row) {
    // Headings and rows are cut by the same weights, which keeps each heading over its column. A
    // row 760 wide gives the name about 371 and the mute button about 69.
    return row.Inset(14, 0).WeightedColumns({5.4f, 2.2f, 1.7f, 1}, 8);
}

void AddColumnHeadings(const Area& header) {
    const std::vector<Area> columns = ScoreColumns(header);
    LabelStyle style{.size = Kit::SmallText, .color = Kit::RedInk, .typeface = Typeface::Bold};
    AddLabel(columns[1], &CoreTexts::lbScore, style);
    AddLabel(columns[2], &CoreTexts::lbLevel, style);
    // Changed after the two number columns, so that the name's heading alone is set to the left,
    // like the names below it. The mute column has no heading.
    style.align = TextAlign::Left;
    AddLabel(columns[0], &CoreTexts::lbPlayerName, style);
}

/// One state's look: its icon, and an outline that takes over when a press shows it under the laser.
Image& AddMuteState(const Area& state, const Button& button, Sprite icon, const Color& outlineColor) {
    AddIcon(state.Inset(5), std::move(icon), Kit::Cream);
    Image& outline = AddPlate(state, outlineColor);
    // The frame width makes the plate an outline around the icon rather than a cover over it.
    outline.frameWidth = 4;
    outline.SetEnabled(false);
    auto& enabler = state.Object().Add<OutlineEnabler>();
    enabler.vrButton = button.button;
    enabler.outlineImage = outline;
    return outline;
}

// Entry must have the name, score, level and mute controller fields that are set here. It is added
// to the line's own object, which is hidden first, so whatever hangs from that object stays out of
// sight until the line is switched on.
template <class Entry>
Entry& AddScoreLine(const Area& line) {
    line.Object().SetActive(false);
    const std::vector<Area> columns = ScoreColumns(line);
    auto& entry = line.Object().Add<Entry>();
    entry.playerName = AddLabel(columns[0], {}, {.align = TextAlign::Left, .typeface = Typeface::Bold});
    entry.score = AddLabel(columns[1], {}, {.typeface = Typeface::Bold});
    entry.level = AddLabel(columns[2]);
    entry.voiceChatMuteButtonController = AddMuteButton(columns[3]);
    return entry;
}

/// The row hangs from its object.
PlayerScoreboardTitles& AddTitlesRow(SceneObject& rows) {
    constexpr float Width = PlayerScoreboardTitles::rowWidth;
    constexpr float MostTitlesHeight = 400;
    constexpr float LineHeight = 50;
    const Area top(rows.AddChild("Row"), {Width, LineHeight});
    Image& background = AddPlate(top, RowColor);
    // Pivoted at its top edge, the plate hangs down from the row's origin, and grows downwards if
    // its height is changed for longer titles.
    background.pivot = {0.5f, 1};

    // The origin is the row's top edge, so the line is moved down by half its height to fill the
    // first 50 below it.
    auto& row = AddScoreLine<PlayerScoreboardTitles>(top.Shifted({0, -LineHeight / 2}));
    row.backgroundTransform = background;
    const Area titles = top.Centered({Width - 20, MostTitlesHeight});
    // The shift comes to 6 - 50 - 200 = -244, which puts the top of the 400 high box 44 below the
    // row's origin, 6 up into the line. Text aligned to the top then starts right under the name,
    // whatever its length.
    row.title = AddLabel(titles.Shifted({0, 6 - LineHeight - MostTitlesHeight / 2}), {},
                         {.size = 24, .align = TextAlign::Left});
    row.title->verticalAlign = VerticalAlign::Top;
    return row;
}

} // namespace

VoiceChatMuteButtonController& AddMuteButton(const Area& area) {
    const Button button = AddBlankButton(area.Inset(0, 5), "Mute");
    // The controller goes on the area's object, not on the button's, which it holds as its icon.
    auto& mute = area.Object().Add<VoiceChatMuteButtonController>();
    mute.icon = button.object;
    // The two states lie on the same face, each in a group of its own, so that the controller can
    // show one in place of the other.
    const Area muted = button.face.Group("Muted");
    const Area heard = button.face.Group("Heard");
    mute.mute = muted.Object();
    mute.unMute = heard.Object();
    button.OnPress(mute, &VoiceChatMuteButtonController::ChangePlayerVoiceActive);

    auto& visuals = button.object.Add<MuteButtonVisuals>();
    visuals.voiceChatMuteButtonController = mute;
    visuals.muteOutlineImage = AddMuteState(muted, button, Icons::SpeakerOff(), Color::Hex(0xFF5A48));
    visuals.unmuteOutlineImage = AddMuteState(heard, button, Icons::Speaker(), Palette::Gold);
    button.button.vrButtonVisuals = visuals;
    return mute;
}

// The area is taken by value, so cutting the headings off leaves the caller's as it was. Of a
// height of 330, 48 go to the headings and their gap, and four rows of 66 with gaps of 6 fill the
// rest.
std::vector<Ref<ScoreboardEntry>> AddScoreRows(Area area) {
    AddColumnHeadings(area.CutTop(HeaderHeight, 4));
    std::vector<Ref<ScoreboardEntry>> entries;
    for (const Area& place : area.Rows(RowCount, 6)) {
        // This plate is outside the row's group, and so stays in sight while the row is hidden.
        AddPlate(place);
        const Area row = place.Group("Row");
        AddPlate(row, RowColor);
        entries.emplace_back(AddScoreLine<ScoreboardEntryWave>(row));
    }
    return entries;
}

WaveScoreboard& AddScoreboard(const Area& area) {
    const Area group = area.Group("Scoreboard");
    auto& board = group.Object().Add<WaveScoreboard>();
    board.scoreboardEntries = AddScoreRows(group);
    return board;
}

PlayerTitlesBoardController& AddTitlesBoard(const Area& area) {
    SceneObject& object = area.Group("Titles board").Object();
    object.SetActive(false);
    // Added before the headings, whose captions AddLabel binds to the nearest Localizer above
    // them.
    object.Add<PlayerTitlesLocalizer>();

    auto& board = object.Add<PlayerTitlesBoardController>();
    board.room = area.Size();
    board.headerHeight = HeaderHeight;
    // The middle of the group's top edge: at a height of 480, y is 240. The headings are moved
    // down by half their height to hang from it.
    board.rowsParent = object.AddChild("Rows", {0, area.Size().y / 2, 0});
    AddColumnHeadings(
        Area(*board.rowsParent, {PlayerScoreboardTitles::rowWidth, HeaderHeight}).Shifted({0, -HeaderHeight / 2}));
    // The rows are given no place of their own here and start at the same point. The controller
    // has the room and the header's height to arrange them by.
    for (int row = 0; row < RowCount; ++row) {
        board.playerScoreboardTitlesEntries.emplace_back(AddTitlesRow(*board.rowsParent));
    }
    return board;
}

VotedPauseVisualsController& AddVotedPauseDisplay(const Area& area, SceneObject& host, VotedPauseController& pause) {
    const Area display = area.Group("Voted pause");
    display.Object().SetActive(false);
    // The text is set to the right of its column and the time to the left of the next, so the two
    // meet at the division between them.
    const std::vector<Area> columns = display.WeightedColumns({3, 2});
    AddLabel(columns[0], &CoreTexts::lbGamePaused,
             {.align = TextAlign::Right, .color = Kit::RedInk, .typeface = Typeface::Bold});

    auto& visuals = host.Add<VotedPauseVisualsController>();
    visuals.votedPauseController = pause;
    visuals.GUIObject = display.Object();
    visuals.timerText = AddLabel(columns[1], {}, {.align = TextAlign::Left, .typeface = Typeface::Bold});
    return visuals;
}

} // namespace Halvesk
