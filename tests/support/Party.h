#pragma once

#include "support/ChildProcess.h"
#include "support/Client.h"
#include "support/LossyRelay.h"
#include "support/SceneTest.h"

#include "platform/system/DateTime.h"

#include <deque>

namespace Halvesk {

/// A game in a process of its own. It must end cleanly unless it was killed.
class DriverProcess : public Client {
public:
    /// Two in a row on the same folder are one player who starts the game again.
    explicit DriverProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments = {});
    ~DriverProcess() override;

    bool IsRunning() const { return process.IsRunning(); }
    void Kill() { process.Kill(); }
    void Post(const std::string& command) override { process.WriteLine(command); }

private:
    std::string Receive() override;

    ChildProcess process;
};

/// A real room server on a free port of the loopback address. It must stop cleanly unless it was killed. Without a
/// `--data-dir` among the arguments, it keeps its boards in a folder of its own.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& arguments = {});
    ~ServerProcess();

    /// HOST:PORT.
    const std::string& Address() const { return address; }
    int Id() const { return process.Id(); }
    void Kill() { process.Kill(); }

private:
    TemporaryFolder dataFolder;
    ChildProcess process;
    std::string address;
};

/// A server and its players, each in a process of its own, whose clocks are moved on together.
class Party {
public:
    explicit Party(const std::vector<std::string>& serverArguments = {});

    /// Launches a player's game, whose calendar starts at the party's clock. Arguments are the game's options.
    DriverProcess& Add(const std::string& name, const std::vector<std::string>& arguments = {});
    /// Told the clock now and whenever a step moves it on to another second: a service that keeps the time too.
    void FollowClock(std::function<void(const DateTime& now)> follower);
    /// Makes a game that runs in this process move with the others.
    void Include(Client& client) { guests.push_back(&client); }
    /// Leaves it standing still while the others move on, as a game that hangs does.
    void Exclude(Client& client) { std::erase(guests, &client); }
    std::filesystem::path DataDir(const std::string& name) const { return folder.Path() / name; }
    /// Puts a bad line between the server and the players added from now on.
    LossyRelay& SpoilTheLine(double loss, std::chrono::milliseconds delay);

    /// Steps every living player by that much, in short slices. What one sends in a slice, the others have in the next.
    void Step(float seconds);
    /// Steps until the condition holds; false if it has not within that time. Messages may take a slice longer.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 20);

    ServerProcess server;
    /// The calendar of every process, which moves only as they are stepped. It starts at the whole second of the
    /// machine's clock; set it before adding the first player to start elsewhere.
    DateTime clock;
    /// The least real time that a second of game time takes. At 1 the games run free, as people's do, and the server's
    /// timeouts can be waited for.
    float pace = 0;
    /// How many slices StepUntil runs between waits for the server. More is faster, and lets a bad link delay messages.
    int slicesPerSync = 1;
    /// How far one player's clock may run ahead of another's.
    float sliceSeconds = 0.1f;

private:
    void StepSlice(int syncs);
    void DoForAll(const std::string& command);

    void MoveClock(float seconds);

    std::vector<std::function<void(const DateTime&)>> clockFollowers;
    TemporaryFolder folder;
    std::unique_ptr<LossyRelay> line; // outlives the players, who end cleanly over it
    std::deque<DriverProcess> players;
    std::vector<Client*> guests;
};

} // namespace Halvesk
