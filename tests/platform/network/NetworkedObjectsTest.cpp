/*
 * Drives networked scene objects from both ends: the game under test on one side and hand-written
 * peers on the other, which can send messages the game itself would refuse to make. A test usually
 * enters the camp, acts on one side, lets messages cross with Settle or Step, and then inspects
 * the other side. The order of entry matters, because it gives out the actor numbers and the first
 * to enter is the master. The beacon's signals, state and timesRead show what got through to the
 * game, and Take shows what got through to a peer.
 */
#include "drive/NetworkReport.h"
#include "platform/network/NetworkFixture.h"
#include "platform/network/TransformStream.h"

namespace Halvesk {
namespace {

using NetworkedObjectsTest = NetworkFixture;
using Signals = std::vector<std::pair<int, int>>;

TEST_F(NetworkedObjectsTest, CallsThatIncludeTheSenderRunBeforeTheyReturn) {
    WireClient host = OtherPlayer();
    // The host is in the room already, so it is the master and the game is not. That is why both
    // ways of addressing the master leave the local count at zero.
    Beacon& beacon = EnterCamp();
    struct Case {
        Recipients recipients;
        std::size_t atOnce, later, atHost;
    };
    // Both local figures are totals, atOnce before messages have crossed and later after.
    // AllViaServer reads 0 and then 1 because the sender's own run also comes by way of the
    // server.
    const Case cases[] = {{To::All, 1, 1, 1},
                          {To::Others, 0, 0, 1},
                          {To::Master, 0, 0, 1},
                          {To::AllViaServer, 0, 1, 1},
                          {Network::LocalPlayer(), 1, 1, 0},
                          {Network::Master(), 0, 0, 1}};
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        beacon.signals.clear();
        beacon.Call<&Beacon::RpcSignal>(each.recipients, 1);
        EXPECT_EQ(beacon.signals.size(), each.atOnce);
        Settle();
        EXPECT_EQ(beacon.signals.size(), each.later);
        // Take hands over only what has come in since the last Take, so the figure is for this
        // case alone.
        EXPECT_EQ(host.Take<Wire::Call>().size(), each.atHost);
    }
}

TEST_F(NetworkedObjectsTest, CallsAreTakenOnlyFromWhoMaySendThemAndWithTheirOwnTypes) {
    WireClient master = OtherPlayer();
    WireClient other = OtherPlayer();
    Beacon& beacon = EnterCamp();
    // The accepted calls below must arrive although the object is inactive.
    beacon.Object().SetActive(false);
    // Nobody has been given view 1 yet, so the master passes for its owner: of these four calls
    // only the two from actor 1 run, giving {1, 1} and {1, 2}.
    for (WireClient* sender : {&master, &other}) {
        CallFrom(*sender, 1, "RpcMastersSignal", 1);
        CallFrom(*sender, 1, "RpcOwnersSignal", 2);
    }
    // From here actor 2 is the owner. The same call with 3 is now refused from the master and
    // taken from the other, giving {2, 3}.
    master.Send(Wire::Transfer{.viewId = 1, .owner = 2});
    CallFrom(master, 1, "RpcOwnersSignal", 3);
    CallFrom(other, 1, "RpcOwnersSignal", 3);
    // RpcSignal takes one whole number. A float, a second argument, no argument, an unknown name
    // and an unknown view must each be dropped without disturbing what follows.
    CallFrom(other, 1, "RpcSignal", 4.0f);
    CallFrom(other, 1, "RpcSignal", 4, 4);
    CallFrom(other, 1, "RpcSignal");
    CallFrom(other, 1, "RpcUnheardOf", 4);
    CallFrom(other, 99, "RpcSignal", 4);
    // The game came third and is not the master, so its own call may not run even locally.
    beacon.Call<&Beacon::RpcMastersSignal>(To::All, 5);
    Settle();
    // Each pair is the sender's actor number and the value. Comparing the whole list also catches
    // a refused call that slipped in.
    EXPECT_EQ(beacon.signals, (Signals{{1, 1}, {1, 2}, {2, 3}}));
}

TEST_F(NetworkedObjectsTest, CreationComesBeforeItsCallsAndDestructionIsReentrant) {
    EnterCamp();
    WireClient other = OtherPlayer();
    Settle();
    // Forgets the traffic of joining, so that positions 0 and 1 below belong to the tower.
    other.Arrived().clear();
    const Ref<SceneObject> tower = Network::Instantiate("BeaconTower", {1, 2, 3});
    const Ref<SceneObject> second = Network::InstantiateRoomObject("BeaconTower");
    const Ref<Beacon> beacon = tower->Get<Beacon>();
    // Creating a tower makes it signal once by itself, and that call has run before Instantiate
    // returns.
    EXPECT_EQ(beacon->signals.size(), 1U);
    EXPECT_EQ(tower->FindChild("Top")->Get<NetworkView>()->Id(), beacon->ViewId() + 1);
    Network::Flush();
    // A call names its target by view id, which the receiver knows only once the creation has
    // arrived; the other order would lose the call.
    EXPECT_TRUE(std::holds_alternative<Wire::Create>(other.Arrived().at(0)));
    EXPECT_TRUE(std::holds_alternative<Wire::Call>(other.Arrived().at(1)));

    const int firstId = beacon->ViewId();
    // Destroys both objects from inside the notice of a removal, one of them already on its way
    // out. The object must still be active while listeners hear of it.
    Network::OnRemovingObject.Add(this, [&](const SceneObject& object) {
        EXPECT_TRUE(object.IsActive());
        Network::Destroy(tower);
        Network::Destroy(second);
    });
    // Only the child is named, yet both whole objects must be gone afterwards, with two Destroy
    // messages in all despite the repeated requests.
    Network::Destroy(tower->FindChild("Top"));
    Network::Flush();
    EXPECT_FALSE(tower->IsActive() || second->IsActive() || Network::FindView(firstId));
    EXPECT_EQ(other.Take<Wire::Destroy>().size(), 2U);
    EXPECT_EQ(beacon->Owner(), Network::LocalPlayer());
    // Two towers with two views each account for firstId to firstId + 3. A greater id shows that
    // freed ones are not handed out again at once.
    EXPECT_GT(Network::Instantiate("BeaconTower")->Get<Beacon>()->ViewId(), firstId + 3);
}

TEST_F(NetworkedObjectsTest, IdsGoRoundWithoutTakingThoseInUse) {
    Network::SetOffline(true);
    Network::CreateRoom("Single");
    const Ref<NetworkView> lasting = Network::Instantiate("BeaconTower")->Get<NetworkView>();
    // Each tower takes two ids, so the loop asks for twice ViewsPerActor and the numbering must
    // wrap. On the way round it has to step over the pair that the lasting tower holds.
    for (int count = 0; count < Protocol::ViewsPerActor; ++count) {
        const Ref<SceneObject> tower = Network::Instantiate("BeaconTower");
        ASSERT_TRUE(Protocol::AreViewsOf(1, tower->Get<NetworkView>()->Id(), 2));
        Network::Destroy(tower);
    }
    // 10'001 is the first id of actor 1. Finding the lasting view there shows that no later tower
    // took its place.
    EXPECT_EQ(Network::FindView(10'001), lasting);
}

TEST_F(NetworkedObjectsTest, ViewsChangeHandsOnlyWithLeaveAndRoomObjectsComeBack) {
    Beacon& beacon = EnterCamp();
    WireClient other = OtherPlayer();
    // Actor 2 tries to take the view for itself. Without allowsTakeover the request changes
    // nothing; the same message succeeds once the flag is set.
    other.Send(Wire::Transfer{.viewId = 1, .owner = 2});
    Settle();
    EXPECT_TRUE(beacon.IsMine());
    beacon.View()->allowsTakeover = true;
    other.Send(Wire::Transfer{.viewId = 1, .owner = 2});
    Settle();
    EXPECT_EQ(beacon.View()->OwnerActorNumber(), 2);
    other.Close();
    Settle();
    // With its owner gone the view has none again, and the game counts it as its own because it is
    // the master.
    EXPECT_TRUE(beacon.IsMine() && !beacon.View()->HasOwner());
}

TEST_F(NetworkedObjectsTest, StreamsSendOnlyChangesYetAreReadAtEveryTick) {
    Beacon& beacon = EnterCamp();
    WireClient other = OtherPlayer();
    Settle();
    Beacon::State state{
        true, -7, 0.5f, "", {1, 2, 3}, Euler(10, 20, 30), Network::FindPlayer(2), {"oak", "빛"}, Beacon::Flame::High};
    beacon.state = state;
    Step(0.2f);
    // One field changes between the two steps, so the later ticks should carry that number and
    // nothing else.
    beacon.state.logs = state.logs = -8;
    Step(0.2f);
    const std::vector<Wire::Streams> ticks = other.Take<Wire::Streams>();
    ASSERT_GE(ticks.size(), 7U);
    EXPECT_EQ(beacon.timesRead, 0);
    // A tick goes out even when nothing has changed, only with empty changes.
    EXPECT_TRUE(ticks.back().changes.empty());
    // Searches from the back for the last tick that carried something, which is the one for logs
    // going from -7 to -8. A size of 6 has no room for the whole state again.
    const auto patch =
        std::ranges::find_if(ticks.rbegin(), ticks.rend(), [](auto& tick) { return !tick.changes.empty(); });
    EXPECT_LE(patch->changes.size(), 6U);

    // The other player says the same back: first without the right to, then as the owner.
    beacon.state = {};
    beacon.Object().SetActive(false);
    // In the first round actor 2 does not own the view and no tick is read. The transfer at the
    // end of that round makes the second one count, where the empty ticks are read as well.
    for (const bool isOwner : {false, true}) {
        for (const Wire::Streams& tick : ticks) {
            other.Send(tick);
        }
        Settle();
        EXPECT_EQ(beacon.timesRead, isOwner ? std::ssize(ticks) : 0);
        beacon.View()->TransferOwnership(2);
    }
    // The full values of the first tick and the later patch together rebuild the state, logs at -8
    // included.
    EXPECT_TRUE(beacon.state == state);
}

TEST_F(NetworkedObjectsTest, StreamValuesThatDoNotFitAreNeverDelivered) {
    WireClient host = OtherPlayer();
    Beacon& beacon = EnterCamp();
    beacon.state.heat = 2;
    beacon.state.wind = {1, 1, 1};
    // The third value is not a number and the fifth is a whole number where a vector belongs.
    // Those two fields keep 2 and {1, 1, 1}, while the good values around them are still
    // delivered.
    StreamFrom(host, 1, Encoded(true, 3, std::nanf(""), std::string("Tuck"), 9, Quaternion()));
    Settle();
    EXPECT_TRUE((beacon.state == Beacon::State{true, 3, 2, "Tuck", {1, 1, 1}}));
}

TEST_F(NetworkedObjectsTest, ARegisteredTypeTravelsInItsOwnEncoding) {
    enum class Feat { None, Slayer = 5 };
    // Doubling the value makes the custom encoding visible: Slayer is 5 and travels as 10, where a
    // plain cast would have sent 5.
    RegisteredType<Feat>::Register(
        70, [](ByteWriter& bytes, Feat feat) { bytes.Byte(std::uint8_t(feat) * 2); },
        [](ByteReader& bytes) { return Feat(bytes.Byte() / 2); });
    const Bytes bytes = Encoded(Feat::Slayer);
    EXPECT_EQ(bytes, (Bytes{std::uint8_t(ValueType::Registered), 70, 1, 10}));
    Feat feat{};
    EXPECT_TRUE(Stream(ByteSpan(bytes)).Read(feat));
    EXPECT_EQ(feat, Feat::Slayer);
}

TEST_F(NetworkedObjectsTest, ArraysOfArraysTravelButNotWithoutEnd) {
    WireClient other = OtherPlayer();
    Beacon& beacon = EnterCamp();
    const std::vector<std::vector<int>> piles{{3, -1}, {}, {7}};
    CallFrom(other, 1, "RpcSetLogPiles", piles);
    Settle();
    EXPECT_EQ(beacon.logPiles, piles);

    // Eight arrays, one inside the next, pass; a ninth is refused before any handler could see it.
    const auto nested = [](int depth) {
        Bytes bytes;
        // Writes a marker and a count for each level: 1 for an array that holds the next, 0 for
        // the innermost. A depth of 2 gives Array, 1, Array, 0.
        for (int level = 0; level < depth; ++level) {
            bytes.push_back(std::uint8_t(ValueType::Array));
            bytes.push_back(level + 1 < depth ? 1 : 0);
        }
        return bytes;
    };
    EXPECT_TRUE(AreValues(nested(8)));
    EXPECT_FALSE(AreValues(nested(9)));
    const Bytes whole = Encoded(piles);
    EXPECT_TRUE(AreValues(whole));
    // One byte short, the last number is cut off, and the whole must be refused.
    EXPECT_FALSE(AreValues(ByteSpan(whole).first(whole.size() - 1)));
}

TEST_F(NetworkedObjectsTest, ATransformStreamSnapsFirstAndThenGlides) {
    EnterCamp();
    WireClient other = OtherPlayer();
    Scenes::Register("Range", [](Scene& scene) {
        SceneObject& hand = scene.Add("Hand");
        hand.Add<NetworkView>();
        hand.Add<TransformStream>();
    });
    Network::LoadLevel("Range");
    Settle();
    SceneObject& hand = Network::FindView(1)->Object();
    const Pose poses[] = {{{1, 0, 0}, Euler(40, 200, -75)}, {{2, 0, 0}, Euler(0, 90, 0)}};
    // Keeps what the game itself sent for each pose, to be played back to it later as if it came
    // from the other player.
    std::vector<Wire::Streams> ticks[2];
    for (int index = 0; index < 2; ++index) {
        hand.SetPose(poses[index]);
        Step(0.1f);
        ticks[index] = other.Take<Wire::Streams>();
    }
    // Back to the origin, so that any later movement can come only from the replayed ticks. They
    // are read only after actor 2 has become the owner.
    hand.SetPose({});
    Network::FindView(1)->TransferOwnership(2);
    Settle();
    const auto replay = [&](int index) {
        std::ranges::for_each(ticks[index], [&](const Wire::Streams& tick) { other.Send(tick); });
        StepFrames();
    };
    replay(0);
    Step(0.1f);
    EXPECT_THAT(hand.Position(), IsNear(poses[0].position));
    EXPECT_LT(Angle(hand.Rotation(), poses[0].rotation), 0.25f);
    replay(1);
    // Between x = 1 and x = 2 the hand must be on its way: it has left the first pose but has not
    // jumped to the second, which it reaches a tenth of a second later.
    EXPECT_THAT(hand.Position(), IsNear({1.25f, 0, 0}, 0.2f));
    Step(0.1f);
    EXPECT_THAT(hand.Position(), IsNear(poses[1].position));
}

TEST_F(NetworkedObjectsTest, TheTapShowsWhatAnOfflineGameWouldSend) {
    Network::SetOffline(true);
    Network::CreateRoom("Single");
    // Has to exist before the tower is made, or the creation would be missing from the record.
    SentMessages sent;
    const Ref<SceneObject> tower = Network::Instantiate("BeaconTower", {1, 2, 3});
    tower->Get<Beacon>()->Call<&Beacon::RpcSetWatchwords>(To::AllViaServer, std::vector<std::string>{"oak"});
    Step(0.2f);
    Network::Destroy(tower);
    std::vector<std::string> seen;
    for (const SentMessages::Entry& entry : sent.Take()) {
        seen.push_back(fmt::format("{} {} {}", ToText(entry.kind), entry.name, entry.ValuesAsJson()));
    }
    // The list is exact and in order. Several ticks fit into the 0.2 seconds, but unchanged values
    // add no further Stream lines.
    EXPECT_THAT(seen, testing::ElementsAre("Create BeaconTower [[1,2,3],[0,0,0,1]]", "Call RpcSignal [0]",
                                           R"(Call RpcSetWatchwords [["oak"]])",
                                           R"(Stream Beacon [false,0,0,null,[0,0,0],[0,0,0,1],null,["oak"],0])",
                                           "Stream Beacon [false,0,0,null,[0,0,0],[0,0,0,1],null,[],0]",
                                           "Destroy BeaconTower []"));
}

} // namespace
} // namespace Halvesk
