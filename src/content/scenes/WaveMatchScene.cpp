/*
 * Puts together a co-op wave match from a map's layout and a variant. BuildWaveMatch runs the
 * whole construction, and its order follows the data: each step returns references that later ones
 * need. The gate display feeds the gate and the wave rules, the routes give the entrances for
 * spawners and lanterns, and the pause goes into the menu, whose countdown goes into the match
 * clock. State that must agree between players sits on roots with a network view, one for each
 * concern. The players' platforms come near the end, when the world they arrive in is complete.
 */
#include "content/scenes/WaveMatchScene.h"

#include "content/Builds.h"
#include "content/scenes/MatchWarmUp.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/TournamentPortal.h"
#include "content/scenes/archery/PracticeGround.h"
#include "content/scenes/enemies/EnemyPieces.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/scenes/lobby/Votes.h"
#include "content/scenes/player/PlayerPieces.h"
#include "content/scenes/progression/MatchProgression.h"
#include "content/scenes/siege/Artillery.h"
#include "content/scenes/siege/CatapultBattery.h"
#include "content/scenes/ui/MatchDisplays.h"
#include "content/sounds/environment/EnvironmentSounds.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/player/PlayerTemplate.h"
#include "content/windows/match/MatchMenu.h"
#include "coop/gate/GateController.h"
#include "coop/gate/GateTriggers.h"
#include "coop/gate/HordeController.h"
#include "coop/match/MasterChanger.h"
#include "coop/match/WaveGamePointsAndExpGiver.h"
#include "coop/match/WaveGameTimeController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "coop/pause/SinglePlayerPauseController.h"
#include "coop/pause/VotedPauseController.h"
#include "coop/waves/InitialWavesSkipper.h"
#include "coop/waves/SiegeRules.h"
#include "coop/waves/WavesController.h"
#include "coop/waves/WavesProgressMessagess.h"
#include "environment/effects/GateExplosionController.h"
#include "environment/rendering/LightMapSwitcher.h"
#include "environment/sound/SpecialSoundEffects.h"
#include "foundation/time/Timer.h"
#include "lobby/mapvote/MapVotingController.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "player/rig/PlayerCameraController.h"
#include "progression/leaderboards/LeaderboardViewController.h"
#include "progression/points/PlayerStatistics.h"
#include "progression/statistics/GameOverStatsDisplayer.h"
#include "ui/match/WavesUI.h"
#include "ui/scoreboards/PlayerTitlesBoardController.h"

namespace Halvesk {
namespace {

constexpr int GateAllowance = 20;
constexpr float VotedPauseSeconds = 60;

// Makes a root object with a network view of its own. The view is added first, so components that
// callers put on the root find it there.
SceneObject& AddNetworkedRoot(Scene& scene, std::string name, const Pose& pose = {}) {
    SceneObject& root = scene.Add(std::move(name), pose);
    root.Add<NetworkView>();
    return root;
}

/// A curtain across the gateway, that far behind it.
SceneObject& AddGateVolume(SceneObject& gate, std::string name, float width, float depth) {
    // The box is centred at half its height, so it stands on the ground: a height of 10 puts the
    // middle at 5 and the span from 0 to 10. The gate faces the enemy along positive z, which
    // makes the negative depth lie behind it.
    constexpr float height = 10;
    SceneObject& volume = gate.AddChild(std::move(name), {0, height / 2, -depth});
    // A trigger reports who enters without blocking the way, so the enemies can still walk through
    // the gateway.
    volume.Add<Collider>(BoxShape{{width, height, 1}}).SetTrigger();
    return volume;
}

// Builds the gate with its health display, its threshold, the fires of its fall and its sounds. It
// returns the special sounds because the catapult batteries use the same ones later.
SpecialSoundEffects& AddTownGate(Scene& scene, const WaveMapLayout& layout, const GateDisplay& display) {
    SceneObject& root = AddNetworkedRoot(scene, "Gate", layout.gate);
    auto& gate = root.Add<GateController>(GateAllowance);
    gate.healthSlider = display.healthSlider;
    gate.healthText = display.healthText;
    gate.gateTriggers = {AddGateVolume(root, "Threshold", layout.gateWidth, 1).Add<GateTrigger>()};
    gate.gateExplosionController = AddBurningTown(scene, layout.gate, layout.fires);
    // Loud enough to carry to the furthest platform.
    auto& blow = root.AddChild("Blow", {0, 3, 0}).Add<AudioSource>(EnvironmentSounds::GateBlow(), 0.7f);
    // Within 60 of the gate the blow is heard at its full volume, and it fades only beyond that. A
    // map with platforms much further out may need larger distances.
    blow.minDistance = 60;
    blow.maxDistance = 600;
    gate.blowSound = blow;
    SpecialSoundEffects& sounds = AddSpecialSounds(scene, layout.gate);
    // Has the same place and size as the threshold but is a separate volume: one reports to the
    // gate, the other sets off the warning sounds.
    AddGateVolume(root, "Alarm", layout.gateWidth, 1).Add<BreakingInIndicationTrigger>().SpecialSoundsEffects = sounds;
    return sounds;
}

/// The state and the wave loop share a view, so that a client never sees one ahead of the other.
WavesController& AddWaveRules(Scene& scene, WavesUI& wavesUI) {
    SceneObject& root = AddNetworkedRoot(scene, "WaveRules");
    root.Add<WaveMatchController>();
    root.Add<HordeController>();
    root.Add<InitialWavesSkipper>();
    root.Add<MasterChanger>();
    root.Add<MasterChangerOnApplicationPause>();
    root.Add<WavesProgressMessagess>().wavesUI = wavesUI;

    auto& waves = root.Add<WavesController>();
    // The wave loop leaves three decisions to components on the same root: what may spawn, how
    // long a break lasts and when the next wave may start. All three must be set before the loop
    // is enabled.
    waves.wavesSpawningConditions = root.Add<SiegeWavesSpawningConditions>();
    waves.siegeWaveBreakTimeCalculator = root.Add<SiegeWaveBreakTimeCalculator>();
    waves.canStartNextWaveCondition = root.Add<DefaultNextWaveCondition>();
    // Handed back switched off, so the wave loop waits until something enables it.
    waves.SetEnabled(false);
    return waves;
}

} // namespace

// Puts the single player's pause and the voted pause beside the common controller on one network
// view. The object passed in is the one that disappears during a pause; a wave match passes the
// enemy indicators.
VotedPauseController& AddCoopPausing(Scene& scene, SceneObject& hiddenWhilePaused) {
    SceneObject& root = AddNetworkedRoot(scene, "Pause");
    auto& pause = root.Add<PauseController>();
    // The assignment runs from right to left, so both lists end up with the same menu input.
    pause.interactionInputsSteam = pause.interactionInputsOculus = {Input::Menu()};
    root.Add<SinglePlayerPauseController>();
    root.Add<WaveGameObjectDisabler>().itemsToDisableOnPause = {hiddenWhilePaused};

    auto& votedPause = root.Add<VotedPauseController>();
    votedPause.fullPauseTimeInSeconds = VotedPauseSeconds;
    return votedPause;
}

namespace {

// Joins the end of a match to the next one: the countdown in the menu, the timer for the restart,
// the feats on show and the vote for the map. It needs the menu and the progression, so it can be
// called only after both.
void AddMatchClock(Scene& scene, const MatchMenu& menu, GameOverStatsDisplayer& feats, MapVotingController& mapVote) {
    SceneObject& root = AddNetworkedRoot(scene, "MatchClock");
    auto& clock = root.Add<WaveGameTimeController>();
    clock.newGameWillStartIn = menu.countdown;
    clock.restartCounterTimer = root.Add<Timer>();
    clock.gameOverStatsDisplayer = feats;
    clock.mapVotingController = mapVote;
}

} // namespace

// The layout needs at least one platform, and the variant a spawner function; neither is checked
// here.
void BuildWaveMatch(Scene& scene, const WaveMapLayout& layout, const WaveMatchVariant& variant) {
    AddSceneServices(scene);
    AddFloatingTexts(scene);
    // The indicators hang on the camera rig and so move with the player. Being on one object, they
    // can also be hidden together by the pause.
    SceneObject& indicators = AddPlayerServices(scene).cameraRig->AddChild("Indicators");
    AddEnemyIndicators(indicators);
    AddArrowsRemover(scene.Add("Arrows"));
    AddPracticeGround(scene, layout);

    const GateDisplay display = AddGateDisplay(scene, layout.gateDisplay);
    for (const PlatformLayout& platform : layout.platforms) {
        AddGatePlaque(scene, platform, display);
    }
    const std::vector<Ref<RoutePoint>> entrances = AddRoutes(scene, layout);
    // The function pointer is called without a test, so a variant may replace the default but not
    // set it to null. The returned spawn controller is not used here.
    variant.addSpawners(scene, entrances, AddAirRoutes(scene, layout));
    SpecialSoundEffects& sounds = AddTownGate(scene, layout, display);
    WavesController& waves = AddWaveRules(scene, display.wavesUI);

    MatchSceneController& match = AddMatchServices(scene);
    VotedPauseController& votedPause = AddCoopPausing(scene, indicators);
    const MatchMenu menu = AddMatchMenu(scene, match, votedPause, true);
    AddPauseVote(scene, menu, votedPause);
    for (const Pose& pose : layout.scoreboards) {
        AddWorldScoreboard(scene, pose);
    }
    AddArrivalsAndDepartures(match, AddScoreboardsUpdater(scene));

    const MatchProgression progression =
        AddMatchProgression(scene, layout.gate, display.pointsText, menu.titlesBoard.Object());
    // The giver of points is put on the object of the statistics it writes to, and the menu's
    // leaderboards read the same statistics.
    progression.statistics.Object().Add<WaveGamePointsAndExpGiver>().playerStatistics = progression.statistics;
    menu.leaderboards->playerStatistics = progression.statistics;
    // The map vote is an argument, so it is built before the clock that refers to it.
    AddMatchClock(scene, menu, progression.feats, AddMapVote(scene, menu));

    AddMatchMusic(scene, menu.whenOver);
    // Every wave map is lit in real time on every tier, so its settings bake nothing; a baked one would get its
    // lightmaps here.
    auto& lightmaps = scene.Add("Lightmaps").Add<LightMapSwitcher>();
    lightmaps.maps = &MapsCatalogue();
    lightmaps.projectSettings = &BuildSettings();
    AddWeather(scene, layout.gate);
    AddBirdFlocks(scene, layout, waves);
    // The offset is in the gate's own space. With a gate 10 wide, x is 10 / 2 + 4 = 9 and z is 9:
    // the bell stands 4 clear of the gateway's right edge and 9 in front, turned 35 degrees to the
    // left.
    AddAlarmBell(scene, layout.gate * Pose{{layout.gateWidth / 2 + 4, 0, 9}, Euler(0, -35, 0)});

    // front() is undefined on an empty list, so a map without platforms must not get here. The
    // rack below stands at 0.55 of the radius, which is 1.375 from the middle for the default 2.5.
    const PlatformLayout& spawn = layout.platforms.front();
    // On the left, between the plaque and the brazier: clear of the road ahead and of the gate behind on the right,
    // which a torch standing on the right hid as the orcs came to it.
    AddTorchRack(scene, spawn.floor * Pose{Euler(0, -75, 0) * Axis::Forward * (spawn.radius * 0.55f)});
    AddTournamentPortal(scene, spawn.floor);
    for (const CatapultBatteryLayout& battery : layout.catapultBatteries) {
        // at() throws if the battery names a platform the map does not have, so a wrong number in
        // a layout shows at once when the scene is built.
        AddCatapultBattery(scene, battery, layout.platforms.at(battery.platform), sounds);
    }
    AddArtillery(scene, layout);
    AddPlatformProps(scene, layout);
    AddRoadLanterns(scene, entrances);
    if (layout.eaglePerch) {
        AddEagle(scene, *layout.eaglePerch);
    }
    // Unlike the spawners, this addition is optional: an empty std::function would throw when
    // called.
    if (variant.addMore) {
        variant.addMore(scene, layout);
    }

    // Last, because the player spawns as this starts.
    AddTeleportPlatforms(scene, layout.platforms, PlayerTemplate());
    AddTrollPlaces(scene, layout);
    // Called for every map, including those whose layout.dragons is empty.
    AddDragonZones(scene, layout);

    WarmUpMatch();
}

} // namespace Halvesk
