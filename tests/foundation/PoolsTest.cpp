/*
 * Tests the two object pools: the local one, called directly, and the networked one, reached
 * mostly through Network::Instantiate and Network::Destroy. Both hand out switched-off copies
 * again instead of building new ones, so the tests compare object identity and count the calls
 * that a probe on each copy receives. The rules at stake are that a copy is never handed out twice
 * at once, that it comes back with its parts in place, and that it outlives the scene it was used
 * in.
 */
#include "foundation/pools/ChildOfPoolElement.h"
#include "foundation/pools/ParentReseter.h"
#include "foundation/pools/PhotonPrefabPool.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "foundation/pools/PrefabPoolController.h"
#include "foundation/pools/PrefabPoolElementAfterTimeDestroyer.h"
#include "foundation/quality/ISettable.h"
#include "foundation/scenes/AdditiveSceneLoader.h"
#include "lobby/mapvote/MapVotingController.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

// Counts what the pools call on a copy: ResetElement at each use, the first included, and
// SetReferences once in its life, as the expected 2 and 1 after two uses show.
struct PoolProbe : Component, IResetable, ISettable {
    void ResetElement() override { ++resets; }
    void SetReferences() override { ++settings; }

    int resets = 0;
    int settings = 0;
};

class LocalPoolTest : public SceneTest {
protected:
    Ref<SceneObject> Take() { return pool.InstantiateFromPool(splash, {1, 2, 3}, {}); }

    PrefabPoolController& pool = NewObject().Add<PrefabPoolController>();
    const Template splash{"Splash", [](SceneObject& root) {
                              root.Add<PrefabPoolElementController>();
                              // Sends the copy back by itself two seconds after it is taken.
                              root.Add<PrefabPoolElementAfterTimeDestroyer>().secondsToDestroy = 2;
                              root.Add<PoolProbe>();
                          }};
};

TEST_F(LocalPoolTest, ReusesWhatCameBackByCallByTimeOrByBeingSwitchedOff) {
    const std::vector<Ref<SceneObject>> first{Take(), Take(), Take()};
    pool.DestroyPoolElement(*first[2]);
    first[1]->SetActive(false);
    // Just past the two seconds, so the first copy, which nobody returned, comes back by time.
    Step(2.1f);

    // Copies leave in the order in which they came back: the third at once by call, the second by
    // being switched off, the first last by its timer.
    EXPECT_THAT((std::vector{Take(), Take(), Take()}), testing::ElementsAre(first[2], first[1], first[0]));
    for (const Ref<SceneObject>& object : first) {
        EXPECT_THAT(object->Position(), IsNear({1, 2, 3}));
        EXPECT_EQ(object->Get<PoolProbe>()->settings, 1);
        EXPECT_EQ(object->Get<PoolProbe>()->resets, 2);
    }
}

TEST_F(LocalPoolTest, NeverHandsOutOneObjectTwice) {
    const Ref<SceneObject> object = Take();
    // Switching off leaves a return pending, and two direct returns follow. The copy must still be
    // free only once, or the two Takes below would yield the same object.
    object->SetActive(false);
    pool.DestroyPoolElement(*object);
    pool.DestroyPoolElement(*object);
    EXPECT_EQ(Take(), object);
    // Lets the pending return come due while the copy is in use again.
    StepFrames();

    EXPECT_TRUE(object->IsActive()) << "the return that was pending belongs to its earlier use";
    EXPECT_NE(Take(), object);
}

TEST_F(LocalPoolTest, OnlySwitchesOffAStrangerAndSurvivesASecondPool) {
    SceneObject& stranger = NewObject("Stranger");
    // An object that the pool never made is switched off and reported.
    pool.DestroyPoolElement(stranger);
    EXPECT_FALSE(stranger.IsActive());
    EXPECT_EQ(Logged("Stranger is not an object of the pool"), 1);

    NewObject().Add<PrefabPoolController>();
    // The second controller reports itself and leaves Instance pointing to the first.
    StepFrames();
    EXPECT_EQ(Logged("More than one PrefabPoolController"), 1);
    EXPECT_EQ(PrefabPoolController::Instance(), &pool);
}

class NetworkedPoolTest : public SceneTest {
protected:
    NetworkedPoolTest() {
        for (const char* name : {"Orc", "Arrow"}) {
            templates.Prefabs.emplace_back(name, [](SceneObject& root) {
                root.Add<NetworkView>();
                root.Add<PhotonPrefabPoolElement>();
                root.Add<PoolProbe>();
            });
        }
        // The pool is given a pointer to the fixture's own list, so a test can still add a prefab
        // later, as the boat's does.
        NewObject().Add<PhotonPrefabPool>().container = &templates;
        NewObject().Add<PhotonPoolElementDeparenter>();
        // An offline room lets the network calls run within this process.
        Network::SetOffline(true);
        Network::CreateRoom("Test");
    }

    // Fastens the arrow in both ways that count: as a child in the scene and in the list kept by
    // the orc's pool element.
    static void Stick(SceneObject& arrow, SceneObject& orc) {
        arrow.SetParent(&orc);
        orc.Get<PhotonPrefabPoolElement>()->AddChild(arrow.Get<PhotonPrefabPoolElement>());
    }

    PrefabsContainerScriptableObject templates;
};

TEST_F(NetworkedPoolTest, ReusesTheFirstFreeCopyAndRefusesUnknownNames) {
    const Ref<SceneObject> first = Network::Instantiate("Orc");
    const Ref<SceneObject> second = Network::Instantiate("Orc");
    EXPECT_NE(first, second);
    // Returned in reverse, yet the first copy is handed out next: the choice goes by the order of
    // the copies, not of their return as in the local pool.
    Network::Destroy(second);
    Network::Destroy(first);
    EXPECT_EQ(Network::Instantiate("Orc"), first);
    EXPECT_EQ(first->Get<PoolProbe>()->resets, 2);

    // An unknown name yields an empty reference and is logged on each try.
    EXPECT_FALSE(Network::Instantiate("Dragon"));
    EXPECT_FALSE(Network::Instantiate("Dragon"));
    EXPECT_EQ(Logged("You are trying to get Dragon which doesn't exist."), 2);
}

TEST_F(NetworkedPoolTest, AnOrcTakesItsArrowsAlongButNotOneThatHasMovedOn) {
    SceneObject& orc = *Network::InstantiateRoomObject("Orc");
    SceneObject& otherOrc = *Network::InstantiateRoomObject("Orc");
    SceneObject& stuck = *Network::Instantiate("Arrow");
    SceneObject& movedOn = *Network::Instantiate("Arrow");
    Stick(stuck, orc);
    Stick(movedOn, orc);
    // Its parent is now the other orc, so the end of the first must not take it along.
    Stick(movedOn, otherOrc);
    Network::Destroy(orc);

    EXPECT_TRUE(stuck.Get<PhotonPrefabPoolElement>()->IsFree);
    EXPECT_FALSE(stuck.Parent());
    EXPECT_TRUE(movedOn.IsActive());
}

TEST_F(NetworkedPoolTest, ALostPartComesBackAndANetworkedOneTakesItsCarrierAlong) {
    templates.Prefabs.emplace_back("Boat", [](SceneObject& root) {
        root.Add<NetworkView>();
        root.Add<PhotonPrefabPoolElement>();
        root.AddChild("Oar", {1, 0, 2}).Add<ParentReseter>();
        root.AddChild("Rower").Add<ChildOfPoolElement>();
    });
    SceneObject& boat = *Network::Instantiate("Boat");
    SceneObject& oar = *boat.FindChild("Oar");
    SceneObject& rower = *boat.FindChild("Rower");

    boat.SetPosition({40, 0, 0});
    // Torn off and moved in the world; the boat's return must both reattach the oar and restore
    // its local place, wherever the boat stands.
    oar.SetParent(nullptr);
    oar.SetPosition({-5, 3, 0});
    Network::Destroy(boat);
    EXPECT_EQ(oar.Parent(), &boat);
    EXPECT_THAT(oar.LocalPosition(), IsNear({1, 0, 2})) << "in its place in the boat";

    // Takes the one free copy again, so the references to the boat and rower still hold.
    Network::Instantiate("Boat");
    rower.SetActive(false);
    Scenes::Find<PhotonPrefabPool>()->Destroy(rower);
    EXPECT_FALSE(boat.IsActive());
    // Asks for the rower's own switch, since under a switched-off boat it cannot be active in the
    // scene.
    EXPECT_TRUE(rower.IsActiveSelf());
}

TEST_F(NetworkedPoolTest, TheEndOfTheVoteClearsRoomObjectsAndAnUnloadItsOwn) {
    Scenes::Register("DwarfMine_Stage1_PC", [](Scene& scene) { scene.Add("Wall"); });
    AdditiveSceneLoader::LoadScenes({MapNames::DwarfMine_Stage1_PC});
    // Naming the stage here spares it: its wall is still there to carry the arrow, and goes with
    // the empty list further down.
    AdditiveSceneLoader::UnloadScenes({MapNames::DwarfMine_Stage1_PC});
    StepFrames();
    SceneObject& orc = *Network::InstantiateRoomObject("Orc");
    const Ref<SceneObject> arrow = Network::Instantiate("Arrow");
    arrow->SetParent(Scenes::FindObject("Wall"));

    // Returns the room's orc to the pool but leaves the arrow, which belongs to a player.
    MapVotingController::OnStopVoting();
    EXPECT_FALSE(orc.IsActive());
    EXPECT_TRUE(arrow->IsActive());

    AdditiveSceneLoader::UnloadScenes({});
    StepFrames(2);
    EXPECT_FALSE(Scenes::FindObject("Wall"));
    // Getting the same copy shows that it was taken off the wall before the stage went, and freed
    // as well.
    EXPECT_TRUE(Network::Instantiate("Arrow") == arrow) << "the copy must outlast the stage";
}

} // namespace

} // namespace Halvesk
