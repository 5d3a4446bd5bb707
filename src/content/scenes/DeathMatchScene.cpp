/*
 * Puts together the working parts of a deathmatch: the match state and its clocks, kill texts and
 * sounds, pausing, tournament helpers, the map vote and the platforms. The parts are joined by
 * references, some handed from one builder to the next and some looked up in the scene by type. A
 * lookup finds just what is already there, so the order of calls in BuildDeathMatch matters. Parts
 * that must stay in step over the network go on one root with one view.
 */
#include "content/scenes/DeathMatchScene.h"

#include "content/scenes/MatchWarmUp.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/lobby/Votes.h"
#include "content/scenes/player/PlayerPieces.h"
#include "content/scenes/ui/DeathMatchDisplays.h"
#include "content/scenes/ui/MatchDisplays.h"
#include "content/sounds/player/DeathMatchSounds.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/player/PlayerTemplate.h"
#include "coop/pause/PauseController.h"
#include "coop/pause/PauseMenuManager.h"
#include "environment/sound/TimerSound.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "foundation/time/Timer.h"
#include "lobby/mapvote/MapVotingController.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/network/NetworkView.h"
#include "player/PlayersManager.h"
#include "pvp/death/DeathMatchPlayerSpawnController.h"
#include "pvp/kills/DeathMatchFloatingTextManager.h"
#include "pvp/kills/DeathMatchKillsController.h"
#include "pvp/kills/KillNotificationSoundController.h"
#include "pvp/match/DeathMatchController.h"
#include "pvp/match/DeathMatchGameTimeController.h"
#include "pvp/match/DeathmatchStartCountdownController.h"
#include "pvp/match/MapVotingControllerDeathmatchCaller.h"
#include "pvp/match/MasterChangerDeathMatch.h"
#include "pvp/match/TournamentDeathMatchControllers.h"
#include "pvp/match/TournamentOrderOfLastHitSyncer.h"
#include "pvp/pause/DeathMatchPauseMenu.h"
#include "pvp/scoreboards/DeathMatchScoreboard.h"
#include "pvp/tournament/TournamentRejoin.h"
#include "ui/floating/FloatingTextController.h"

#include <vector>

namespace Halvesk {
namespace {

// Components added to the returned object share its view.
SceneObject& AddRulesRoot(Scene& scene, std::string name) {
    SceneObject& root = scene.Add(std::move(name));
    root.Add<NetworkView>();
    return root;
}

DeathMatchGameTimeController& AddDeathMatchClocks(SceneObject& root) {
    auto& clock = root.Add<DeathMatchGameTimeController>();
    // Without map info the controller keeps the match length it was made with.
    if (GameInfoCore::MapInfo) {
        clock.fullGameTime = GameInfoCore::MapInfo->MatchMinutes;
    }
    // Each timer gets a child object of its own, so that the three run and are found apart from
    // one another.
    clock.timerFromGameStartButtonClick = root.AddChild("StartCountdown").Add<Timer>();
    clock.timerInGame = root.AddChild("MatchClock").Add<Timer>();
    clock.timerRestartGame = root.AddChild("RestartCountdown").Add<Timer>();
    auto& sound = root.Add<TimerSound>();
    sound.soundCountDown = DeathMatchSounds::CountdownTick();
    sound.soundCountDownEnd = DeathMatchSounds::CountdownLast();
    sound.teleportSound = DeathMatchSounds::Teleport();
    clock.timerSound = sound;
    auto& countdown = root.Add<DeathmatchStartCountdownController>();
    // Both kinds of match take the countdown's length from the clock, so that the countdown and
    // the start timer can't disagree.
    countdown.countdownTimeForTournament = countdown.countdownTimeForNormalDeathMatch = clock.timeToStartGame;
    clock.deathmatchStartCountdownController = countdown;
    return clock;
}

/// The state and its clocks share a view, so that a client never sees one ahead of the other.
DeathMatchController& AddMatchRules(Scene& scene) {
    SceneObject& root = AddRulesRoot(scene, "DeathMatchRules");
    auto& match = root.Add<DeathMatchController>();
    match.gameTimeController = AddDeathMatchClocks(root);
    root.Add<MasterChangerDeathMatch>();
    root.Add<DeathMatchPlayerSpawnController>();
    AddRulesRoot(scene, "OrderOfLastHit").Add<TournamentOrderOfLastHitSyncer>();
    return match;
}

void AddKillFeedback(Scene& scene) {
    SceneObject& root = AddRulesRoot(scene, "Kills");
    auto& texts = root.Add<DeathMatchFloatingTextManager>();
    // The controller has to be in the scene by now. Inactive::Include finds it even on an object
    // that is switched off.
    texts.floatingTextController = scene.Find<FloatingTextController>(Inactive::Include);
    root.Add<DeathMatchKillsController>().deathMatchFloatingTextManager = texts;

    auto& sounds = root.Add<KillNotificationSoundController>();
    sounds.killNotifiactionSource = root.Add<AudioSource>(DeathMatchSounds::KillChime(), 0.6f);
    sounds.beingKilledNotificationSource = root.Add<AudioSource>(DeathMatchSounds::BeingKilled(), 0.7f);
    // The list holds copies of the references, which still lead to the same two sources. A blend
    // of 0 makes a sound flat: it is equally loud wherever the player stands.
    for (const Ref<AudioSource>& source : {sounds.killNotifiactionSource, sounds.beingKilledNotificationSource}) {
        source->spatialBlend = 0;
    }
}

void AddDeathMatchPausing(Scene& scene) {
    auto& pause = AddRulesRoot(scene, "Pause").Add<PauseController>();
    pause.interactionInputsSteam = pause.interactionInputsOculus = {Input::Menu()};
}

/// What makes a match of a tournament's round start by itself and bring its players back with their result. Both
/// stay idle in an ordinary room.
void AddTournamentMatch(Scene& scene, DeathMatchController& match) {
    SceneObject& root = AddRulesRoot(scene, "TournamentMatch");
    auto& starter = root.Add<TournamentDeathMatchAutostarter>();
    // AddMatchRules has set the time controller by now; the next line reaches through it without a
    // check.
    starter.deathMatchGameTimeController = match.gameTimeController;
    // The same timer that a click on the start button uses, so a match that starts by itself goes
    // through the same countdown.
    starter.timerToStartTheGame = match.gameTimeController->timerFromGameStartButtonClick;
    // The menu may be absent, and the starter's button is then left unset.
    if (const Ref<DeathMatchPauseMenu> menu = scene.Find<DeathMatchPauseMenu>(Inactive::Include)) {
        starter.startButton = menu->startButton;
    }
    root.Add<TournamentDeathMatchController>().scoreboard = scene.Find<DeathMatchScoreboard>(Inactive::Include);
    root.Add<TournamentMasterQuitController>().playersManager = scene.Find<PlayersManager>(Inactive::Include);
}

void AddMapVoteWithCaller(Scene& scene) {
    // Needs a PauseMenuManager in the scene, since the result is used without a check. The vote is
    // added to that menu's object.
    SceneObject& menu = scene.Find<PauseMenuManager>(Inactive::Include)->Object();
    // The caller goes on the object that carries the voting controller.
    AddMapVote(scene, menu).Object().Add<MapVotingControllerDeathmatchCaller>();
}

} // namespace

void BuildDeathMatch(Scene& scene, const DeathMatchMapLayout& layout) {
    AddSceneServices(scene);
    AddFloatingTexts(scene);
    AddPlayerServices(scene);
    AddArrowsRemover(scene.Add("Arrows"));

    // Kept for AddArrivalsAndDepartures, which joins it to the scoreboard once that exists.
    MatchSceneController& match = AddMatchServices(scene);
    AddDeathMatchPausing(scene);
    DeathMatchController& rules = AddMatchRules(scene);
    AddKillFeedback(scene);
    // Comes before the tournament parts, the map vote and the arrivals, which look up the
    // scoreboard and the menus in the scene.
    AddDeathMatchDisplays(scene, layout);
    AddTournamentMatch(scene, rules);
    AddMapVoteWithCaller(scene);
    AddArrivalsAndDepartures(match, *scene.Find<DeathMatchScoreboard>(Inactive::Include));

    // The waiting area goes first and the respawn platforms follow in the layout's order. With
    // eight of them the list has nine entries, and respawn platform 0 is entry 1.
    std::vector<PlatformLayout> platforms{layout.waitingArea};
    platforms.insert(platforms.end(), layout.respawnPlatforms.begin(), layout.respawnPlatforms.end());
    // Last, because the player spawns as this starts.
    AddTeleportPlatforms(scene, platforms, DeathMatchPlayerTemplate(), false);

    WarmUpMatch();
}

} // namespace Halvesk
