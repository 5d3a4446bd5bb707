/*
 * Runs web requests with libcurl on a thread of its own, so that callers never wait for the
 * network. Starting and abandoning only put orders in a queue under the mutex and wake the thread;
 * it takes the orders, advances the transfers and places answers in a list that the caller
 * fetches. The running transfers and their handles belong to that thread alone until it is joined.
 * The mutex guards just the queues, the finished answers and the stop flag, and is not held during
 * network work.
 */
#include "backends/curl/CurlWebClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

namespace Halvesk {

// Everything that one request needs until it ends. The library keeps plain pointers to the
// members, so a transfer must stay at one address, and its handle must be taken out of the multi
// handle before it is destroyed.
struct CurlWebClient::Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string requestBody;
    WebResponse response;
    /// The reason given on the last status line, such as "Not Found".
    std::string statusLine;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle still refers to the header list, so it goes first.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
};

namespace {

std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    static_cast<std::string*>(transfer)->append(data, size * count);
    // Any other count than the one received would make the library abort the transfer.
    return size * count;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsContentType(std::string_view name) {
    // Header names ignore case, so "Content-Type" matches too. Only the first side is lowered; the
    // second has to be lower case already.
    return std::ranges::equal(name, std::string_view("content-type"),
                              [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
}

} // namespace

CurlWebClient::CurlWebClient(int timeoutSeconds) : timeoutSeconds(timeoutSeconds) {
    // Comes before the thread starts, as the library's global setup should be done before other
    // threads use it.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    thread = std::thread([this] { Run(); });
}

CurlWebClient::~CurlWebClient() {
    {
        std::lock_guard lock(mutex);
        isStopping = true;
    }
    curl_multi_wakeup(multi);
    // Once the thread has ended, the transfers can be touched here without the lock. Those still
    // running are dropped without an answer.
    thread.join();
    for (const std::unique_ptr<Transfer>& transfer : running) {
        curl_multi_remove_handle(multi, transfer->easy);
    }
    running.clear();
    curl_multi_cleanup(multi);
}

void CurlWebClient::Start(std::uint64_t id, const WebRequest& request) {
    {
        std::lock_guard lock(mutex);
        starting.emplace_back(id, request);
    }
    curl_multi_wakeup(multi);
}

// An answer that was collected before the order is taken stays in the finished list, so the caller
// may still receive one for this id.
void CurlWebClient::Abandon(std::uint64_t id) {
    {
        std::lock_guard lock(mutex);
        abandoning.push_back(id);
    }
    curl_multi_wakeup(multi);
}

std::vector<std::pair<std::uint64_t, WebResponse>> CurlWebClient::Finished() {
    std::lock_guard lock(mutex);
    return std::exchange(finished, {});
}

void CurlWebClient::Run() {
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (isStopping) {
                return;
            }
        }
        // Orders come first, so that new transfers start in this round and abandoned ones get no
        // further.
        TakeOrders();
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        Collect();
        // Sleeps for at most a second, or until there is traffic or a wakeup. A wakeup sent before
        // this call is not lost: it makes the call return at once.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

void CurlWebClient::TakeOrders() {
    std::vector<std::pair<std::uint64_t, WebRequest>> newRequests;
    std::vector<std::uint64_t> dropped;
    {
        // The queues are only swapped out under the lock, so callers are not held up by the setup
        // below.
        std::lock_guard lock(mutex);
        newRequests = std::exchange(starting, {});
        dropped = std::exchange(abandoning, {});
    }
    for (const std::uint64_t id : dropped) {
        const auto found = std::ranges::find(running, id, [](const auto& transfer) { return transfer->id; });
        if (found != running.end()) {
            curl_multi_remove_handle(multi, (*found)->easy);
            running.erase(found);
        }
    }

    for (auto& [id, request] : newRequests) {
        // A request started and abandoned within the same round was not yet among the running
        // ones, so it is skipped here and never sent.
        if (std::ranges::count(dropped, id) > 0) {
            continue;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->easy = curl_easy_init();
        CURL* const easy = transfer->easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps the library from using signals for timeouts, which do not go well with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, CollectBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->response.body);
        curl_easy_setopt(
            easy, CURLOPT_HEADERFUNCTION, +[](char* data, std::size_t size, std::size_t count, void* target) {
                auto& into = *static_cast<Transfer*>(target);
                const std::string_view line(data, size * count);
                if (line.starts_with("HTTP/")) {
                    // A new answer begins, after an interim one such as "100 Continue".
                    into.response.headers.clear();
                    // The whole line is kept, such as "HTTP/1.1 404 Not Found".
                    into.statusLine = Trimmed(line);
                } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
                    into.response.headers.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
                }
                return size * count;
            });
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        // Lets the transfer be found again from its bare handle when it finishes.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

        bool hasContentType = false;
        for (const auto& [name, value] : request.headers) {
            hasContentType = hasContentType || IsContentType(name);
            // "Name;" sends a header whose value is empty, where "Name:" would remove it.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // The library copies the text, so the line may go out of scope, but the list itself
            // must live as long as the transfer.
            transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
        }
        if (request.method != WebMethod::Get) {
            transfer->requestBody = std::move(request.body);
            // The explicit size lets a body contain zero bytes. The library does not copy the
            // body, which is why the transfer holds it.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->requestBody.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
            // Setting a body already makes the request a POST, so only the verb has to be
            // replaced.
            if (request.method == WebMethod::Put) {
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            }
            // The body goes as it is: no form's content type, and no waiting for leave to send it.
            if (!hasContentType) {
                transfer->headerList = curl_slist_append(transfer->headerList, "Content-Type:");
            }
            transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
        curl_multi_add_handle(multi, easy);
        running.push_back(std::move(transfer));
    }
}

void CurlWebClient::Collect() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        WebResponse& response = transfer->response;
        response.status = static_cast<int>(status);
        const CURLcode result = message->data.result;
        // A transfer can fail after a status has arrived. It then keeps that status along with its
        // error, and counts as a network error only if it timed out.
        if (result != CURLE_OK) {
            response.error = transfer->errorText[0] != '\0' ? transfer->errorText : curl_easy_strerror(result);
            response.isNetworkError = status == 0 || result == CURLE_OPERATION_TIMEDOUT;
        } else if (status >= 400) {
            response.error = transfer->statusLine.empty() ? fmt::format("HTTP {}", status) : transfer->statusLine;
        }
        {
            std::lock_guard lock(mutex);
            finished.emplace_back(transfer->id, std::move(response));
        }
        // The message is no longer valid after this call, so everything needed from it has been
        // read above. Erasing the transfer then destroys its handle, which must be out of the
        // multi handle by that time.
        curl_multi_remove_handle(multi, message->easy_handle);
        std::erase_if(running, [transfer](const auto& each) { return each.get() == transfer; });
    }
}

} // namespace Halvesk
