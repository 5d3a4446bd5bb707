#pragma once

#include "backends/openxr/OpenXrCalls.h"

#include <string>

namespace Halvesk {

/// The connection to the machine's OpenXR runtime, and the headset that it has.
class OpenXrSystem {
public:
    /// Throws a FatalError if there is no runtime, or it has no headset that OpenGL can draw to.
    OpenXrSystem();

    XrInstance Instance() const { return instance; }
    XrSystemId Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& RuntimeName() const { return runtimeName; }
    XrPath Path(const std::string& text) const;
    std::string Text(XrPath path) const;

private:
    void Connect();
    void FindHeadset();

    Owned<XrInstance, xrDestroyInstance> instance;
    XrSystemId id = XR_NULL_SYSTEM_ID;
    std::string name;
    std::string runtimeName;
};

} // namespace Halvesk
