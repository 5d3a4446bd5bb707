/*
 * Starts web requests and hands each finished response to a callback. Get, Post and Put run Send
 * as a routine of this component, while the static PostAsync runs Poll under a process-wide owner
 * and needs no Http in a scene. Both routines start the transfer, wait until it is done and then
 * call back; they differ in how they wait.
 */
#include "pvp/tournament/web/Http.h"

#include "platform/scene/RunningRoutine.h"

namespace Halvesk {
namespace {

/// Owns the posts that belong to no scene object, which nothing ends.
class Unowned : public Referable {
public:
    std::string Describe() const override { return "Http.PostAsync"; }
    Lifetime Forever() { return lifespan.Watch(); }

private:
    Lifespan lifespan;
};

WebRequest MakeRequest(WebMethod method, std::string url) {
    return {.method = method, .url = std::move(url)};
}

} // namespace

void Http::Get(std::string url, OnResponseReceived onResponseReceived) {
    StartRoutine(GetRequest(std::move(url), std::move(onResponseReceived)));
}

void Http::Post(std::string url, Headers headers, std::string json, OnResponseReceived onResponseReceived) {
    // Completed before StartRoutine, because the request is moved into the routine and cannot be
    // changed from here afterwards.
    WebRequest request = MakeRequest(WebMethod::Post, std::move(url));
    SetRequestData(request, headers, json);
    StartRoutine(Send(std::move(request), std::move(onResponseReceived)));
}

void Http::Put(std::string url, Headers headers, std::string json, OnResponseReceived onResponseReceived) {
    WebRequest request = MakeRequest(WebMethod::Put, std::move(url));
    SetRequestData(request, headers, json);
    StartRoutine(Send(std::move(request), std::move(onResponseReceived)));
}

void Http::PostAsync(std::string url, Headers headers, std::string json, OnResponseReceived onResponseReceived) {
    WebRequest request = MakeRequest(WebMethod::Post, std::move(url));
    SetRequestData(request, headers, json);
    // Created by the first call and shared by all later posts.
    static Unowned& unowned = *new Unowned; // never destroyed, like the routines it owns
    RunningRoutine::Start(Poll(std::move(request), std::move(onResponseReceived)), unowned, unowned.Forever());
}

// A header already in the request under the same name is overwritten, and so is any earlier body.
void Http::SetRequestData(WebRequest& request, const Headers& headers, const std::string& json) {
    for (const auto& [name, value] : headers) {
        request.headers[name] = value;
    }
    request.body = json;
}

// Waits for Send, so a caller that awaits this routine resumes only after the callback has
// returned.
Routine Http::GetRequest(std::string url, OnResponseReceived onResponseReceived) {
    co_await Send(MakeRequest(WebMethod::Get, std::move(url)), std::move(onResponseReceived));
}

Routine Http::Send(WebRequest request, OnResponseReceived onResponseReceived) {
    const std::shared_ptr<WebTransfer> transfer = Web::Start(std::move(request));
    co_await Until([&transfer] { return transfer->IsDone(); });
    // Calling an empty std::function throws, so a caller that wants no answer may pass none.
    if (onResponseReceived) {
        onResponseReceived(transfer->Response());
    }
}

Routine Http::Poll(WebRequest request, OnResponseReceived onResponseReceived) {
    const std::shared_ptr<WebTransfer> transfer = Web::Start(std::move(request));
    while (!transfer->IsDone()) {
        // The float divisor keeps the fraction: 25 / 1000.0f is 0.025 seconds, where integer
        // division would give 0. An answer that arrives just after a look waits about that long to
        // be noticed.
        co_await RealSeconds(waitingForResponseMilliseconds / 1000.0f);
    }
    if (onResponseReceived) {
        onResponseReceived(transfer->Response());
    }
}

} // namespace Halvesk
