#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "support/InProcessGame.h"

namespace Halvesk {
namespace {

using testing::IsEmpty;

// A benchmark plays one game after another in one process, as a test program does that is run whole.
TEST(GameRestart, ASecondGameInTheSameProcessPlaysAsTheFirstDid) {
    {
        InProcessGame first;
        first.StartMatch("HumanCastle");
        first.Step(3);
        EXPECT_EQ(first.Logged("##### Wave 1 "), 1);
        EXPECT_THAT(first.Errors(), IsEmpty());
    }
    EXPECT_EQ(GameInfoCore::MapInfo, nullptr) << "the chosen map went with the list of maps that held it";

    InProcessGame second;
    second.StartMatch("ElvenTown");
    second.Step(3);
    EXPECT_EQ(second.Logged("##### Wave 1 "), 1);
    ASSERT_NE(GameInfoCore::MapInfo, nullptr);
    EXPECT_EQ(GameInfoCore::MapInfo->MapName, MapNames::ElvenTown);
    EXPECT_EQ(second.Logged("Loaded scene: ElvenTownEnvironmentPC"), 1);
    EXPECT_THAT(second.Errors(), IsEmpty());
}

} // namespace
} // namespace Halvesk
