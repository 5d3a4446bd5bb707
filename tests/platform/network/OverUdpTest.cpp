/*
 * Plays the game's client over ENet against a separate server process and checks how it copes with
 * loss, delay, silence and refusal. A test starts the server first, because EnterCamp and the
 * extra WireClients need its address. EnterCamp connects and creates the room, and after that
 * Within keeps frames running until a condition holds or time is up. The listener from the
 * constructor writes each disconnect reason into cause, which the conditions poll.
 */
#include "app/RoomServers.h"
#include "backends/enet/EnetConnection.h"
#include "support/Beacon.h"
#include "support/Party.h"
#include "support/SceneTest.h"
#include "support/WireClient.h"

#include <thread>

namespace Halvesk {
namespace {

using namespace std::chrono_literals;

/// The real client against a server in a process of its own.
class OverUdpTest : public SceneTest, public Referable {
protected:
    OverUdpTest() {
        Network::OnDisconnected.Add(this, [this](DisconnectCause why) { cause = why; });
    }

    /// Runs frames in real time.
    [[nodiscard]] static bool Within(std::chrono::seconds limit, const std::function<bool()>& condition) {
        // Real time is needed here because the server runs on its own clock. A steady clock keeps
        // the limit true even if the system time is changed.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < end) {
            StepFrames();
            std::this_thread::sleep_for(2ms);
        }
        // Asks once more, so that a condition fulfilled by the very last frame still counts.
        // Conditions therefore run again after they have held, and those with side effects must
        // bear that.
        return condition();
    }

    static void EnterCamp(const ServerProcess& server, const LinkConditions& link = {}) {
        UseRoomServers(ServerAddress::Parse(server.Address()), link);
        Network::Connect();
        // A failed ASSERT leaves only this function, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(Within(20s, Network::IsConnectedAndReady));
        Network::CreateRoom("Camp");
        ASSERT_TRUE(Within(20s, Network::InRoom));
    }

    std::optional<DisconnectCause> cause;
};

TEST_F(OverUdpTest, WithAFifthOfAllDatagramsLostEveryCallArrivesOnceAndInOrder) {
    constexpr int CallCount = 600;
    // The server and both clients each get the loss setting, so datagrams vanish in both
    // directions.
    const ServerProcess server({"--packet-loss", "0.2"});
    ASSERT_NO_FATAL_FAILURE(EnterCamp(server, {.packetLoss = 0.2f}));
    Scenes::Register("Hill", [](Scene& scene) { Beacon::AddTo(scene.Add("Beacon")); });
    Network::LoadLevel("Hill");
    WireClient other(OpenEnetConnection(*ServerAddress::Parse(server.Address()), {.packetLoss = 0.2f}), "", "eu");
    other.Join("Camp");
    ASSERT_TRUE(Within(20s, [] { return Network::Players().size() == 2; }));

    Beacon& beacon = *Scenes::Find<Beacon>();
    std::vector<std::pair<int, int>> sent;
    std::vector<std::pair<int, int>> heardByOther;
    ASSERT_TRUE(Within(120s, [&] {
        // One call per pass spreads the 600 over many frames. The game created the room and is
        // actor 1, hence the 1 in each pair.
        if (const auto number = static_cast<int>(sent.size()); number < CallCount) {
            beacon.Call<&Beacon::RpcSignal>(To::AllViaServer, number);
            sent.emplace_back(1, number);
        }
        for (const Wire::Call& call : other.Take<Wire::Call>()) {
            // The entry starts at -1, so a call whose argument cannot be read shows up as a wrong
            // number and not as a missing one.
            Stream(call.arguments).Read(heardByOther.emplace_back(call.stamp.actor, -1).second);
        }
        // At least, not exactly: a duplicate would take the size past 600, and the comparisons
        // below are what should report it.
        return beacon.signals.size() >= CallCount && heardByOther.size() >= CallCount;
    }));
    EXPECT_EQ(beacon.signals, sent);
    EXPECT_EQ(heardByOther, sent);
}

TEST_F(OverUdpTest, SomethingTooLargeForTheServerEndsTheLinkAtOnceAndSaysWhy) {
    const ServerProcess server;
    WireClient hostile(OpenEnetConnection(*ServerAddress::Parse(server.Address())), "", "eu");
    // One byte over the limit is enough. The server must say why before the link closes.
    hostile.SendPacket(Bytes(Protocol::MaxPacketSize + 1, 0));
    EXPECT_TRUE(Within(3s, [&] { return hostile.State() == Connection::State::Closed; }));
    EXPECT_EQ(hostile.Take<Wire::Goodbye>().at(0).cause, DisconnectCause::TooLarge);

    ASSERT_NO_FATAL_FAILURE(EnterCamp(server));
    Scenes::Register("Hill", [](Scene& scene) { Beacon::AddTo(scene.Add("Beacon")); });
    Network::LoadLevel("Hill");
    ASSERT_TRUE(Within(5s, [] { return Scenes::Find<Beacon>() != nullptr; }));
    // The letters of the two words alone fill a packet, and what the encoding adds takes the call
    // over the limit.
    const std::vector<std::string> words(2, std::string(Protocol::MaxPacketSize / 2, 'w'));
    Scenes::Find<Beacon>()->Call<&Beacon::RpcSetWatchwords>(To::Others, words);
    EXPECT_TRUE(Within(3s, [this] { return cause == DisconnectCause::TooLarge; }));
}

TEST_F(OverUdpTest, AGameThatStandsStillStaysConnected) {
    const ServerProcess server;
    ASSERT_NO_FATAL_FAILURE(EnterCamp(server));
    // No frame runs during the sleep, so the game's own loop does nothing to keep the link alive.
    std::this_thread::sleep_for(9s); // Longer than a silent peer is given.
    // A room property becomes readable only when the server has sent it back, so seeing the 2
    // proves that the link works in both directions.
    Network::CurrentRoom()->SetProperty("wave", 2);
    EXPECT_TRUE(Within(10s, [] { return Network::InRoom() && Network::CurrentRoom()->Property<int>("wave") == 2; }));
}

TEST_F(OverUdpTest, ADeadServerAndAMissingOneAreReportedWithinTenSeconds) {
    ServerProcess server;
    ASSERT_NO_FATAL_FAILURE(EnterCamp(server));
    // The process dies without a goodbye, so the client has to conclude from silence that the link
    // is lost.
    server.Kill();
    EXPECT_TRUE(Within(10s, [this] { return cause == DisconnectCause::ConnectionLost; }));
    Network::Connect();
    // The old value is ConnectionLost, so only the failure of the new attempt can satisfy this.
    EXPECT_TRUE(Within(10s, [this] { return cause == DisconnectCause::ServerUnreachable; }));
}

TEST_F(OverUdpTest, ASlowLossyLineConnectsAndStaysButItsEndIsNoticedWithinTenSeconds) {
    // A quarter of the datagrams lost each way, and a second's delay each way.
    constexpr LinkConditions line{.packetLoss = 0.25f, .latencyMilliseconds = 1000};
    // The same figures as in line, since each end shapes only its own side.
    ServerProcess server({"--packet-loss", "0.25", "--latency", "1000"});
    ASSERT_NO_FATAL_FAILURE(EnterCamp(server, line));
    std::this_thread::sleep_for(12s);
    Network::CurrentRoom()->SetProperty("wave", 2);
    // A reliable message whose copies or answers are lost several times running waits ever longer between tries,
    // from a round trip of two seconds: that can take well over twenty.
    ASSERT_TRUE(Within(60s, [] { return Network::InRoom() && Network::CurrentRoom()->Property<int>("wave") == 2; }));
    server.Kill();
    // The patience that carries a slow line through must not delay the news of its real end.
    EXPECT_TRUE(Within(10s, [this] { return cause == DisconnectCause::ConnectionLost; }));
}

TEST_F(OverUdpTest, AFullServerAndOneThatStopsSaySo) {
    // Held in an optional so that the test can end the server while the fixture lives on.
    std::optional<ServerProcess> server(std::in_place, std::vector<std::string>{"--max-clients", "1"});
    ASSERT_NO_FATAL_FAILURE(EnterCamp(*server));
    // The game occupies the only place, so this client is turned away with a reason.
    WireClient second(OpenEnetConnection(*ServerAddress::Parse(server->Address())), "", "eu");
    EXPECT_TRUE(Within(10s, [&] { return second.State() == Connection::State::Closed; }));
    EXPECT_EQ(second.Take<Wire::Goodbye>().at(0).cause, DisconnectCause::ServerFull);
    // Unlike Kill, an orderly end lets the server announce that it has stopped.
    server.reset();
    EXPECT_TRUE(Within(10s, [this] { return cause == DisconnectCause::ServerStopped; }));
}

} // namespace
} // namespace Halvesk
