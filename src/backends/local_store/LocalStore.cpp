/*
 * Plays the part of an online store on one machine, with its data in a folder. Requests are queued
 * and carried out in order when DeliverAnswers runs, so their effects, such as being initialized,
 * also appear only then. Leaderboard requests go on to the room server through boards and are
 * answered in a later poll. DeliverAnswers also looks for a launch file, through which a running
 * game is given a new link and group.
 */
#include "backends/local_store/LocalStore.h"

#include "platform/scene/Guarded.h"
#include "platform/storage/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/system/Time.h"

#include <algorithm>
#include <charconv>
#include <pwd.h>
#include <random>
#include <unistd.h>
#include <utility>

namespace Halvesk {
namespace {

constexpr double SecondsBetweenLooks = 0.5;

// Gives 0 when the text does not start with a digit or the number is too large. What follows the
// digits is ignored, so "42\n" gives 42.
std::uint64_t ParseId(std::string_view text) {
    std::uint64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

std::string LoginName() {
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_name : "Archer";
}

/// The number in the file, or a new one, which is then written there.
std::uint64_t KeptUserId(const std::filesystem::path& file) {
    std::uint64_t id = ParseId(Files::Read(file).value_or(""));
    if (id == 0) {
        std::random_device device;
        // Starts at 1, because 0 stands for a missing or unreadable id.
        id = std::uniform_int_distribution<std::uint64_t>(1)(device);
        if (!Files::Replace(file, ToText(id))) {
            Log::Warning("Cannot write {}", file.string());
        }
    }
    return id;
}

} // namespace

// The later members read settings, not the moved-from argument, so settings must be declared
// before them.
LocalStore::LocalStore(Settings initial)
    : settings(std::move(initial)), boards(settings.boardServer), launchFile(settings.folder / "launch") {}

// The names are those that the methods below pass along, such as "cloud" or "scores".
bool LocalStore::Fails(const char* call) const {
    return std::ranges::find(settings.failingCalls, call) != settings.failingCalls.end();
}

// Whether the call fails is settled now, but serve runs at delivery. A refused call never runs it,
// so it has no effect either.
template <class T, class Serve>
void LocalStore::Answer(const char* call, StoreCallback<T> done, Serve serve) {
    const bool fails = Fails(call);
    answers.push_back([=, done = std::move(done)] {
        done(fails ? StoreAnswer<T>{.error = fmt::format("The store refused the request \"{}\"", call)} : serve());
    });
}

// Unlike Answer, this passes the callback on, and the answer comes when the server has replied.
// The login is checked at delivery, so a request made right after Initialize succeeds if that did.
template <class T, class Ask>
void LocalStore::AskServer(const char* call, StoreCallback<T> done, Ask ask) {
    const bool fails = Fails(call);
    answers.push_back([=, this, done = std::move(done)] {
        if (fails) {
            done({.error = fmt::format("The store refused the request \"{}\"", call)});
        } else if (!isInitialized) {
            done({.error = "Nobody is logged in"});
        } else {
            ask(done);
        }
    });
}

// The user is put together at delivery, and only when initialized, since that may write the id
// file.
template <class T, class Serve>
void LocalStore::AnswerForUser(const char* call, StoreCallback<T> done, Serve serve) {
    Answer(call, std::move(done),
           [this, serve] { return isInitialized ? serve(User()) : StoreAnswer<T>{.error = "Nobody is logged in"}; });
}

void LocalStore::Initialize(StoreCallback<> done) {
    Answer("start", std::move(done), [this] {
        std::error_code failure;
        std::filesystem::create_directories(settings.folder, failure);
        // A folder that exists already is no failure, so starting again is harmless.
        isInitialized = !failure;
        return StoreAnswer<>{.error = failure ? failure.message() : ""};
    });
}

void LocalStore::GetLoggedInUser(StoreCallback<StoreUser> done) {
    AnswerForUser("user", std::move(done), [](const StoreUser& user) { return StoreAnswer<StoreUser>{user}; });
}

// The local user is the only one this store knows.
void LocalStore::GetUser(std::uint64_t id, StoreCallback<StoreUser> done) {
    AnswerForUser("user-by-id", std::move(done), [id](const StoreUser& user) {
        return user.id == id ? StoreAnswer<StoreUser>{user} : StoreAnswer<StoreUser>{.error = "There is no such user"};
    });
}

LaunchDetails LocalStore::CurrentLaunchDetails() const {
    return {.destination = settings.deepLink.empty() ? "" : "link",
            .deepLink = settings.deepLink,
            .roomId = settings.groupId};
}

void LocalStore::SetPresence(StorePresence newPresence, StoreCallback<> done) {
    Answer("presence", std::move(done), [this, newPresence] {
        // Takes effect at delivery, so setting and clearing keep the order in which they were
        // asked.
        presence = newPresence;
        return StoreAnswer<>{};
    });
}

void LocalStore::ClearPresence(StoreCallback<> done) {
    Answer("clear-presence", std::move(done), [this] {
        presence = {};
        return StoreAnswer<>{};
    });
}

void LocalStore::WriteScore(std::string board, std::int64_t score, StoreCallback<> done) {
    AskServer("write-score", std::move(done), [this, board, score](StoreCallback<> answer) {
        const StoreUser user = User();
        boards.Write(board, user.id, user.name, score, std::move(answer));
    });
}

void LocalStore::GetScores(std::string board, int count, ScoreRange range,
                           StoreCallback<std::vector<StoreScore>> done) {
    AskServer("scores", std::move(done), [this, board, count, range](StoreCallback<std::vector<StoreScore>> answer) {
        boards.Read(board, User().id, count, range, std::move(answer));
    });
}

void LocalStore::GetCloudFolder(StoreCallback<std::string> done) {
    Answer("cloud", std::move(done), [folder = settings.folder / "cloud"] {
        std::error_code failure;
        std::filesystem::create_directories(folder, failure);
        return StoreAnswer<std::string>{folder.string(), failure ? failure.message() : ""};
    });
}

void LocalStore::DeliverAnswers() {
    // The queue is taken out first: requests made by a callback wait for the next call, and the
    // loop cannot go on without end.
    for (const std::function<void()>& answer : std::exchange(answers, {})) {
        Guarded(nullptr, answer);
    }
    // After the answers, as these are what hand new requests to boards.
    boards.Poll();
    if (isInitialized && Time::PreciseUnscaled() >= nextLookForLaunch) {
        nextLookForLaunch = Time::PreciseUnscaled() + SecondsBetweenLooks;
        LookForNewLaunch();
    }
}

// Built anew at each call, reading the id from its file.
StoreUser LocalStore::User() const {
    return {.id = KeptUserId(settings.folder / "user-id"),
            .name = settings.userName.empty() ? LoginName() : settings.userName,
            .presenceText = presence.destination.empty() ? "" : "Playing Quiverfall",
            .presence = presence};
}

void LocalStore::LookForNewLaunch() {
    std::error_code failure;
    if (!std::filesystem::exists(launchFile, failure)) {
        return;
    }
    // The link is on the first line, the group's number on the second. The added line break
    // provides a second entry even for a file of one line, which then gives group 0; this relies
    // on Split keeping empty pieces.
    const std::vector<std::string> lines = Split(Files::Read(launchFile).value_or("") + '\n', '\n');
    // An empty file may still be being written.
    if (lines[0].empty() || !std::filesystem::remove(launchFile, failure)) {
        return;
    }
    const StoreCallback<> announce = [](const StoreAnswer<>& answer) { OnLaunchIntentChanged(answer); };
    // Queued like any request, so the new details are in place just before the announcement, in
    // the next DeliverAnswers. If "launch" is set to fail, they stay as they were and the error is
    // announced.
    Answer("launch", announce, [this, lines] {
        settings.deepLink = Trimmed(lines[0]);
        settings.groupId = ParseId(lines[1]);
        return StoreAnswer<>{};
    });
}

} // namespace Halvesk
