/*
 * Puts together an escort match, in which a cart follows a road from gate to gate while waves come
 * in from side roads. The layout's ways become chains of route points with splines, and these feed
 * the cart, its columns, the enemy spawners and the arrows on the road. Each stage pairs its
 * platforms with its gate in one stage controller, which the wave rules, the stage changer and the
 * cart's driver all refer to. BuildEscortMatch makes the routes and platforms first, then the
 * rules, then the clock and the cart, because each step takes references to the ones before.
 */
#include "content/scenes/EscortScene.h"

#include "content/Builds.h"
#include "content/models/MeshBuilder.h"
#include "content/scenes/MatchWarmUp.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/TournamentPortal.h"
#include "content/scenes/WaveMatchScene.h"
#include "content/scenes/enemies/EnemyPieces.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/scenes/lobby/Votes.h"
#include "content/scenes/player/PlayerPieces.h"
#include "content/scenes/progression/MatchProgression.h"
#include "content/scenes/ui/MatchDisplays.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/escort/CartTemplates.h"
#include "content/templates/escort/EscortIndicators.h"
#include "content/templates/player/PlayerTemplate.h"
#include "content/windows/match/MatchMenu.h"
#include "coop/escort/CartParts.h"
#include "coop/escort/PayloadController.h"
#include "coop/escort/PayloadFloatingTextsController.h"
#include "coop/escort/PayloadGameTimeController.h"
#include "coop/escort/PayloadGate.h"
#include "coop/escort/PayloadRules.h"
#include "coop/escort/PayloadStageChanger.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/escort/PayloadTeleportController.h"
#include "coop/escort/PlatformRotaterToCart.h"
#include "coop/escort/dwarfs/FormationColumnTag.h"
#include "coop/escort/indicators/CartDirectionIndicator.h"
#include "coop/gate/HordeController.h"
#include "coop/match/MasterChanger.h"
#include "coop/match/WaveGamePointsAndExpGiver.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "coop/pause/SinglePlayerPauseController.h"
#include "coop/pause/VotedPauseController.h"
#include "coop/waves/WavesController.h"
#include "coop/waves/WavesProgressMessagess.h"
#include "coop/windows/MatchMenuSwitches.h"
#include "enemies/curves/BezierCubicCurve.h"
#include "enemies/curves/BezierRoutePart.h"
#include "enemies/curves/SplineCreator.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/maps/MapNames.h"
#include "foundation/maps/Maps.h"
#include "foundation/match/MatchSceneController.h"
#include "foundation/time/Timer.h"
#include "platform/input/Input.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/system/Strings.h"
#include "player/rig/PlayerCameraController.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportsManager.h"
#include "progression/points/PlayerStatistics.h"
#include "progression/statistics/GameOverStatsDisplayer.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/scoreboards/PlayerTitlesBoardController.h"

namespace Halvesk {
namespace {

/// Between two points of the cart's road.
constexpr float RouteStep = 16;
/// The cart sets out a little way along its road, clear of the first point.
constexpr float CartStartDistance = 4;
/// Where the spare route points wait, below the start of the road, until the attack slots take them.
constexpr float SpareDepth = 40;

/// A stand-in lies this far below the land it stands for, so that where both show for a moment, the land covers it.
constexpr float StandInDepth = 0.6f;

/// Shows a stretch's stand-in only while none of the stretch's scenes is loaded.
class StandInLand : public Component {
public:
    std::array<MapNames, 3> scenes{};
    // A child of the object that carries this component, not that object itself. Switching off the
    // component's own object would stop Update, and the land could never come back.
    Ref<SceneObject> land;

private:
    void Update() override {
        const auto isLoaded = [this](const std::unique_ptr<Scene>& loaded) {
            // Scenes are matched by name, and any one of the three tiers counts as the stretch
            // being there.
            return std::ranges::any_of(scenes, [&](MapNames scene) { return loaded->Name() == ToText(scene); });
        };
        const bool isAway = std::ranges::none_of(Scenes::Loaded(), isLoaded);
        // Acts just when the state has to change, not on every frame.
        if (land && land->IsActiveSelf() != isAway) {
            land->SetActive(isAway);
        }
    }
};

void AddStandIns(Scene& scene, const EscortMapLayout& layout) {
    SceneObject& root = scene.Add("StandIns");
    for (const EscortStandIn& standIn : layout.standIns) {
        // Named after the last of its scenes, the one of the high tier.
        SceneObject& stretch = root.AddChild(std::string(ToText(standIn.scenes.back())));
        auto& shown = stretch.Add<StandInLand>();
        shown.scenes = standIn.scenes;
        shown.land = stretch.AddChild("Land", Axis::Down * StandInDepth);
        for (const SharedMesh& ground : standIn.ground) {
            AddModel(*shown.land, "Ground", ground).castsShadows = false;
        }
        // Until the first frame has seen what is loaded.
        shown.land->SetActive(false);
    }
}

// Whatever is added to this object shares its one view.
SceneObject& AddEscortRoot(Scene& scene, std::string name, const Pose& pose = {}) {
    SceneObject& root = scene.Add(std::move(name), pose);
    root.Add<NetworkView>();
    return root;
}

/// The points of a way, that many units apart, ending exactly at its end.
std::vector<Vector3> Resampled(const std::vector<Vector3>& way, float step) {
    // The way must have at least one point.
    std::vector<Vector3> points{way.front()};
    float travelled = 0;
    for (std::size_t i = 1; i < way.size(); ++i) {
        travelled += Distance(way[i - 1], way[i]);
        // Picks from the points of the way and never makes new ones, so a gap can be longer than
        // the step. With points 6 apart and a step of 16 it takes every third, 18 apart. The last
        // point is taken even when it comes sooner.
        if (travelled >= step || i + 1 == way.size()) {
            points.push_back(way[i]);
            travelled = 0;
        }
    }
    return points;
}

/// A spline through the points, its curves leaving each point along the line from the one before to the one after.
Spline SplineThrough(const std::vector<Vector3>& points) {
    // Needs at least two points. A new spline already has its first segment, so points 0 and 3,
    // its two ends, are moved into place, and further segments are added from the third point on.
    Spline spline(points[0], SplineCreator::DefaultResolution, SplineCreator::DefaultSpacing);
    spline.MovePoint(0, points[0], false);
    spline.MovePoint(3, points[1], false);
    for (std::size_t i = 2; i < points.size(); ++i) {
        spline.AddSegment(points[i]);
    }
    // A sixth of the line between the two neighbours. For points at 0, 16 and 32 the middle one
    // gets 32 / 6, about 5.3, a third of the leg on either side. At the ends the missing neighbour
    // is replaced by the point itself, which gives a shorter handle of about 2.7.
    const auto tangent = [&](std::size_t i) {
        return (points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]) / 6.0f;
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each anchor has its handles right beside it in the list: the one after it leaves the
        // point and the one before it arrives. The first anchor has none before it and the last
        // none after it.
        const int anchor = static_cast<int>(i) * Spline::PointsCountInAnchor;
        if (i + 1 < points.size()) {
            spline.MovePoint(anchor + 1, points[i] + tangent(i), false);
        }
        if (i > 0) {
            spline.MovePoint(anchor - 1, points[i] - tangent(i), false);
        }
    }
    // Worked out once, after the last handle has moved, since the spacing follows from the
    // finished curve.
    spline.UpdateEvenlySpacedPoints();
    return spline;
}

/// A route along the way, whose first point holds its spline.
RoutePoint& AddRoute(SceneObject& parent, std::string name, const std::vector<Vector3>& way) {
    // The route points and the spline use this same list, so that every route point lies on an
    // anchor of the spline.
    const std::vector<Vector3> points = Resampled(way, RouteStep);
    SceneObject& route = parent.AddChild(std::move(name));
    std::vector<Ref<RoutePoint>> chain;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Looks from the point before to the point after, as the spline's tangents do. Flat takes
        // out the slope, so that the points stand upright on a hill.
        const Vector3 heading = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        chain.emplace_back(
            route.AddChild(fmt::format("Point{}", i), points[i], LookRotation(Flat(heading))).Add<RoutePoint>());
    }
    // The last point gets no next one, which ends the route.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        chain[i]->allNextRoutePoints = {chain[i + 1]};
    }
    auto& spline = chain.front()->Object().Add<SplineCreator>();
    spline.Spline = SplineThrough(points);
    chain.front()->splineCreator = spline;
    return *chain.front();
}

/// The road as curves that the platforms turn to, one for each stretch between route points.
void AddRoadCurves(SceneObject& parent, const std::vector<Vector3>& road) {
    // Much coarser than the cart's route, since the platforms only need a direction to turn to.
    const std::vector<Vector3> points = Resampled(road, 60);
    SceneObject& curves = parent.AddChild("RoadCurves");
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        SceneObject& leg = curves.AddChild(fmt::format("Curve{}", i));
        auto& curve = leg.Add<BezierCubicCurve>();
        // Controls at one and two thirds of the leg make the curve a straight line with an even
        // pace: a leg from 0 to 60 has them at 20 and 40.
        const Vector3 along = (points[i + 1] - points[i]) / 3.0f;
        curve.startPoint = leg.AddChild("Start", points[i]);
        curve.midpoint1 = leg.AddChild("Control1", points[i] + along);
        curve.midpoint2 = leg.AddChild("Control2", points[i + 1] - along);
        curve.endPoint = leg.AddChild("End", points[i + 1]);
        leg.Add<BezierRoutePart>().curve = curve;
    }
}

struct EscortRoutes {
    Ref<RoutePoint> cartStart;
    /// The troop's, left, middle and right; none for a carriage.
    std::vector<Ref<RoutePoint>> columnStarts;
    // Points without a place on a route of their own, which the cart's spawner receives as its
    // pool.
    std::vector<Ref<RoutePoint>> spares;
    // One list for each stage, in the layout's order, with one entrance for each of the stage's
    // enemy roads.
    std::vector<std::vector<Ref<RoutePoint>>> stageEntrances;
};

EscortRoutes AddEscortRoutes(Scene& scene, const EscortMapLayout& layout) {
    EscortRoutes routes;
    SceneObject& root = scene.Add("CartRoutes");
    routes.cartStart = AddRoute(root, "Road", layout.road);
    AddRoadCurves(root, layout.road);
    for (std::size_t column = 0; column < layout.columns.size(); ++column) {
        // The index itself becomes the tag, so the layout has to list its columns in the order of
        // the enum.
        const auto tag = static_cast<ColumnTag>(column);
        // The middle column walks the road itself.
        RoutePoint& start = tag == ColumnTag::MiddleColumn
                                ? *routes.cartStart
                                : AddRoute(root, fmt::format("Column{}", column), layout.columns[column]);
        // The tag goes on the first point of the column's route, and for the middle column that is
        // the cart's own start.
        start.Object().Add<FormationColumnTag>().columnTag = tag;
        routes.columnStarts.emplace_back(start);
    }
    SceneObject& spares = root.AddChild("Spares", layout.road.front() + Axis::Down * SpareDepth);
    for (int spare = 0; spare < CartSlotRoutePoints; ++spare) {
        // One unit apart, so that no two spares lie on the same spot.
        routes.spares.emplace_back(
            spares.AddChild(fmt::format("Spare{}", spare), Axis::Right * static_cast<float>(spare)).Add<RoutePoint>());
    }

    // The roads of all stages go into one list, so that AddRoutes runs once for the whole match.
    WaveMapLayout ways;
    for (const EscortStageLayout& stage : layout.stages) {
        ways.roads.insert(ways.roads.end(), stage.enemyRoads.begin(), stage.enemyRoads.end());
    }
    // One entrance for each road, in the order the roads were put in. They are dealt back out
    // below by counting.
    const std::vector<Ref<RoutePoint>> entrances = AddRoutes(scene, ways);
    std::size_t next = 0;
    for (const EscortStageLayout& stage : layout.stages) {
        auto& own = routes.stageEntrances.emplace_back();
        for (std::size_t way = 0; way < stage.enemyRoads.size(); ++way) {
            // With two roads in the first stage and three in the second, the stages get entrances
            // 0 to 1 and 2 to 4. If there were fewer entrances than roads, at would throw instead
            // of reading past the end.
            own.push_back(entrances.at(next++));
        }
    }
    return routes;
}

PayloadGate& AddGate(SceneObject& parent, const EscortStageLayout& stage, std::size_t index) {
    constexpr float Height = 12;
    // The box is placed by its middle, so it is raised by half its height to stand on the road.
    SceneObject& gate = parent.AddChild(fmt::format("Gate{}", index), stage.gate.position + Axis::Up * (Height / 2),
                                        stage.gate.rotation);
    // A trigger notices what enters it without blocking it, so the cart can pass through.
    gate.Add<Collider>(BoxShape{{stage.gateWidth, Height, 2}}).SetTrigger();
    return gate.Add<PayloadGate>();
}

/// The platforms of every stage, those of the first first, so that the players start there.
std::vector<std::vector<Ref<TeleportCollider>>> AddStagePlatforms(Scene& scene, const EscortMapLayout& layout) {
    std::vector<PlatformLayout> platforms;
    std::vector<std::size_t> stageSizes;
    for (const EscortStageLayout& stage : layout.stages) {
        platforms.insert(platforms.end(), stage.platforms.begin(), stage.platforms.end());
        // The sizes tell where one stage ends and the next begins in the joined list.
        stageSizes.push_back(stage.platforms.size());
    }
    const TeleportCollider& first = AddTeleportPlatforms(scene, platforms, PlayerTemplate(), true, stageSizes);
    // The manager at the root holds every platform's collider. The loop below counts through them,
    // so they have to be in the order in which the platforms were passed in.
    const std::vector<Ref<TeleportCollider>>& all = first.Object().Root().Get<TeleportsManager>()->teleportColliders;

    std::vector<std::vector<Ref<TeleportCollider>>> byStage;
    std::size_t next = 0;
    for (const EscortStageLayout& stage : layout.stages) {
        auto& own = byStage.emplace_back();
        for (std::size_t platform = 0; platform < stage.platforms.size(); ++platform) {
            const Ref<TeleportCollider>& teleport = all.at(next++);
            auto& rotater = teleport->Object().Add<PlatformRotaterToCart>();
            // Turned at once, so that the platform faces the right way before the match runs.
            // AddEscortRoutes has laid the road's curves by this time.
            rotater.SetRotationOfTeleport();
            own.push_back(teleport);
        }
    }
    return byStage;
}

/// The match state, the wave loop with the escort's rules, and the stages, on one view, so that a client never
/// sees one ahead of the other.
PayloadStageController& AddEscortRules(Scene& scene, const std::vector<std::vector<Ref<TeleportCollider>>>& platforms,
                                       const EscortMapLayout& layout, MatchSceneController& match) {
    SceneObject& root = AddEscortRoot(scene, "EscortRules");
    root.Add<WaveMatchController>();
    root.Add<HordeController>();
    root.Add<MasterChanger>();
    root.Add<MasterChangerOnApplicationPause>();

    auto& stages = root.Add<PayloadStageController>();
    // The stage controller is made before the texts, the gates and the changer, and is filled in
    // as each of them comes to exist.
    stages.matchSceneController = match;
    auto& texts = root.Add<PayloadFloatingTextsController>();
    texts.floatingTextController = scene.Find<FloatingTextController>(Inactive::Include);
    stages.payloadFloatingTextsController = texts;
    SceneObject& gates = scene.Add("Gates");
    for (std::size_t stage = 0; stage < layout.stages.size(); ++stage) {
        // Platforms and gate are paired by index, so there must be one list of platforms for each
        // stage of the layout, as AddStagePlatforms returns them.
        stages.payloadStages.push_back({platforms[stage], AddGate(gates, layout.stages[stage], stage)});
    }

    auto& mover = AddEscortRoot(scene, "StageMoves").Add<PayloadTeleportController>();
    mover.payloadStageController = stages;
    auto& changer = AddEscortRoot(scene, "StageChanger").Add<PayloadStageChanger>();
    changer.maps = &MapsCatalogue();
    changer.payloadStageController = stages;
    changer.payloadTeleportController = mover;
    // The changer and the stage controller refer to each other, so this half of the link has to
    // wait until the changer exists.
    stages.payloadStageChanger = changer;

    // The wave loop is the general one. The three components below give it the escort's own rules
    // for when a wave counts as survived, how long the break lasts and when the next may start.
    auto& waves = root.Add<WavesController>();
    auto& survived = root.Add<PayloadWavesSpawningConditions>();
    survived.payloadStageController = stages;
    waves.wavesSpawningConditions = survived;
    waves.siegeWaveBreakTimeCalculator = root.Add<PayloadWaveBreakTimeCalculator>();
    auto& next = root.Add<PayloadNextWaveCondition>();
    next.payloadStageController = stages;
    waves.canStartNextWaveCondition = next;
    // Left switched off, so that no wave begins just because the scene has been built.
    waves.SetEnabled(false);
    return stages;
}

PayloadGameTimeController& AddEscortClock(Scene& scene, const MatchMenu& menu, MapVotingController& mapVote) {
    SceneObject& root = AddEscortRoot(scene, "EscortClock");
    auto& clock = root.Add<PayloadGameTimeController>();
    clock.timer = root.AddChild("MatchTime").Add<Timer>();
    clock.gameRestartTimer = root.AddChild("RestartCountdown").Add<Timer>();
    // The restart countdown is written into the match menu, so the menu has to be built before the
    // clock.
    clock.timeToRestartGameText = menu.countdown;
    clock.mapVotingController = mapVote;
    return clock;
}

void AddCart(Scene& scene, const EscortRoutes& routes, const Template& cart, PayloadStageController& stages,
             PayloadGameTimeController& clock) {
    SceneObject& root = AddEscortRoot(scene, "CartSpawner");
    auto& spawner = root.Add<CartSpawnController>();
    spawner.cartPrefab = cart;
    spawner.spawnRoutePoint = routes.cartStart;
    // Empty for a carriage, which then has just the road's start.
    spawner.additionalSpawnRoutePoints = routes.columnStarts;
    spawner.cartEnemyRoutePointsPool = routes.spares;
    // Measured along the route, so the cart appears 4 units past the first route point.
    spawner.spawnDistanceFromRouteStart = CartStartDistance;

    auto& driver = root.Add<PayloadController>();
    driver.payloadStageController = stages;
    // The clock shows what the driver counts.
    driver.gameDurationTimer = clock.timer;
    // The driver gets its cart through the spawner, so both sit on one root and share its view.
    driver.cartSpawnController = spawner;
    root.Add<CartOnGateMovementSynchronizer>();
}

} // namespace

void BuildEscortMatch(Scene& scene, MapNames level, const EscortMapLayout& layout, const Template& cart) {
    AddSceneServices(scene);
    AddFloatingTexts(scene);
    // Hung on the camera rig so that they move with the player's view. Pausing uses the same
    // object further down.
    SceneObject& indicators = AddPlayerServices(scene).cameraRig->AddChild("Indicators");
    AddEnemyIndicators(indicators);
    AddArrowsRemover(scene.Add("Arrows"));
    layout.groundStrip->AddTo(scene, SceneryDetail::High);
    AddStandIns(scene, layout);

    // Comes early, because the spawners, the platforms, the cart and the arrows all build on these
    // routes.
    const EscortRoutes routes = AddEscortRoutes(scene, layout);
    AddStageSpawners(scene, ToText(level), routes.stageEntrances);

    MatchSceneController& match = AddMatchServices(scene);
    VotedPauseController& votedPause = AddCoopPausing(scene, indicators);
    const MatchMenu menu = AddMatchMenu(scene, match, votedPause, false);
    // The last stage's platforms face its stretch of road, while the player looks on to where the cart went.
    menu.multiplayerMenu.Parent()->Add<MenuInViewAtGameOver>();
    AddPauseVote(scene, menu, votedPause);
    for (const Pose& pose : layout.scoreboards) {
        AddWorldScoreboard(scene, pose);
    }
    // Offline the scoreboards are away, and an empty stand would stand in their place.
    if (layout.scoreboardStands && !Network::IsOffline()) {
        layout.scoreboardStands->AddTo(scene, SceneryDetail::High);
    }
    AddArrivalsAndDepartures(match, AddScoreboardsUpdater(scene));

    const auto platforms = AddStagePlatforms(scene, layout);
    const StageCounters counters = AddStageCounters(scene, layout.countersBoard);
    PayloadStageController& stages = AddEscortRules(scene, platforms, layout, match);
    // Sits on the same object as the stage controller, and so on the same view as the waves it
    // reports.
    stages.Object().Add<WavesProgressMessagess>().wavesUI = counters.wavesUI;
    // The map vote is an argument here, so it is complete before the clock takes a reference to
    // it.
    PayloadGameTimeController& clock = AddEscortClock(scene, menu, AddMapVote(scene, menu));
    AddCart(scene, routes, cart, stages, clock);
    AddPayloadProgressBoard(scene.Add("ProgressBoard", layout.progressBoard), clock, stages);
    auto& arrows = scene.Add("RoadArrows").Add<CartDirectionIndicatorsSpawner>();
    // The spline of the cart's own route, so the arrows show the very path that the cart takes.
    arrows.splineCreator = routes.cartStart->splineCreator;
    arrows.indicatorPrefab = CartDirectionIndicatorTemplate();

    // The layout must have at least one stage, and that stage at least one platform, since the
    // first of each is used without a check.
    const Pose& firstGate = layout.stages.front().gate;
    const MatchProgression progression =
        AddMatchProgression(scene, firstGate, counters.pointsText, menu.titlesBoard.Object());
    progression.statistics.Object().Add<WaveGamePointsAndExpGiver>().playerStatistics = progression.statistics;

    AddMatchMusic(scene, menu.whenOver);
    // Beyond the stage's board, which stands ahead on the left.
    AddTournamentPortal(scene, layout.stages.front().platforms.front().floor, {-14, 0, 5});
    // Comes last, when everything that the match uses is in the scene.
    WarmUpMatch();
}

} // namespace Halvesk
