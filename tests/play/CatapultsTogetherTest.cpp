#include "coop/siege/CatapultController.h"
#include "coop/siege/CatapultRock.h"
#include "coop/siege/WarHorn.h"
#include "platform/audio/WavFile.h"
#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"
#include "player/PlayersManager.h"
#include "player/items/PickableInteracter.h"
#include "player/items/PickableItemHandleController.h"
#include "support/Field.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/PlayerActs.h"

namespace Halvesk {
namespace {

constexpr int BatteryPlatform = 1;

/// The host, in this process, is master of a match on the elven town; a guest with a quiet microphone joins it from
/// another process and stands at the catapults.
class CatapultsTogether : public GameTest {
protected:
    void SetUp() override {
        const std::vector<std::int16_t> hush(4800, 0);
        ASSERT_TRUE(WriteWavFile(folder.Path() / "hush.wav", hush, 1));
        Launch({"--server", party.server.Address(), "--launch", "DirectLaunch:ElvenTown", "--group", "27"});
        party.Include(*this);
        ASSERT_TRUE(party.StepUntil([&] { return Logged("state: Menu") > 0 && HasButton("Start"); }, 60));
        party.Step(1);
        Click("Start");
        guest = &party.Add("Guest", {"--launch", "DirectLaunch:ElvenTown", "--group", "27", "--microphone",
                                     (folder.Path() / "hush.wav").string()});
        party.pace = 0.3f;
        ASSERT_TRUE(party.StepUntil(
            [&] { return guest->Logged("state: Playing") > 0 && PlayersManager::Instance()->players.size() == 2; },
            60));
        party.pace = 0.1f;
        party.Step(2);
        ClearField();
        ShootAtPlatform(*guest, Platform(BatteryPlatform));
        ASSERT_TRUE(party.StepUntil(
            [] { return std::ranges::all_of(Catapults(), &CatapultController::IsLoadedWithCatapultRock); }));
        party.Step(2);
        StandStill(*guest);
        guest->Do("sent");
        Do("sent");
    }

    static std::vector<Ref<CatapultController>> Catapults() { return Scenes::FindAll<CatapultController>(); }
    static SalvaHandleController& Horn() { return *Scenes::Find<SalvaHandleController>(); }
    int GuestActor() const { return guest->Do("room")["players"].back()["actor"]; }

    static int Count(Client& client, const std::string& name) {
        const Json answer = client.Do("sent");
        const Json& messages = answer["messages"];
        return static_cast<int>(
            std::ranges::count_if(messages, [&](const Json& message) { return message["name"] == name; }));
    }

    /// Where the guest sees the catapults' rocks, in their order.
    std::vector<Vector3> RocksSeenByGuest() {
        std::vector<Vector3> rocks;
        for (const FoundObject& rock : guest->Find("CatapultRockController")) {
            rocks.push_back(rock.position);
        }
        return rocks;
    }

    TemporaryFolder folder;
    Party party;
    DriverProcess* guest = nullptr;
};

TEST_F(CatapultsTogether, ForgedCallsNamingAnotherChangeNothingAndTheGuestsOwnShotIsHis) {
    CatapultController& catapult = *Catapults().front();
    const int view = catapult.ViewId();
    const int hostActor = Network::LocalPlayer()->ActorNumber();
    const Ref<SceneObject> rock = catapult.RockInCatapult();
    ASSERT_TRUE(rock);

    // A shot in the host's name, a throw and a rock of the guest's own, and the horn spent by one who never took it.
    guest->Do(fmt::format("call {} RpcRequestShot Master [{}]", view, hostActor));
    guest->Do(fmt::format("call {} RpcShoot All []", view));
    guest->Do(fmt::format("call {} RpcAttachRock All [{}]", view,
                          Catapults().back()->RockInCatapult()->Get<NetworkView>()->Id()));
    guest->Do(fmt::format("call {} SendWasUsedtoMaster Master []", Horn().ViewId()));
    party.Step(2);
    EXPECT_TRUE(catapult.IsLoadedWithCatapultRock());
    EXPECT_EQ(catapult.RockInCatapult(), rock);
    EXPECT_FALSE(rock->Get<CatapultRockController>()->HasBeenThrown());
    EXPECT_FALSE(Horn().WasUsed());
    EXPECT_EQ(Count(*this, "RpcShoot"), 0);

    guest->Do(fmt::format("call {} RpcRequestShot Master [{}]", view, GuestActor()));
    ASSERT_TRUE(party.StepUntil([&] { return rock->Get<CatapultRockController>()->HasBeenThrown(); }));
    EXPECT_EQ(rock->Get<NetworkView>()->OwnerActorNumber(), GuestActor());
}

TEST_F(CatapultsTogether, TwoPullsAtOnceGetOneShotWhichTheGuestSeesFlyAsTheHostDoes) {
    CatapultController& catapult = *Catapults().front();
    const Ref<SceneObject> rock = catapult.RockInCatapult();
    ASSERT_TRUE(rock);
    const Vector3 lever = catapult.pickableInteracter->Object().Position();
    guest->Do(fmt::format("reach right {} {} {}", lever.x, lever.y, lever.z));
    party.Step(0.3f);
    // Both hands close on it in the same slice; the host is master, so his own request is served first.
    guest->Do("input right.grip 1");
    catapult.RequestShot();
    party.Step(1);
    EXPECT_EQ(Count(*this, "RpcShoot"), 1);

    ASSERT_TRUE(party.StepUntil([&] { return Distance(rock->Position(), catapult.Object().Position()) > 10; }));
    const std::vector<Vector3> seen = RocksSeenByGuest();
    EXPECT_TRUE(std::ranges::any_of(seen, [&](const Vector3& position) {
        return Distance(position, rock->Position()) < 3;
    })) << "the guest's copy of the rock flies where the host's does";
    guest->Do("input right.grip 0");
}

TEST_F(CatapultsTogether, AGuestHoldingTheHornFiresOnceWhileHisBlowLastsUntilTheMastersMarkArrives) {
    SalvaHandleController& horn = Horn();
    const Vector3 rack = horn.Object().Position();
    guest->Do(fmt::format("reach right {} {} {}", rack.x, rack.y, rack.z));
    party.Step(0.3f);
    guest->Do("input right.grip 1");
    ASSERT_TRUE(party.StepUntil([&] { return horn.TakerID() == GuestActor(); }));
    party.Step(1);
    guest->Do("raise right");
    party.Step(1);
    guest->Do("sent");
    // A long blow: loud on frame after frame, before the master's mark can have come back.
    guest->Do("microphone 0.4");
    party.Step(3);
    EXPECT_EQ(Count(*guest, "RpcRequestShot"), 2) << "one request for each catapult";
    EXPECT_TRUE(horn.WasUsed());
    EXPECT_TRUE(std::ranges::none_of(Catapults(), &CatapultController::IsLoadedWithCatapultRock));
}

/// The host, in this process, is master of a match on the elven town, and a guest comes while it is on.
class Latecomer : public GameTest {
protected:
    /// Until the host's catapults have their rocks; returns the first.
    CatapultController& HostUntilTheCatapultsAreLoaded(const std::string& group) {
        Launch({"--server", party.server.Address(), "--launch", "DirectLaunch:ElvenTown", "--group", group});
        party.Include(*this);
        if (!party.StepUntil([&] { return Logged("state: Menu") > 0 && HasButton("Start"); }, 60)) {
            throw std::runtime_error("the host's match never waited for its start");
        }
        party.Step(1);
        Click("Start");
        if (!party.StepUntil([] {
                const std::vector<Ref<CatapultController>> catapults = Scenes::FindAll<CatapultController>();
                return catapults.size() == 2 &&
                       std::ranges::all_of(catapults, &CatapultController::IsLoadedWithCatapultRock);
            })) {
            throw std::runtime_error("the host's catapults never took their rocks");
        }
        return *Scenes::FindAll<CatapultController>().front();
    }

    Party party;
};

/// A player who joins while a rock is in the air sees no rock left hanging in its catapult.
TEST_F(Latecomer, SeesNoThrownRockHangingInItsCatapult) {
    CatapultController& catapult = HostUntilTheCatapultsAreLoaded("28");
    const Ref<SceneObject> rock = catapult.RockInCatapult();
    const int thrown = rock->Get<NetworkView>()->Id();
    const Vector3 bucket = rock->Position();
    catapult.RequestShot();

    DriverProcess& guest = party.Add("Guest", {"--launch", "DirectLaunch:ElvenTown", "--group", "28"});
    const auto seenByGuest = [&](int view) -> std::optional<Vector3> {
        for (const FoundObject& found : guest.Find("CatapultRockController")) {
            if (found.viewId == view) {
                return found.position;
            }
        }
        return std::nullopt;
    };
    ASSERT_TRUE(party.StepUntil([&] { return guest.Logged("state: Playing") > 0 && seenByGuest(thrown); }, 60))
        << "the guest came after the rock was gone";
    ASSERT_TRUE(rock->Get<CatapultRockController>()->HasBeenThrown());
    // Long enough for a rock thrown there to have flown well away.
    party.Step(3);
    if (const std::optional<Vector3> seen = seenByGuest(thrown)) {
        EXPECT_GT(Distance(*seen, bucket), 10) << "it flew there, or is out of sight";
    }
    // The rock of the other catapult, which nobody has thrown, sits in its bucket there as it does here.
    const Ref<SceneObject> kept = Scenes::FindAll<CatapultController>().back()->RockInCatapult();
    ASSERT_TRUE(kept);
    const std::optional<Vector3> seenKept = seenByGuest(kept->Get<NetworkView>()->Id());
    ASSERT_TRUE(seenKept);
    EXPECT_LT(Distance(*seenKept, kept->Position()), 0.5f);
}

/// A shot that reaches a player in his first second, before his copy of the catapult has taken its rock, throws
/// nothing there; his catapult still reloads and takes the master's next rock.
TEST_F(Latecomer, AShotThatComesBeforeTheRockIsAttachedThrowsNothingAndTheCatapultStillReloads) {
    CatapultController& catapult = HostUntilTheCatapultsAreLoaded("29");
    const Vector3 bucket = catapult.rockAttachPoint->Position();

    // The shot as soon as the guest's catapults are there, well within the second before they look for their rocks.
    DriverProcess& guest = party.Add("Guest", {"--launch", "DirectLaunch:ElvenTown", "--group", "29"});
    ASSERT_TRUE(party.StepUntil([&] { return !guest.Find("CatapultController").empty(); }, 60));
    catapult.RequestShot();
    ASSERT_TRUE(
        party.StepUntil([&] { return guest.Logged(fmt::format("Catapult {} shoots", catapult.ViewId())) > 0; }, 5));
    party.Step(0.3f);
    EXPECT_EQ(guest.Logged(fmt::format("Catapult {} has no rock here yet", catapult.ViewId())), 1)
        << "the shot came before the guest's catapult took its rock";

    // The reload runs there as here: the master's next rock sits in the guest's bucket.
    ASSERT_TRUE(party.StepUntil([&] { return catapult.IsLoadedWithCatapultRock(); }, 6));
    const int next = catapult.RockInCatapult()->Get<NetworkView>()->Id();
    party.Step(0.5f);
    std::optional<Vector3> seenNext;
    for (const FoundObject& rock : guest.Find("CatapultRockController")) {
        if (rock.viewId == next) {
            seenNext = rock.position;
        }
    }
    ASSERT_TRUE(seenNext);
    EXPECT_LT(Distance(*seenNext, bucket), 0.5f);
}

} // namespace
} // namespace Halvesk
