#pragma once

#include "backends/local_store/BoardLink.h"
#include "platform/store/Store.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace Halvesk {

/// Stands in for a store, with one user and one folder on this machine, and leaderboards on the room server:
///
///     user-id        the user's number, made up on first use
///     cloud/         the cloud folder
///     launch         written while the game runs, it is a new launch: a deep link, and a group's id on a second line
class LocalStore final : public Store {
public:
    /// By these names a call can be made to fail.
    static constexpr std::array CallNames{"start",       "user",   "user-by-id", "presence", "clear-presence",
                                          "write-score", "scores", "cloud",      "launch"};

    struct Settings {
        std::filesystem::path folder;
        /// Empty for the login name.
        std::string userName;
        /// Empty for an ordinary start.
        std::string deepLink;
        std::uint64_t groupId = 0;
        bool hasStoragePermission = true;
        /// Any of the CallNames.
        std::vector<std::string> failingCalls;
        /// Where the leaderboards are kept.
        BoardLink::Server boardServer;
    };

    explicit LocalStore(Settings settings);

    void Initialize(StoreCallback<> done) override;
    bool IsInitialized() const override { return isInitialized; }
    void GetLoggedInUser(StoreCallback<StoreUser> done) override;
    void GetUser(std::uint64_t id, StoreCallback<StoreUser> done) override;
    LaunchDetails CurrentLaunchDetails() const override;
    void SetPresence(StorePresence newPresence, StoreCallback<> done) override;
    void ClearPresence(StoreCallback<> done) override;
    void WriteScore(std::string board, std::int64_t score, StoreCallback<> done) override;
    void GetScores(std::string board, int count, ScoreRange range,
                   StoreCallback<std::vector<StoreScore>> done) override;
    bool HasStoragePermission() const override { return settings.hasStoragePermission; }
    void GetCloudFolder(StoreCallback<std::string> done) override;

private:
    void DeliverAnswers() override;

    /// In the next frame, answers with the error of a call that is made to fail, or else with what `serve` gives.
    template <class T, class Serve>
    void Answer(const char* call, StoreCallback<T> done, Serve serve);
    /// The same for a call that needs a started store; `serve` is given the user.
    template <class T, class Serve>
    void AnswerForUser(const char* call, StoreCallback<T> done, Serve serve);
    bool Fails(const char* call) const;
    /// In the next frame, fails as Answer does, or else has `ask` send the request on to the room server.
    template <class T, class Ask>
    void AskServer(const char* call, StoreCallback<T> done, Ask ask);
    StoreUser User() const;
    void LookForNewLaunch();

    Settings settings;
    BoardLink boards;
    std::filesystem::path launchFile;
    std::vector<std::function<void()>> answers;
    StorePresence presence;
    double nextLookForLaunch = 0;
    bool isInitialized = false;
};

} // namespace Halvesk
