/*
 * Measures a deathmatch from two sides: the frame times of the master, which runs in this process,
 * and the bytes that reach one client through a counting proxy. The players are brought into one
 * room in order, the master first and the watched client last, and the master then starts the
 * match. All go on autoplay, and unpaced settling frames come before the paced, measured ones.
 * Readings of bytes and kills are differences between the start and the end of the measured part.
 */
#include "Benchmarks.h"
#include "archery/bow/BowController.h"
#include "drive/Autoplay.h"
#include "drive/Driver.h"
#include "measuring/CountingProxy.h"
#include "measuring/FrameMeter.h"
#include "platform/network/NetworkView.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "pvp/match/DeathMatchController.h"
#include "support/InProcessGame.h"
#include "support/Party.h"

namespace Halvesk {

Counters MeasureDeathMatch(int playerCount) {
    constexpr float SettlingSeconds = 20;
    constexpr int MeasuredFrames = 10 * 90;
    const std::vector<std::string> launch{"--launch", "Party:DeathMatchMap", "--group", "4"};

    // The master runs here and is measured; the last to join is the one whose line is watched.
    Party party;
    // Only the watched client is given this address; the master and the others connect to the
    // server directly, so their traffic is not counted.
    const CountingProxy line(party.server.Address());
    InProcessGame master;
    std::vector<std::string> arguments = launch;
    arguments.insert(arguments.end(), {"--server", party.server.Address(), "--name", "Archer0"});
    master.Launch(arguments);
    // The master has to stand in the match before any client is launched, because the code below
    // waits for the others to appear in his list of players.
    if (!master.StepUntil([] { return PlayersManager::Instance() && PlayersManager::Instance()->LocalPlayer(); }, 30)) {
        throw std::runtime_error("the master never stood in the match");
    }
    std::vector<Client*> others;
    // The master and the watched client make up the other two: with four players, this adds
    // Archer1 and Archer2.
    for (int player = 1; player < playerCount - 1; ++player) {
        others.push_back(&party.Add(fmt::format("Archer{}", player), launch));
    }
    const TemporaryFolder watchedFolder;
    std::vector<std::string> watchedArguments = launch;
    watchedArguments.insert(watchedArguments.end(), {"--server", line.Address(), "--seed", "2"});
    DriverProcess watched(watchedFolder.Path(), watchedArguments);
    party.Include(watched);
    others.push_back(&watched);
    party.Include(master);
    if (!party.StepUntil([&] { return std::ssize(PlayersManager::Instance()->players) == playerCount; }, 60)) {
        throw std::runtime_error("not everybody joined the master's room");
    }
    party.Step(2);
    master.Click("Start");
    if (!party.StepUntil([] { return DeathMatchController::CurrentState() == GameStateDM::Playing; }, 20)) {
        throw std::runtime_error("the match never started");
    }
    for (Client* player : others) {
        player->Do("autoplay on");
    }
    Autoplay masterAutoplay;

    std::map<int, int> shotsByActor;
    const Referable listener;
    // An actor gets an entry with the first arrow fired, so the size of the map is the number of
    // archers who have shot at all, which is checked after the run.
    BowController::OnArrowFire.Add(
        &listener, [&](Ref<SceneObject> arrow) { ++shotsByActor[arrow->Get<NetworkView>()->Owner()->ActorNumber()]; });
    const auto kills = [] {
        int total = 0;
        for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
            total += player->Hits();
        }
        return total;
    };

    // The others move frame by frame in real time with the master, whose frames are measured as the shipped game runs
    // them, with his own hands on autoplay.
    Party& rest = party;
    rest.pace = 1;
    rest.sliceSeconds = Driver::FrameTime;
    FrameMeter meter;
    // One frame of the whole party: the master is steered before his frame runs, so that the input
    // takes effect in it, and then each client advances by the same time. Only the master's part
    // goes through the meter.
    const auto frame = [&] {
        masterAutoplay.Steer(master.Body());
        meter.RunFrame();
        for (Client* player : others) {
            player->Step(Driver::FrameTime);
        }
    };
    for (int settling = 0; settling < RoundToInt(SettlingSeconds / Driver::FrameTime); ++settling) {
        frame();
    }
    meter.Restart();
    const int killsBefore = kills();
    const std::size_t bytesBefore = line.BytesToClient();
    const auto start = std::chrono::steady_clock::now();
    for (int measured = 0; measured < MeasuredFrames; ++measured) {
        // Each deadline is reckoned from the common start and not from the frame before, so a late
        // frame does not push back the rest: the third ends at start plus three frame times,
        // however long the second took.
        const auto end = start + std::chrono::duration<double>((measured + 1) * Driver::FrameTime);
        frame();
        std::this_thread::sleep_until(end);
    }
    const auto bytes = static_cast<double>(line.BytesToClient() - bytesBefore);
    master.Step(0); // Notices aborted callbacks.
    // An archer who never shot has no entry, so a single idle player is enough to fail the run.
    if (std::ssize(shotsByActor) < playerCount) {
        throw std::runtime_error(fmt::format("only {} of the archers shot", shotsByActor.size()));
    }

    const double seconds = MeasuredFrames * Driver::FrameTime;
    double shots = 0;
    for (const auto& [actor, count] : shotsByActor) {
        shots += count;
    }
    const FrameMeter::Readings& frames = meter.readings;
    return {{"mean_ms", frames.milliseconds.Mean()},
            {"p99_ms", frames.milliseconds.Quantile(0.99)},
            {"allocs_per_frame", frames.allocations.Median()},
            {"allocs_mean", frames.allocations.Mean()},
            {"draw_calls", frames.drawCalls.Greatest()},
            {"triangles", frames.triangles.Greatest()},
            {"bytes_per_s", bytes / seconds},
            {"shots_per_s", shots / seconds},
            {"kills", kills() - killsBefore}};
}

} // namespace Halvesk
