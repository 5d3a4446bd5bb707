#include "devtools/range/DevelopmentSpawners.h"
#include "enemies/identity/EnemyInfo.h"
#include "platform/scene/Scenes.h"
#include "player/PlayersManager.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/SceneTest.h"

#include <set>

namespace Halvesk {
namespace {

/// This game hosts the development range of a development build, and Will has joined it from another process.
class DevelopmentRangeTest : public GameTest {
protected:
    void SetUp() override {
        Launch({"--build", "development", "--server", party.server.Address(), "--launch", "DirectLaunch:TemplateWave",
                "--group", "31"});
        party.Include(*this);
        ASSERT_TRUE(party.StepUntil([this] { return Logged("state: Menu") > 0 && HasButton("Start"); }));
        party.Step(1);
    }

    void JoinWill() {
        guest =
            &party.Add("Will", {"--build", "development", "--launch", "DirectLaunch:TemplateWave", "--group", "31"});
        party.pace = 0.3f;
        ASSERT_TRUE(party.StepUntil(
            [&] { return guest->Logged("state: Playing") > 0 && PlayersManager::Instance()->players.size() == 2; },
            60));
        party.pace = 0;
    }

    static std::set<int> ViewsOf(const std::vector<FoundObject>& enemies) {
        std::set<int> views;
        for (const FoundObject& enemy : enemies) {
            views.insert(enemy.viewId);
        }
        return views;
    }

    /// What a player hears in the next half second, by the clips' names.
    static Json Heard(Client& player, const TemporaryFolder& folder) {
        return player.Do(fmt::format("listen {} 0.5", (folder.Path() / "heard.wav").string()))["gains"];
    }

    Party party;
    DriverProcess* guest = nullptr;
};

TEST_F(DevelopmentRangeTest, APickedKindComesDownTheRoadsAndTheStoneClearsTheFieldForBothWithItsSound) {
    // The panel names each kind; the spawners start with their own.
    EXPECT_TRUE(HasButton("PickOrcKanit"));
    EXPECT_TRUE(HasButton("PickTroll"));
    Click("PickOrcKanit");
    EXPECT_EQ(Logged("PICKED ENEMY OrcKanit"), 1);
    EXPECT_EQ(Logged("CHANGING ENEMY"), 2) << "both spawners of the range";
    Click("Start");
    JoinWill();

    ASSERT_TRUE(party.StepUntil([&] { return guest->Find("EnemyInfo").size() >= 3; }, 60));
    const std::vector<FoundObject> there = guest->Find("EnemyInfo");
    const std::vector<FoundObject> here = Find("EnemyInfo");
    for (const std::vector<FoundObject>* enemies : {&here, &there}) {
        for (const FoundObject& enemy : *enemies) {
            EXPECT_EQ(enemy.path, "OrcKanit");
        }
    }

    // Will, who is not master, shoots the stone on the second platform from the first.
    const std::set<int> before = ViewsOf(there);
    const Vector3 stone = Scenes::Find<OrcKillerController>()->Object().Position();
    guest->Shoot(stone);
    ASSERT_TRUE(party.StepUntil([&] {
        return guest->Logged("Destroying orcs using orc killer") > 0 && Logged("Destroying orcs using orc killer") > 0;
    }));
    EXPECT_GE(guest->Logged("Orc Killer trigger enter"), 1) << "his own arrow entered it";
    const TemporaryFolder folder;
    EXPECT_TRUE(Heard(*this, folder).contains("Blast"));
    EXPECT_TRUE(Heard(*guest, folder).contains("Blast"));
    const auto survivors = [&before](const std::vector<FoundObject>& enemies) {
        return std::ranges::count_if(enemies, [&](const FoundObject& enemy) { return before.contains(enemy.viewId); });
    };
    EXPECT_TRUE(
        party.StepUntil([&] { return survivors(Find("EnemyInfo")) + survivors(guest->Find("EnemyInfo")) == 0; }, 3));
}

/// A development build offers the range in its map choice, alone too.
class DevelopmentRangeAloneTest : public GameTest {
protected:
    void SetUp() override {
        Launch({"--build", "development"});
        GoToMainMenu();
        EnterMatch("TemplateWave");
    }
};

TEST_F(DevelopmentRangeAloneTest, ThePreviewerStepsRoundItsEffectsWithTheArrowKeysAndKeysHideTheProps) {
    const SpawnParticles& previewer = *Scenes::Find<SpawnParticles>();
    const auto shown = [&] { return previewer.Current() ? previewer.Current()->name : std::string("nothing"); };
    EXPECT_EQ(shown(), "FirePreview");
    const struct {
        const char* key;
        const char* effect;
    } steps[] = {{"Up", "SmokePreview"}, {"Down", "FirePreview"}, {"Down", "HaloPreview"}, {"Up", "FirePreview"}};
    for (const auto& [key, effect] : steps) {
        const Ref<SceneObject> previous = previewer.Current();
        Do(fmt::format("key {} tap", key));
        Step(0.1f);
        EXPECT_EQ(shown(), effect) << key;
        EXPECT_FALSE(previous) << "the one before is gone";
    }
    EXPECT_EQ(Find("SpawnParticles").size(), 1U);

    const Ref<SceneObject> targets = Scenes::FindObject("Targets");
    ASSERT_TRUE(targets);
    Do("key Seven tap");
    Step(0.1f);
    EXPECT_FALSE(targets->IsActiveSelf());
    Do("key Space tap");
    Step(0.1f);
    EXPECT_TRUE(targets->IsActiveSelf());
}

} // namespace
} // namespace Halvesk
