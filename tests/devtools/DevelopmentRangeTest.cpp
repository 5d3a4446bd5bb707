#include "devtools/range/DevelopmentSpawners.h"
#include "devtools/range/PickedEnemyStatue.h"
#include "enemies/identity/EnemyInfo.h"
#include "foundation/layers/LayerType.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Drawable.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "player/PlayersManager.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/SceneTest.h"
#include "ui/buttons/VrButton.h"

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

TEST_F(DevelopmentRangeTest, AReleasePlayerWhoFollowsTheRoomPlaysAPlainWaveMapWithoutItsTools) {
    Click("Start");
    const Json room = Do("room");
    const std::string link = "JoinToUser:" + room["name"].get<std::string>() + ":eu";
    DriverProcess& tuck = party.Add("Tuck", {"--build", "pc", "--launch", link});
    party.pace = 0.3f;
    ASSERT_TRUE(party.StepUntil(
        [&] { return tuck.Logged("state: Playing") > 0 && PlayersManager::Instance()->players.size() == 2; }, 60));
    party.pace = 0;
    EXPECT_GE(tuck.Logged("Loaded scene: TemplateWave"), 1);
    ASSERT_TRUE(party.StepUntil([&] { return tuck.Find("EnemyInfo").size() >= 3; }, 60)) << "the range's waves come";

    for (const char* tool : {"TesterNewEnemies", "PickedEnemyStatue", "OrcKillerController", "SpawnParticles",
                             "Spawner", "DisableObjOnButton", "SpawnVoice"}) {
        EXPECT_FALSE(Find(tool).empty()) << tool;
        EXPECT_TRUE(tuck.Find(tool).empty()) << tool;
    }
    EXPECT_TRUE(HasButton("PickOrcKanit"));
    EXPECT_FALSE(tuck.HasButton("PickOrcKanit"));
    EXPECT_FALSE(tuck.HasButton("EffectListToggle"));
    EXPECT_FALSE(tuck.Shows("Shoot: every enemy dies"));

    // The developer clears the field with the stone, which the release build has switched off: the enemies go for
    // both, as the master removes them, but the call from the stone does nothing there.
    const std::set<int> before = ViewsOf(tuck.Find("EnemyInfo"));
    Shoot(Scenes::Find<OrcKillerController>()->Object().Position());
    ASSERT_TRUE(party.StepUntil([&] { return Logged("Destroying orcs using orc killer") > 0; }));
    ASSERT_TRUE(party.StepUntil(
        [&] {
            const std::vector<FoundObject> left = tuck.Find("EnemyInfo");
            return std::ranges::none_of(left, [&](const FoundObject& enemy) { return before.contains(enemy.viewId); });
        },
        5));
    EXPECT_EQ(tuck.Logged("Destroying orcs using orc killer"), 0);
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

TEST_F(DevelopmentRangeAloneTest, EachPickedKindStandsBesideThePanelAsAFigureThatIsOnlySeen) {
    const PickedEnemyStatue& plinth = *Scenes::Find<PickedEnemyStatue>();
    EXPECT_FALSE(plinth.Statue());
    std::vector<float> tops;
    // A humanoid, a beast, the largest, and one that carries a charge of its own.
    for (const std::string kind : {"OrcKanit", "Wolf", "GiantTroll", "OrcKamikaze"}) {
        Click("Pick" + kind);
        Step(0.5f);
        const Ref<SceneObject> statue = plinth.Statue();
        ASSERT_TRUE(statue) << kind;
        EXPECT_EQ(statue->name, kind + "Statue");
        EXPECT_EQ(plinth.Object().Children().size(), 1U) << "the figure before it is gone";
        float top = -Infinity;
        for (const Ref<MeshRenderer>& renderer : statue->GetAllInChildren<MeshRenderer>()) {
            top = std::max(top, renderer->WorldBounds().max.y);
        }
        tops.push_back(top - plinth.Object().Position().y);
        for (const Ref<Component>& part : statue->GetAllInChildren<Component>(Inactive::Include)) {
            EXPECT_TRUE(dynamic_cast<const Drawable*>(part.Get())) << kind << ": " << part->Object().Path();
        }
        EXPECT_TRUE(statue->IsActive());
    }
    EXPECT_LT(std::ranges::max(tops) - std::ranges::min(tops), 0.3f) << "the giant stands no taller than the wolf";
    EXPECT_THAT(Find("EnemyInfo"), testing::IsEmpty()) << "a figure is no enemy of the match";
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(DevelopmentRangeAloneTest, TheEffectsListOpensFromItsOwnButtonAndShowsTheEffectPicked) {
    const SpawnParticles& previewer = *Scenes::Find<SpawnParticles>();
    const Ref<SceneObject> list = Scenes::FindObject("EffectChoiceList", Inactive::Include);
    ASSERT_TRUE(list);
    // Its buttons are pressed as the laser presses them.
    const auto press = [this](const char* name) {
        const Ref<SceneObject> button = Scenes::FindObject(name);
        ASSERT_TRUE(button && button->Get<VrButton>()) << name;
        button->Get<VrButton>()->FireButton();
        Step(0.1f);
    };
    EXPECT_FALSE(list->IsActiveSelf());
    press("EffectListToggle");
    EXPECT_TRUE(list->IsActiveSelf());

    // While it is open, a laser beside its options meets the list's own button, whose press closes it; one on an
    // option meets the option. In the list's units, each option is a row of 56 under the last.
    const SceneObject& header = *Scenes::FindObject("EffectChoice");
    const auto pointedAt = [&](const Vector3& local) -> std::string {
        const Vector3 point = header.TransformPoint(local);
        const std::optional<RayHit> hit =
            Physics::Raycast(point - header.Forward() * 0.5f, header.Forward(), 1, LayerMask::Of(LayerType::ui));
        return hit ? hit->collider->Object().name : "nothing";
    };
    EXPECT_EQ(pointedAt({0, -56 * 3, 0}), "EffectChoice2");
    EXPECT_EQ(pointedAt({220 + 28, -56 * 3, 0}), "EffectChoice");
    press("EffectChoice");
    EXPECT_FALSE(list->IsActiveSelf()) << "a press beside the options closes the list";
    EXPECT_EQ(pointedAt({220 + 28, -56 * 3, 0}), "nothing") << "and the button is its own size again";
    press("EffectChoice");
    EXPECT_TRUE(list->IsActiveSelf());
    press("EffectChoice3");
    EXPECT_EQ(previewer.Current()->name, "ShadowPreview");
    EXPECT_FALSE(list->IsActiveSelf()) << "a choice closes the list";
    EXPECT_TRUE(Shows("Shadow"));
    // The toggle goes by what the list shows, so the choice's closing is not taken for its own.
    press("EffectListToggle");
    EXPECT_TRUE(list->IsActiveSelf());
    press("EffectListToggle");
    EXPECT_FALSE(list->IsActiveSelf());
    EXPECT_EQ(pointedAt({220 + 28, 0, 0}), "nothing");
}

TEST_F(DevelopmentRangeAloneTest, KeysThatShowOneGroupAloneTakeOnlyTheFirstKeyOfAFrame) {
    std::vector<Ref<SceneObject>> groups;
    for (const char* name : {"Targets", "Camp", "Lamps"}) {
        groups.push_back(Scenes::FindObject(name));
        ASSERT_TRUE(groups.back()) << name;
    }
    const auto shown = [&] {
        std::string result;
        for (const Ref<SceneObject>& group : groups) {
            result += group->IsActiveSelf() ? '1' : '0';
        }
        return result;
    };
    const auto press = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            Do(fmt::format("key {} down", key));
        }
        Step(0.05f);
        for (const char* key : keys) {
            Do(fmt::format("key {} up", key));
        }
        Step(0.05f);
    };
    const struct {
        std::initializer_list<const char*> keys;
        const char* after;
    } steps[] = {
        {{"Four"}, "000"},          // the targets go, and the others with them
        {{"Five"}, "010"},          // the camp comes back alone
        {{"Six", "Four"}, "100"},   // of two at once only the first of the list counts, whatever the order pressed
        {{"Four", "Space"}, "111"}, // the space bar comes after the key of the same frame
        {{"Seven"}, "011"},         // the keys that hide one group alone still do
    };
    for (const auto& [keys, after] : steps) {
        press(keys);
        EXPECT_EQ(shown(), after) << *keys.begin();
    }
}

TEST_F(DevelopmentRangeAloneTest, TheBallSpawnerStopsForGoodAtTheEndOfItsCurve) {
    const Spawner& spawner = *Scenes::Find<Spawner>();
    // Its curve ends at two minutes, with three seconds between balls.
    const float end = 120;
    ASSERT_LT(spawner.Elapsed(), end - 10);
    Step(end - 10 - spawner.Elapsed());
    const int beforeTheEnd = spawner.Spawned();
    EXPECT_GT(beforeTheEnd, 40) << "a minute at intervals of half a second to three";
    Step(10.5f);
    ASSERT_GT(spawner.Elapsed(), end);
    const int atTheEnd = spawner.Spawned();
    EXPECT_GE(atTheEnd - beforeTheEnd, 3) << "it still drops balls in its last seconds";
    Step(13);
    EXPECT_EQ(spawner.Spawned(), atTheEnd);
    EXPECT_TRUE(Find("Destroyer").empty()) << "and the last balls are gone";
}

} // namespace
} // namespace Halvesk
