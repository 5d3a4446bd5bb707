#include "content/scenes/maps/ElvenTownDevelopment.h"

#include "content/windows/WindowKit.h"
#include "devtools/capture/CameraAnimationsController.h"
#include "devtools/capture/DevelopmentInputs.h"
#include "devtools/capture/FilmingCameras.h"
#include "devtools/capture/ViewPointPerformanceTests.h"
#include "devtools/debug/DebugLabels.h"
#include "enemies/routes/RoutePoint.h"
#include "environment/rendering/CameraSwitches.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputAction.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/system/Strings.h"
#include "player/PlayersManager.h"
#include "player/teleport/TeleportCollider.h"

namespace Halvesk {
namespace {

/// A standing archer's eyes, in world units above the floor.
constexpr float EyeHeight = 1.7f * 2;
/// A little down, so that the roads below fill the view.
constexpr float ViewPitch = 8;

std::vector<Ref<SceneObject>> AddViewPoints(Scene& scene, const WaveMapLayout& layout) {
    SceneObject& root = scene.Add("ViewPoints");
    std::vector<Ref<SceneObject>> points;
    for (const PlatformLayout& platform : layout.platforms) {
        const Pose eye = platform.floor * Pose{{0, EyeHeight, 0}, Euler(ViewPitch, 0, 0)};
        points.emplace_back(root.AddChild(Format("ViewPoint{0}", points.size()), eye));
    }
    return points;
}

/// A shot flies from one pose to another and back, again and again. Angles are pitch and yaw.
struct Shot {
    std::string_view name;
    Vector3 from;
    Vector3 fromAngles;
    Vector3 to;
    Vector3 toAngles;
    float seconds;
};

constexpr std::array Shots{
    Shot{"OverTheGate", {0, 26, -34}, {16, 0, 0}, {0, 30, 4}, {26, 0, 0}, 14},
    Shot{"WestRoad", {-30, 5, 78}, {6, 170, 0}, {-20, 6, 38}, {10, 150, 0}, 12},
    Shot{"EastRoad", {31, 5, 76}, {6, 190, 0}, {20, 6, 38}, {10, 210, 0}, 12},
    Shot{"AroundTheFord", {34, 16, 58}, {20, -60, 0}, {-34, 16, 58}, {20, 60, 0}, 16},
    Shot{"Waterfall", {0, 6, 70}, {-4, 0, 0}, {0, 14, 88}, {-8, 0, 0}, 10},
    Shot{"HighAboveTheTown", {0, 50, -50}, {40, 0, 0}, {0, 62, 30}, {70, 0, 0}, 18},
};

/// The free camera starts above the green, and the overview looks straight down on the roads.
constexpr Pose FreeCameraStart{{0, 9, 8}, Quaternion{}};
const Pose Overview{{0, 135, 52}, Euler(90, 0, 0)};

Camera& AddFilmingCamera(SceneObject& parent, std::string name, const Pose& pose) {
    SceneObject& object = parent.AddChild(std::move(name), pose);
    auto& camera = object.Add<Camera>();
    camera.followsHead = false;
    return camera;
}

/// Six animated shots on the number keys, each with the still view that it was framed from on a click, and a free
/// camera and an overview by the button over the view. It is off until a tester turns it on.
SceneObject& AddFilmingRig(Scene& scene) {
    SceneObject& rig = scene.Add("FilmingRig");
    rig.SetActive(false);
    auto& animated = rig.AddChild("AnimatedCameras").Add<CameraAnimationsController>();
    SceneObject& shotViews = rig.AddChild("ShotViews");
    for (const Shot& shot : Shots) {
        const Pose start{shot.from, Euler(shot.fromAngles)};
        SceneObject& camera = AddFilmingCamera(animated.Object(), std::string(shot.name), start).Object();
        AnimationClip clip(std::string(shot.name), shot.seconds, AnimationClip::Loops);
        clip.Move("", {{0, {}}, {0.5f, Inverse(start.rotation) * (shot.to - shot.from)}, {1, {}}});
        clip.Rotate("", {{0, {}}, {0.5f, shot.toAngles - shot.fromAngles}, {1, {}}});
        camera.Add<Animator>(AnimatorGraph::Of(clip));
        animated.cameras.emplace_back(camera);

        SceneObject& view =
            AddFilmingCamera(shotViews, Format("{0}View", shot.name), {shot.to, Euler(shot.toAngles)}).Object();
        view.SetActive(false);
        animated.camerasShotView.emplace_back(view);
    }

    auto& cycler = rig.AddChild("Cycler").Add<ChangeCamera>();
    Camera& free = AddFilmingCamera(rig, "FreeCamera", FreeCameraStart);
    free.Object().Add<CamMove>();
    Camera& overview = AddFilmingCamera(rig, "Overview", Overview);
    // Seen from straight above, still water shows the fords and shores more plainly.
    overview.Object().Add<Test>();
    overview.SetEnabled(false);
    cycler.cameras = {free, overview};
    return rig;
}

/// One for each road of the town, in the order of the layout.
constexpr std::array BranchColors{Color::Hex(0xFF2A1E), Color::Hex(0x2E6BFF), Color::Hex(0xFFE620),
                                  Color::Hex(0x3CE060), Color::Hex(0xE040FB), Color::Hex(0x30D5FF),
                                  Color::Hex(0xFF9500), Colors::White};

float DistanceToRoad(const Vector3& point, const RoadLayout& road) {
    float nearest = Infinity;
    for (std::size_t i = 1; i < road.points.size(); ++i) {
        const Vector3 from = road.points[i - 1];
        const Vector3 along = road.points[i] - from;
        const float share = Clamp01(Dot(point - from, along) / std::max(Dot(along, along), 0.0001f));
        nearest = std::min(nearest, Distance(point, from + along * share));
    }
    return nearest;
}

/// Every route point takes the colour of the road that it lies on, the first of those that meet at a fork, so that
/// each enemy's trail shows the branch that it came by.
void ColorRouteBranches(const Scene& scene, const WaveMapLayout& layout) {
    for (const Ref<RoutePoint>& point : scene.FindAll<RoutePoint>(Inactive::Include)) {
        const Vector3 middle = point->roadPoint2 ? Lerp(point->Object().Position(), point->roadPoint2->Position(), 0.5f)
                                                 : point->Object().Position();
        std::size_t branch = 0;
        for (std::size_t road = 1; road < layout.roads.size(); ++road) {
            if (DistanceToRoad(middle, layout.roads[road]) < DistanceToRoad(middle, layout.roads[branch]) - 0.01f) {
                branch = road;
            }
        }
        point->debugRoutePointColor = BranchColors[branch % BranchColors.size()];
    }
}

/// A name over each platform, turned to the first one, from which the players look at the others.
void LabelPlatforms(const Scene& scene, const WaveMapLayout& layout) {
    const Vector3 spawn = layout.platforms.front().floor.position;
    for (const Ref<TeleportCollider>& platform : scene.FindAll<TeleportCollider>(Inactive::Include)) {
        SceneObject& object = platform->Object();
        const Vector3 away = Flat(object.Position() - spawn);
        const Quaternion facing = Length(away) > 1 ? LookRotation(away) : object.Rotation();
        SceneObject& label = object.AddChild("DebugLabel", Axis::Up * 9);
        label.SetRotation(facing);
        label.SetLocalScale(2.5f);
        const Area canvas = AddCanvas(label, "Canvas", {700, 150});
        auto& debuger = object.Add<TeleportDebuger>();
        debuger.textID = AddLabel(canvas, {}, {.size = 110, .color = Palette::Gold, .isOutlined = true});
        debuger.DebugCanvas = canvas.Object();
        canvas.Object().SetActive(false);
    }
}

Ref<ViewPointPerformanceTests> LocalViewPointTests() {
    const Ref<PlayersManager> players = PlayersManager::Instance();
    const Ref<PlayerControllerCore> player = players ? players->LocalPlayer() : nullptr;
    return player ? player->Object().Root().GetInChildren<ViewPointPerformanceTests>(Inactive::Include) : nullptr;
}

/// Beside the first platform, where every player arrives: one button holds the view alone, another with the bow, and
/// the last turns the filming cameras on and off, as their function key does.
void AddTestersBoard(Scene& scene, const PlatformLayout& spawn, std::vector<Ref<SceneObject>> points,
                     SceneObject& filmingRig) {
    const Pose place = spawn.floor * Pose{{-spawn.radius - 1.2f, 2.6f, 1.6f}, Euler(0, -40, 0)};
    SceneObject& stand = scene.Add("ViewPointTests", place);
    Area board = AddBoard(stand, "Board", {560, 60 + Kit::ButtonHeight * 3.75f}, "Testers").Narrowed(500);
    for (const bool isShooting : {false, true}) {
        const Button button = AddButton(board.CutTop(Kit::ButtonHeight * 1.25f).Narrowed(480),
                                        isShooting ? "ViewPointsWithBow" : "ViewPoints",
                                        isShooting ? "View points with bow" : "View points");
        button.OnPress(button.button, [points, isShooting] {
            if (const Ref<ViewPointPerformanceTests> tests = LocalViewPointTests()) {
                tests->elvenTownViewPoints = points;
                tests->TurnOnViewPointsTests(isShooting);
            }
        });
    }
    const Button filming =
        AddButton(board.CutTop(Kit::ButtonHeight * 1.25f).Narrowed(480), "FilmingCameras", "Filming cameras");
    const auto toggle = [rig = Ref<SceneObject>(filmingRig)] { rig->SetActive(!rig->IsActiveSelf()); };
    filming.OnPress(filming.button, toggle);
    DevelopmentInputs::ToggleFilming().OnPressed.Add(&filming.button, toggle);
}

} // namespace

void AddElvenTownDevelopmentTools(Scene& scene, const WaveMapLayout& layout) {
    ColorRouteBranches(scene, layout);
    LabelPlatforms(scene, layout);
    AddTestersBoard(scene, layout.platforms.front(), AddViewPoints(scene, layout), AddFilmingRig(scene));
}

} // namespace Halvesk
