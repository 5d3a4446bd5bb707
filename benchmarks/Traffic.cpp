#include "Benchmarks.h"
#include "archery/bow/BowController.h"
#include "measuring/CountingProxy.h"
#include "measuring/Samples.h"
#include "staging/EndlessHorde.h"
#include "support/Friends.h"
#include "support/InProcessGame.h"

namespace Halvesk {
namespace {

/// A tracked head never stands still, and the hands move with it.
void SwayHead(Client& player, float time) {
    const Vector3 head = Vector3{0, 1.7f, 0} + Vector3{std::sin(time), std::sin(time * 2.3f), std::cos(time)} * 0.05f;
    player.Do(fmt::format("pose head {} {} {} 0 {} 0", head.x, head.y, head.z, std::sin(time) * 20));
}

} // namespace

Counters MeasureTraffic(int playerCount) {
    constexpr int Orcs = 100;
    constexpr int MeasuredSeconds = 10;

    // The master runs here, where the horde can be staged. The last to join is the one whose line is watched.
    Friends party;
    const CountingProxy line(party.server.Address());
    const TemporaryFolder watchedFolder;
    InProcessGame master;
    master.Launch({"--server", party.server.Address()});
    party.Include(master);
    party.Host(master);
    std::vector<Client*> players{&master};
    while (std::ssize(players) < playerCount - 1) {
        party.Join(*players.emplace_back(&party.Add(fmt::format("Archer{}", players.size()))));
    }
    DriverProcess watched(watchedFolder.Path(), {"--server", line.Address(), "--seed", "2"});
    party.Include(watched);
    party.Join(*players.emplace_back(&watched));

    master.Click("Start");
    const auto& horde = Scenes::Active().Add("Stage").Add<EndlessHorde>(Orcs);
    party.Step(EndlessHorde::GatheringSeconds);
    for (Client* player : players) {
        player->Do("autoplay on");
    }
    party.Step(2);

    std::map<int, int> shotsByActor;
    BowController::OnArrowFire.Add(
        &horde, [&](Ref<SceneObject> arrow) { ++shotsByActor[arrow->Get<NetworkView>()->Owner()->ActorNumber()]; });

    // Frame by frame and in real time, or messages would share datagrams that they do not share in play.
    party.pace = 1;
    party.sliceSeconds = Driver::FrameTime;
    const std::size_t bytesBefore = line.BytesToClient();
    Samples walking;
    for (int frame = 0; frame < RoundToInt(MeasuredSeconds / Driver::FrameTime); ++frame) {
        for (Client* player : players) {
            SwayHead(*player, static_cast<float>(frame) * Driver::FrameTime);
        }
        party.Step(Driver::FrameTime);
        walking.Add(horde.Walking());
    }
    const auto bytes = static_cast<double>(line.BytesToClient() - bytesBefore);

    if (std::ssize(shotsByActor) < playerCount) {
        throw std::runtime_error(fmt::format("only {} of the players shot", shotsByActor.size()));
    }
    double shots = 0;
    for (const auto& [actor, count] : shotsByActor) {
        shots += count;
    }
    return {
        {"bytes_per_s", bytes / MeasuredSeconds}, {"shots_per_s", shots / MeasuredSeconds}, {"orcs", walking.Least()}};
}

} // namespace Halvesk
