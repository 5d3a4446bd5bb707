#include "content/scenes/maps/ElvenTownDevelopment.h"

#include "content/windows/WindowKit.h"
#include "devtools/capture/ViewPointPerformanceTests.h"
#include "platform/scene/Scene.h"
#include "platform/system/Strings.h"
#include "player/PlayersManager.h"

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

Ref<ViewPointPerformanceTests> LocalViewPointTests() {
    const Ref<PlayersManager> players = PlayersManager::Instance();
    const Ref<PlayerControllerCore> player = players ? players->LocalPlayer() : nullptr;
    return player ? player->Object().Root().GetInChildren<ViewPointPerformanceTests>(Inactive::Include) : nullptr;
}

/// Beside the first platform, where every player arrives: one button holds the view alone, the other with the bow.
void AddViewPointBoard(Scene& scene, const PlatformLayout& spawn, std::vector<Ref<SceneObject>> points) {
    const Pose place = spawn.floor * Pose{{-spawn.radius - 1.2f, 2.6f, 1.6f}, Euler(0, -40, 0)};
    SceneObject& stand = scene.Add("ViewPointTests", place);
    Area board = AddBoard(stand, "Board", {560, 60 + Kit::ButtonHeight * 2.5f}, "Testers").Narrowed(500);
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
}

} // namespace

void AddElvenTownDevelopmentTools(Scene& scene, const WaveMapLayout& layout) {
    AddViewPointBoard(scene, layout.platforms.front(), AddViewPoints(scene, layout));
}

} // namespace Halvesk
