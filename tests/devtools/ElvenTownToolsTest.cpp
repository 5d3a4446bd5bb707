/*
 * Plays a match in a development and a release build and counts the development tools in the
 * loaded scenes. Each parameter pairs a build's name with the expected answer, so one body checks
 * that the tools are present in one and absent from the other.
 */
#include "devtools/capture/CameraAnimationsController.h"
#include "devtools/capture/FilmingCameras.h"
#include "devtools/capture/ViewPointPerformanceTests.h"
#include "devtools/debug/DebugLabels.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace Halvesk {
namespace {

template <class T>
std::size_t CountOf() {
    // Inactive objects count as well, so a tool that is merely switched off in a release build
    // still fails the test.
    return Scenes::FindAll<T>(Inactive::Include).size();
}

struct BuildCase {
    const char* build;
    bool hasTools;
};

class ElvenTownTools : public GameTest, public testing::WithParamInterface<BuildCase> {};

TEST_P(ElvenTownTools, StandOnlyOutsideReleaseBuilds) {
    Launch({"--build", GetParam().build});
    StartMatch();
    Step(4);
    const std::vector<std::pair<const char*, std::size_t>> counts{
        {"ViewPointPerformanceTests", CountOf<ViewPointPerformanceTests>()},
        {"CameraAnimationsController", CountOf<CameraAnimationsController>()},
        {"ChangeCamera", CountOf<ChangeCamera>()},
        {"CamMove", CountOf<CamMove>()},
        {"TeleportDebuger", CountOf<TeleportDebuger>()},
        {"DebugOrcTrailController", CountOf<DebugOrcTrailController>()},
        {"OrcNamer", CountOf<OrcNamer>()},
    };
    for (const auto& [name, count] : counts) {
        if (GetParam().hasTools) {
            EXPECT_GT(count, 0u) << name;
        } else {
            EXPECT_EQ(count, 0u) << name;
        }
    }
    EXPECT_EQ(HasButton("Filming cameras"), GetParam().hasTools);
}

// The build's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Builds, ElvenTownTools,
                         testing::Values(BuildCase{"development", true}, BuildCase{"pc", false}),
                         [](const auto& info) { return std::string(info.param.build); });

} // namespace
} // namespace Halvesk
