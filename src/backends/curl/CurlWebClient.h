#pragma once

#include "platform/web/Web.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Halvesk {

/// Carries the game's requests on a thread of its own, all on one multi handle.
class CurlWebClient final : public WebClient {
public:
    /// A request without an answer after that long ends as a network failure.
    explicit CurlWebClient(int timeoutSeconds = Web::TimeoutSeconds);
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;
    /// Abandons what is still under way.
    ~CurlWebClient() override;

    void Start(std::uint64_t id, const WebRequest& request) override;
    void Abandon(std::uint64_t id) override;
    std::vector<std::pair<std::uint64_t, WebResponse>> Finished() override;

private:
    struct Transfer;

    void Run();
    /// On the thread: starts the new requests and drops the abandoned ones.
    void TakeOrders();
    void Collect();

    int timeoutSeconds;
    void* multi = nullptr;
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, WebRequest>> starting;
    std::vector<std::uint64_t> abandoning;
    std::vector<std::pair<std::uint64_t, WebResponse>> finished;
    bool isStopping = false;
    /// Only the thread touches these.
    std::vector<std::unique_ptr<Transfer>> running;
    std::thread thread;
};

} // namespace Halvesk
