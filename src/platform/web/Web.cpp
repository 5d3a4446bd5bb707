/*
 * Carries requests to the installed client and brings the answers back by id. Start lists each new
 * transfer as open under the next id; Dispatch collects what has ended, and Deliver moves each
 * answer into its transfer and takes it off the list. The callback forms build on this with a
 * routine that holds the transfer until it is done. All of it shares one static state, so the
 * order of installing, starting and dispatching decides which client carries a request.
 */
#include "platform/web/Web.h"

#include "platform/scene/Component.h"
#include "platform/scene/RunningRoutine.h"

#include <algorithm>
#include <unordered_map>

namespace Halvesk {
namespace {

struct WebState {
    std::unique_ptr<WebClient> client;
    std::uint64_t lastId = 0;
    /// The transfers under way, which their handles own.
    std::unordered_map<std::uint64_t, WebTransfer*> open;
    /// Requests made with no client to carry them, which fail in the next dispatch.
    std::vector<std::uint64_t> uncarried;
};

/// Never destroyed, since transfers in routines may outlast the other statics at exit.
WebState& State() {
    static WebState& state = *new WebState;
    return state;
}

/// Owns the routines of callbacks without an owner, which nothing ends.
class Unowned : public Referable {
public:
    Lifetime Forever() { return lifespan.Watch(); }

private:
    Lifespan lifespan;
};

Unowned& UnownedRoutines() {
    static Unowned& unowned = *new Unowned;
    return unowned;
}

Routine AwaitAndCall(std::shared_ptr<WebTransfer> transfer, WebCallback done) {
    // The lambda refers to the routine's own parameter, which lives in the coroutine's frame
    // across the wait.
    co_await Until([&transfer] { return transfer->IsDone(); });
    if (done) {
        done(transfer->Response());
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
    });
}

} // namespace

std::optional<std::string> WebResponse::Header(std::string_view name) const {
    // Read from the back, so that the last of several headers with the same name wins.
    for (auto header = headers.rbegin(); header != headers.rend(); ++header) {
        if (EqualsIgnoringCase(header->first, name)) {
            return header->second;
        }
    }
    return std::nullopt;
}

WebTransfer::~WebTransfer() {
    WebState& state = State();
    // A delivered transfer is already off the list, so the client hears only of requests still
    // under way. Erasing here also keeps the list's raw pointers from outliving their transfers.
    if (state.open.erase(id) > 0 && state.client) {
        state.client->Abandon(id);
    }
}

void Web::Install(std::unique_ptr<WebClient> client) {
    WebState& state = State();
    // A client that goes takes its requests with it: they end as failures.
    for (const auto& [id, transfer] : state.open) {
        // The entries stay open until the next Dispatch, where Deliver must still find them. An id
        // started without a client may now be listed twice; the second delivery finds nothing open
        // and does nothing.
        state.uncarried.push_back(id);
    }
    state.client = std::move(client);
}

void Web::Dispatch() {
    WebState& state = State();
    for (const std::uint64_t id : std::exchange(state.uncarried, {})) {
        Deliver(id, {.error = "Cannot connect to destination host", .isNetworkError = true});
    }
    if (state.client) {
        for (auto& [id, response] : state.client->Finished()) {
            Deliver(id, std::move(response));
        }
    }
}

void Web::Deliver(std::uint64_t id, WebResponse response) {
    const auto found = State().open.find(id);
    // The last handle may have gone before the answer was handed out; the answer is then dropped.
    if (found == State().open.end()) {
        return;
    }
    WebTransfer& transfer = *found->second;
    State().open.erase(found);
    transfer.response = std::move(response);
    transfer.isDone = true;
}

std::shared_ptr<WebTransfer> Web::Start(WebRequest request) {
    WebState& state = State();
    const std::uint64_t id = ++state.lastId;
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<WebTransfer> transfer(new WebTransfer(id));
    state.open.emplace(id, transfer.get());
    if (state.client) {
        state.client->Start(id, request);
    } else {
        state.uncarried.push_back(id);
    }
    return transfer;
}

void Web::Send(Component& owner, WebRequest request, WebCallback done) {
    // The routine holds the only handle, so when it ends early the transfer is destroyed and its
    // request abandoned.
    owner.StartRoutine(AwaitAndCall(Start(std::move(request)), std::move(done)));
}

void Web::Send(WebRequest request, WebCallback done) {
    Unowned& unowned = UnownedRoutines();
    RunningRoutine::Start(AwaitAndCall(Start(std::move(request)), std::move(done)), unowned, unowned.Forever());
}

int Web::OpenCount() {
    return static_cast<int>(State().open.size());
}

std::string EscapeUrlValue(std::string_view value) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : value) {
        const bool isPlain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '.' || c == '_' || c == '~';
        if (isPlain) {
            escaped += c;
        } else {
            // Without the cast, a byte above 0x7F could be negative and index outside the digits.
            // 0xE9 becomes "%E9": 0xE9 >> 4 is 14, and the low half is 9.
            const auto byte = static_cast<unsigned char>(c);
            escaped += '%';
            escaped += Digits[byte >> 4];
            escaped += Digits[byte & 0x0f];
        }
    }
    return escaped;
}

} // namespace Halvesk
