#include "devtools/TesterMenu.h"
#include "backends/enet/EnetConnection.h"
#include "coop/match/WaveMatchController.h"
#include "coop/waves/WavesController.h"
#include "devtools/TesterWindows.h"
#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/WireClient.h"

namespace Halvesk {
namespace {

struct Build {
    const char* name;
    bool hasTesterTools;
};

/// Robin hosts a wave match of that build from another process, an impostor who speaks the protocol by hand has
/// joined it, and then this game.
class TesterMenuAcrossBuilds : public GameTest, public testing::WithParamInterface<Build> {
protected:
    void SetUp() override {
        ASSERT_TRUE(party.StepUntil([&] { return robin.HasButton("Start"); }, 60));
        room = robin.Do("room")["name"];
        Launch({"--build", GetParam().name, "--server", party.server.Address(), "--name", "Marian", "--launch",
                "JoinToUser:" + room + ":eu"});
        impostor.emplace(OpenEnetConnection(*ServerAddress::Parse(party.server.Address())),
                         Network::Settings().applicationVersion, "eu");
        impostor->Join(room);
        ASSERT_TRUE(party.StepUntil([&] { return robin.Do("room")["players"].size() == 2; }));
        party.Include(*this);
        ASSERT_TRUE(
            party.StepUntil([] { return WaveMatchController::Instance() && Network::Players().size() == 3; }, 60));
        party.Step(2);
    }

    Party party;
    DriverProcess& robin = party.Add("Robin", {"--build", GetParam().name, "--launch", "DirectLaunch:ElvenTown"});
    std::string room;
    std::optional<WireClient> impostor;
};

TEST_P(TesterMenuAcrossBuilds, OnlyADevelopmentMasterHasTheButtonAndOnlyADevelopmentBuildTakesTheMastersStream) {
    const bool hasTools = GetParam().hasTesterTools;
    EXPECT_EQ(robin.HasButton("Tester"), hasTools) << "Robin is master";
    EXPECT_TRUE(HasButton("Settings"));
    EXPECT_FALSE(HasButton("Tester")) << "Marian is not";
    EXPECT_EQ(Scenes::Find<TesterWindowWController>(Inactive::Include) != nullptr, hasTools);
    ASSERT_TRUE(TesterMenu::Instance()) << "every build has the menu, so that all number the scene's views alike";

    // Robin leaves; the impostor, who came before Marian, is master now, and says what only a tester's master would.
    robin.Click("Quit");
    robin.Click("Yes");
    ASSERT_TRUE(party.StepUntil([] { return Network::Players().size() == 2; }, 30));
    ASSERT_FALSE(Network::IsMaster());
    for (int tick = 0; tick < 5; ++tick) {
        StreamFrom(*impostor, TesterMenu::Instance()->ViewId(), Encoded(true, TesterMenu::TimeBoostValue));
        party.Step(0.2f);
    }
    EXPECT_EQ(TesterMenu::IsPlayerImmortal, hasTools);
    EXPECT_EQ(Time::Scale(), hasTools ? TesterMenu::TimeBoostValue : 1);
}

INSTANTIATE_TEST_SUITE_P(Builds, TesterMenuAcrossBuilds,
                         testing::Values(Build{"development", true}, Build{"pc", false}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A single-player match of a development build, at its start window.
class WaveChooserTest : public GameTest {
protected:
    void SetUp() override {
        Launch({"--build", "development"});
        GoToMainMenu();
        EnterMatch();
    }

    static int NextWaveIndex() { return WavesController::Instance()->ActiveWaveIndex(); }
};

TEST_F(WaveChooserTest, TakesAWholeNumberOfAtLeastNothingAndCountsTheWaveThatIsAboutToEnd) {
    Click("Tester");
    Click("TesterSkipWave");
    const struct {
        const char* typed;
        int nextWaveIndex;
    } beforeTheStart[] = {{"5", 4}, {"", 0}, {"12", 11}, {"0", 0}, {"-3", 0}, {"x", 0}, {"2.5", 0}};
    for (const auto& [typed, index] : beforeTheStart) {
        TesterMenu::Instance()->SetNextWave(typed);
        EXPECT_EQ(NextWaveIndex(), index) << '"' << typed << '"';
    }

    // Through the window's own pad: typed, set, and back at the testers' window in one step.
    for (const char key : std::string("3")) {
        Click({key});
    }
    Click("WaveChooserSet");
    EXPECT_TRUE(HasButton("TesterSkipWave"));
    EXPECT_EQ(NextWaveIndex(), 2);
    Click("TesterBack");
    Click("Start");
    Until("##### Wave 3 ");

    // While a wave runs, the loop counts one more before the next.
    TesterMenu::Instance()->SetNextWave("5");
    EXPECT_EQ(NextWaveIndex(), 3);
    TesterMenu::Instance()->SetNextWave("-1");
    EXPECT_EQ(NextWaveIndex(), 3);
}

} // namespace
} // namespace Halvesk
