/*
 * Builds nameless trees of objects, runs the name givers on their roots and compares the resulting
 * names. The names must follow from an object's place in the tree alone, whatever it was called
 * before.
 */
#include "environment/authoring/NameGivers.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using NameGiversTest = SceneTest;

// Lists a parent before its children and finishes one child's subtree before the next, so the
// expected lists below read like an indented outline.
std::vector<std::string> NamesBelow(const SceneObject& root) {
    std::vector<std::string> names{root.name};
    for (const SceneObject* child : root.Children()) {
        const std::vector<std::string> below = NamesBelow(*child);
        names.insert(names.end(), below.begin(), below.end());
    }
    return names;
}

TEST_F(NameGiversTest, RoutesAreNamedByStageRouteAndPointWithTheSpawnerFirst) {
    SceneObject& root = NewObject("whatever");
    // Two stages: the first with a route of a spawner and two points and a route of its spawner alone.
    SceneObject& first = root.AddChild("a");
    // The first child of a route becomes its spawner and the rest are counted from 1: "c" turns
    // into Spawner 1.1, "d" into Routepoint 1.1.1 and "e" into Routepoint 1.1.2.
    SceneObject& full = first.AddChild("b");
    for (const char* name : {"c", "d", "e"}) {
        full.AddChild(name);
    }
    first.AddChild("f").AddChild("g");
    root.AddChild("h").AddChild("i").AddChild("j");
    auto& giver = root.Add<StageRouteNameGiver>();
    giver.enemy = EnemyType::Troll;

    const std::vector<std::string> expected{
        "TrollRoutes",         "Stage 1 (Troll)",          "Route 1.1 (Troll)",
        "Spawner 1.1 (Troll)", "Routepoint 1.1.1 (Troll)", "Routepoint 1.1.2 (Troll)",
        "Route 1.2 (Troll)",   "Spawner 1.2 (Troll)",      "Stage 2 (Troll)",
        "Route 2.1 (Troll)",   "Spawner 2.1 (Troll)"};
    giver.SetNames();
    EXPECT_EQ(NamesBelow(root), expected);
    giver.SetNames();
    EXPECT_EQ(NamesBelow(root), expected) << "a second run names everything the same";
}

TEST_F(NameGiversTest, PlatformsAreNumberedInTheirStagesOrAlongTheRoot) {
    SceneObject& root = NewObject("Teleports");
    // One stage of two platforms and one of a single platform, so that the count has to begin
    // again at 1 in the second stage.
    for (const int platforms : {2, 1}) {
        SceneObject& stage = root.AddChild("x");
        for (int i = 0; i < platforms; ++i) {
            stage.AddChild("y");
        }
    }
    auto& giver = root.Add<TeleportNameGiver>();
    giver.AreTeleportsSplitedIntoStages = true;
    giver.SetNames();
    EXPECT_EQ(NamesBelow(root),
              (std::vector<std::string>{"Teleports", "Stage 1", "Teleoprt Platform 1.1", "Teleoprt Platform 1.2",
                                        "Stage 2", "Teleoprt Platform 2.1"}));

    // Without stages, the two former stages are themselves numbered as platforms. The objects
    // below them are not visited and keep the names of the run before.
    giver.AreTeleportsSplitedIntoStages = false;
    giver.SetNames();
    EXPECT_EQ(root.Children()[0]->name, "Teleoprt Platform 1");
    EXPECT_EQ(root.Children()[1]->name, "Teleoprt Platform 2");
    EXPECT_EQ(root.Children()[1]->Children()[0]->name, "Teleoprt Platform 2.1") << "only the root's children";
}

} // namespace
} // namespace Halvesk
