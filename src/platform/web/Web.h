#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Halvesk {

class Component;

enum class WebMethod { Get, Post, Put };

struct WebRequest {
    WebMethod method = WebMethod::Get;
    std::string url;
    /// Sent in the map's key order, besides the few that HTTP itself needs. No content type unless it is here.
    std::map<std::string, std::string> headers;
    /// Sent byte for byte.
    std::string body;
};

struct WebResponse {
    /// Empty when an answer came with a status below 400. Otherwise why not: no answer, or the status.
    std::string error;
    /// Only when no answer came at all: no connection, a refused certificate, the time-out.
    bool isNetworkError = false;
    /// 0 without an answer.
    int status = 0;
    std::string body;
    /// In the order they came.
    std::vector<std::pair<std::string, std::string>> headers;

    bool IsError() const { return !error.empty(); }
    /// The last header of that name, whatever the letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

using WebCallback = std::function<void(const WebResponse&)>;

/// A request on its way. When the last handle to it goes, the request is abandoned and its answer never read.
class WebTransfer {
public:
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    ~WebTransfer();

    /// Set at the start of a frame, on the main thread.
    bool IsDone() const { return isDone; }
    /// Only once done.
    const WebResponse& Response() const { return response; }

private:
    friend class Web;

    explicit WebTransfer(std::uint64_t id) : id(id) {}

    std::uint64_t id;
    bool isDone = false;
    WebResponse response;
};

/// What a library implements to carry requests. Its calls come from the main thread.
class WebClient {
public:
    virtual ~WebClient() = default;

    /// Starts a request; its answer comes back from a later Finished under the same id.
    virtual void Start(std::uint64_t id, const WebRequest& request) = 0;
    /// Stops a request that has not finished; it never comes back.
    virtual void Abandon(std::uint64_t id) = 0;
    /// The requests that have ended since the last call.
    virtual std::vector<std::pair<std::uint64_t, WebResponse>> Finished() = 0;
};

/// HTTP and HTTPS for the game. Many requests may be under way at once; each ends once, on the main thread. Servers'
/// certificates are checked, and a request without an answer after Timeout ends as a network failure.
class Web {
public:
    static constexpr int TimeoutSeconds = 30;

    /// Without one, every request fails as a network failure in the next frame.
    static void Install(std::unique_ptr<WebClient> client);
    /// Hands the answers that have come to their transfers and callbacks. Called once a frame.
    static void Dispatch();

    /// Poll the transfer, or await it in a routine: `co_await Until([transfer] { return transfer->IsDone(); })`.
    static std::shared_ptr<WebTransfer> Start(WebRequest request);
    /// Calls `done` once with the answer, unless the owner's object is deactivated or destroyed first: then the
    /// request is abandoned. An empty callback only sends.
    static void Send(Component& owner, WebRequest request, WebCallback done);
    /// The same, with no owner: `done` is called whatever happens to the scenes.
    static void Send(WebRequest request, WebCallback done);

    /// The requests under way, of all callers.
    static int OpenCount();

private:
    static void Deliver(std::uint64_t id, WebResponse response);
};

/// Percent-encodes every byte of a value for a path or a query other than letters, digits and "-._~".
std::string EscapeUrlValue(std::string_view value);

} // namespace Halvesk
