#pragma once

#include "platform/scene/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Halvesk {

/// What the store answers to a request: a value, or why there is none.
template <class T = std::monostate>
struct StoreAnswer {
    T value{};
    /// Empty on success.
    std::string error;
    /// Set for the errors that a caller must tell apart.
    int errorCode = 0;

    bool IsError() const { return !error.empty(); }
};

template <class T = std::monostate>
using StoreCallback = std::function<void(const StoreAnswer<T>&)>;

/// What a player's friends see of where that player is.
struct StorePresence {
    std::string destination;
    /// The message with which a friend's game is launched to come here.
    std::string deepLink;
    bool isJoinable = false;
    bool isIdle = false;
    /// Seconds since 1970.
    std::int64_t startTime = 0;
};

struct StoreUser {
    std::uint64_t id = 0;
    std::string name;
    /// The presence in words.
    std::string presenceText;
    StorePresence presence;
};

/// One user's entry on a leaderboard.
struct StoreScore {
    std::string userName;
    /// From 1.
    int rank = 0;
    std::int64_t score = 0;
};

/// Which stretch of a leaderboard is asked for.
enum class ScoreRange { Top, AroundUser };

/// Why the game was started.
struct LaunchDetails {
    /// Empty for an ordinary start.
    std::string destination;
    std::string deepLink;
    /// The same for all members of a group that was launched together; otherwise 0.
    std::uint64_t roomId = 0;
};

/// The store that the game was installed from. It answers every request in a later frame, on the main thread.
class Store {
public:
    /// The store has other launch details for the running game.
    static inline Event<const StoreAnswer<>&> OnLaunchIntentChanged;

    /// The error code of asking for the scores around a user who has none on that board.
    static constexpr int UserHasNoScore = 12074;

    /// The installed one. Without one, the running callback is aborted.
    static Store& Current();
    static void Install(std::unique_ptr<Store> store);
    /// Delivers the answers that are due. Called once a frame.
    static void Dispatch();

    virtual ~Store() = default;

    virtual void Initialize(StoreCallback<> done) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void GetLoggedInUser(StoreCallback<StoreUser> done) = 0;
    virtual void GetUser(std::uint64_t id, StoreCallback<StoreUser> done) = 0;

    virtual LaunchDetails CurrentLaunchDetails() const = 0;
    virtual void SetPresence(StorePresence presence, StoreCallback<> done) = 0;
    virtual void ClearPresence(StoreCallback<> done) = 0;

    /// The board keeps the better of the user's scores.
    virtual void WriteScore(std::string board, std::int64_t score, StoreCallback<> done) = 0;
    virtual void GetScores(std::string board, int count, ScoreRange range,
                           StoreCallback<std::vector<StoreScore>> done) = 0;

    /// Whether the player lets the game write to the cloud folder.
    virtual bool HasStoragePermission() const = 0;
    /// The user's folder, which the store keeps the same on all their devices.
    virtual void GetCloudFolder(StoreCallback<std::string> done) = 0;

    /// For requests that must not depend on anybody else having started the store.
    void EnsureInitialized();

private:
    virtual void DeliverAnswers() = 0;
};

} // namespace Halvesk
