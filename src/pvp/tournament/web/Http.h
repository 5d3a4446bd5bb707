#pragma once

#include "platform/scene/Component.h"
#include "platform/web/Web.h"

#include <functional>
#include <map>
#include <string>

namespace Halvesk {

/// Sends the tournament's requests, each to one callback. A request started on this object is dropped with its
/// callback when the object is deactivated or destroyed; PostAsync belongs to no object.
class Http : public Component {
public:
    using Headers = std::map<std::string, std::string>;
    /// Called once with the finished request, whatever the outcome. It may be empty.
    using OnResponseReceived = std::function<void(const WebResponse&)>;

    /// How often PostAsync looks whether its answer has come.
    static constexpr int waitingForResponseMilliseconds = 25;

    void Get(std::string url, OnResponseReceived onResponseReceived);
    void Post(std::string url, Headers headers, std::string json, OnResponseReceived onResponseReceived);
    void Put(std::string url, Headers headers, std::string json, OnResponseReceived onResponseReceived);
    static void PostAsync(std::string url, Headers headers, std::string json, OnResponseReceived onResponseReceived);

    /// The headers in the map's key order, then the body, byte for byte.
    static void SetRequestData(WebRequest& request, const Headers& headers, const std::string& json);

    /// What Get runs on this object; a caller may start it there itself.
    Routine GetRequest(std::string url, OnResponseReceived onResponseReceived);

private:
    static Routine Send(WebRequest request, OnResponseReceived onResponseReceived);
    static Routine Poll(WebRequest request, OnResponseReceived onResponseReceived);
};

} // namespace Halvesk
