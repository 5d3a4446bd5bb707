/*
 * Builds the two votes of a match, for a break and for the next map, each as a networked object in
 * the scene plus its part of a menu. For the break, a rule object is what gets voted on, a voting
 * controller runs the vote, and a visuals controller holds the pieces of the pause strip. Those
 * pieces start hidden and are handed to the visuals as they are made. The map vote links a window,
 * its timer text and its thumbnails to one controller.
 */
#include "content/scenes/lobby/Votes.h"

#include "content/windows/MapThumbnails.h"
#include "content/windows/WindowKit.h"
#include "content/windows/match/MatchMenu.h"
#include "coop/pause/VotedPauseController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "lobby/mapvote/MapVoteWindowMController.h"
#include "lobby/voting/PauseVoting.h"
#include "lobby/voting/VotingController.h"
#include "lobby/voting/VotingVisualsController.h"
#include "platform/scene/Scene.h"

namespace Halvesk {
namespace {

constexpr float VoteMarkSize = 34;

// Returns the object it was given, so a piece can be built, hidden and stored in one expression.
SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

// Takes the voting controller from the visuals, so that field must be set before this is called.
// Both buttons are cut from the right, which puts No at the outer edge, Yes beside it and the
// question in what is left.
void AddBallot(Area ballot, VotingVisualsController& visuals) {
    auto& buttons = ballot.Object().Add<VoteController>();
    buttons.votingController = visuals.votingController;
    AddButton(ballot.CutRight(190), "VoteNo", &CoreTexts::lbNo, ButtonLook::Danger)
        .OnPress(buttons, &VoteController::VoteNo);
    AddButton(ballot.CutRight(190), "VoteYes", &CoreTexts::lbYes, ButtonLook::Primary)
        .OnPress(buttons, &VoteController::VoteYes);
    AddLabel(ballot, &CoreTexts::lbBreakAsk);
    visuals.votingGUI = Hidden(ballot.Object());
}

void AddVoteResult(Area result, VotingVisualsController& visuals) {
    AddLabel(result.CutLeft(260), &CoreTexts::lbVoting, {.color = Kit::FadedInk});
    visuals.votedYesGUI = AddLabel(result, &CoreTexts::lbAgreedForBreak).Object();
    visuals.votedNoGUI = AddLabel(result, &CoreTexts::lbDisagreedForBreak).Object();
    visuals.votingResultGUI = Hidden(result.Object());
}

void AddVoteMarks(const Area& area, VotingVisualsController& visuals) {
    // At least one mark, so that the strip is never divided into zero columns.
    const int count = std::max(RoomPropertiesController::GetMaxPlayers(), 1);
    visuals.yesVoteColor = Color::Hex(0x4C9A3C);
    visuals.noVoteColor = Kit::RedInk;
    visuals.neutralVoteColor = Kit::FadedInk.WithAlpha(0.35f);
    for (const Area& place : area.Narrowed(static_cast<float>(count) * (VoteMarkSize + Area::Gap)).Columns(count, 0)) {
        Image& mark = AddPlate(place.Centered(Vector2(VoteMarkSize)), visuals.neutralVoteColor, VoteMarkSize / 2);
        Hidden(mark.Object());
        visuals.voteIndicatorImages.emplace_back(mark);
    }
}

} // namespace

void AddPauseVote(Scene& scene, const MatchMenu& menu, VotedPauseController& votedPause) {
    SceneObject& object = scene.Add("PauseVote");
    object.Add<NetworkView>();
    auto& rule = object.Add<PauseVoting>();
    rule.votedPauseController = votedPause;
    auto& voting = object.Add<VotingController>();
    voting.votingObject = rule;
    auto& visuals = object.Add<VotingVisualsController>();
    // Set before the ballot is built, which reads it from here.
    visuals.votingController = voting;

    Area strip = menu.pauseVote;
    strip.Object().Add<PauseVotingLocalizer>();
    auto& request = strip.Object().Add<VotingRequestController>();
    request.votingController = voting;
    visuals.requestVotingGUI =
        Hidden(AddButton(strip.Centered({460, Kit::ButtonHeight}), "RequestVoting", &ExtraText("btAskForBreak"))
                   .OnPress(request, &VotingRequestController::RequestVoting)
                   .object);

    // The promise of a break gives way to the break's own display, which has the same place.
    const Area promise = strip.Group("Promise");
    // Two switches decide whether the promise is seen: the visuals turn the label on and off,
    // while the handler below turns off the group around it during a break. Neither has to know
    // the other's state, and the label shows only when both are on.
    visuals.votingSuccessGUI = Hidden(AddLabel(promise, &CoreTexts::lbBreakWillStartAfterWave).Object());
    votedPause.OnActiveChange.Add(
        &visuals, [&votedPause, &shown = promise.Object()] { shown.SetActive(!votedPause.IsActive()); });

    // The marks take the bottom of the strip first, so that the line below is centred in the space
    // above them.
    AddVoteMarks(strip.CutBottom(VoteMarkSize, 10), visuals);
    const Area line = strip.Centered({1000, Kit::ButtonHeight});
    // Ballot and result lie on the same line and both start hidden, so they are not meant to be
    // shown together.
    AddBallot(line.Group("Ballot"), visuals);
    AddVoteResult(line.Group("Result"), visuals);
}

MapVotingController& AddMapVote(Scene& scene, const MatchMenu& menu) {
    return AddMapVote(scene, menu.multiplayerMenu);
}

MapVotingController& AddMapVote(Scene& scene, SceneObject& menu) {
    SceneObject& object = scene.Add("MapVote");
    object.Add<NetworkView>();
    auto& voting = object.Add<MapVotingController>();

    constexpr float Width = 1320;
    // The extra height is worked out from the same width as the window, so change the width only
    // through the constant.
    Area window = AddWindow<MapVotingLocalizer>(menu, "MapVoteWindow", {Width, 760 + MapThumbnailsExtraHeight(Width)},
                                                &CoreTexts::lbChooseNextMap);
    auto& chooser = window.Object().Add<MapVoteWindowMController>();
    chooser.mapVotingController = voting;
    voting.MapVoteWindow = window.Object();
    // The timer's row is cut off before the thumbnails are given the rest of the window.
    voting.timerText = AddLabel(window.CutBottom(Kit::RowHeight), {}, {.size = Kit::LargeText});
    voting.mapOptions = AddMapThumbnails(window, chooser);
    return voting;
}

} // namespace Halvesk
