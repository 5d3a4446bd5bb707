#include "content/templates/player/MiniScoreboard.h"

#include "content/windows/DeathMatchBoards.h"
#include "content/windows/WindowKit.h"
#include "platform/input/Input.h"
#include "pvp/scoreboards/DeathMatchMiniScoreboard.h"
#include "pvp/scoreboards/DeathMatchScoreboard.h"

namespace Halvesk {
namespace {

constexpr int RowCount = 4;
/// Beside the bow hand, towards the body, and tilted up towards the eyes.
constexpr Vector3 BoardPlace{0.45f, 0.5f, 0};
constexpr float BoardTilt = 25;
/// Of the board's canvas: about a hand and a half wide.
constexpr float BoardScale = 0.15f;

struct MiniBoard {
    DeathMatchScoreboard& board;
    Text& timeLeft;
};

MiniBoard AddBoardAbove(const HandSetAnchors& set) {
    const float towardsBody = set.dominantSide == HandSide::Right ? 1 : -1;
    SceneObject& place = set.bowHand.AddChild(
        "MiniScoreboard", {BoardPlace.x * towardsBody, BoardPlace.y, BoardPlace.z}, Euler(BoardTilt, 0, 0));
    place.SetLocalScale(BoardScale);
    Area board = AddBoard<MiniScoreboardLocalizer>(place, "Board", {700, 440});
    const std::vector<Area> time = board.CutTop(56).WeightedColumns({3, 2});
    AddLabel(time[0], {&CoreTexts::lbTimeLeft, ":"}, {.align = TextAlign::Right, .color = Kit::FadedInk});
    Text& timeLeft =
        AddLabel(time[1], "--:--", {.size = Kit::LargeText, .align = TextAlign::Left, .typeface = Typeface::Bold});
    // The board hides with its canvas.
    board.Object().SetActive(false);
    DeathMatchScoreboard& rows = AddDeathMatchRows(board, RowCount, true).board;
    return {rows, timeLeft};
}

} // namespace

void AddMiniScoreboard(const PlayerAnchors& anchors) {
    auto& mini = anchors.root.Add<DeathMatchMiniScoreboard>();
    const MiniBoard right = AddBoardAbove(anchors.rightHanded);
    const MiniBoard left = AddBoardAbove(anchors.leftHanded);
    mini.miniScoreboard = right.board;
    mini.timeLeftText = right.timeLeft;
    mini.miniScoreboardLeftHandedOculus = left.board;
    mini.leftHandedTimeLeftText = left.timeLeft;
    // The button is on the hand that holds the bow, whose board it shows.
    mini.rightHandInteractionInput =
        Input::Action(InputHand(Opposite(anchors.rightHanded.dominantSide)), Control::Secondary);
    mini.leftHandInteractionInput =
        Input::Action(InputHand(Opposite(anchors.leftHanded.dominantSide)), Control::Secondary);
}

} // namespace Halvesk
