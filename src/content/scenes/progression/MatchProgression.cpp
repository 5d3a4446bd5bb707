/*
 * Sets up the scoring side of a match: one networked object carries the experience, achievement,
 * points and end-of-game components, and a separate zone at the gate serves close calls. The two
 * components returned are references into that object, so they hold only as long as it exists.
 */
#include "content/scenes/progression/MatchProgression.h"

#include "content/Builds.h"
#include "content/models/Palette.h"
#include "foundation/layers/LayerType.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Text.h"
#include "progression/achievements/Achivements.h"
#include "progression/experience/PlayerExperienceGiver.h"
#include "progression/points/PlayerStatistics.h"
#include "progression/statistics/CloseCallDetectionController.h"
#include "progression/statistics/GameOverStatsAnalizer.h"
#include "progression/statistics/GameOverStatsDisplayer.h"

namespace Halvesk {
namespace {

void AddCloseCallZone(Scene& scene, const Pose& gate) {
    constexpr Vector3 size{24, 20, 20};
    SceneObject& zone = scene.Add("CloseCallZone", gate);
    zone.SetLayer(LayerType::ignoreRaycast);
    // The box is 20 deep and its centre is moved 20 / 4 = 5 along the gate's Z, so it runs from 5
    // behind the gate to 15 in front.
    Collider& volume = zone.Add<Collider>(BoxShape{size}, Vector3{0, 0, size.z / 4}).SetTrigger();
    // Only its bounds are used, so nothing needs to collide with it.
    volume.SetEnabled(false);
    zone.Add<CloseCallDetectionController>().closeCallTrigger = volume;
}

} // namespace

MatchProgression AddMatchProgression(Scene& scene, const Pose& gate, Text& pointsText, SceneObject& titlesBoard) {
    SceneObject& root = scene.Add("Progression");
    root.Add<NetworkView>();
    root.Add<PlayerExperienceGiver>();
    root.Add<Achivements>();

    auto& statistics = root.Add<PlayerStatistics>();
    statistics.pointsText = pointsText;
    statistics.minColor = Palette::Linen;
    statistics.maxColor = Palette::Fire;
    statistics.goldColor = Palette::Gold;

    auto& feats = root.Add<GameOverStatsDisplayer>();
    feats.gameOverStatsAnalizer = root.Add<GameOverStatsAnalizer>();
    feats.playerTitlesBoard = titlesBoard;
    // The scene has to bear a name that the catalogue lists, since the map's entry is read
    // straight from the lookup.
    feats.playerCount = MapsCatalogue().GetMapObjectBasedOnGivenMapName(scene.Name())->MaximumNumberOfPlayersAllowed;

    AddCloseCallZone(scene, gate);
    return {statistics, feats};
}

} // namespace Halvesk
