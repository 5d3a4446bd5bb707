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
    /// Whether the runtime can draw the rims of the eyes' views in less detail, and was asked to.
    bool HasFoveation() const { return hasFoveation; }
    /// One of the instance's functions that the core of OpenXR lacks. Throws if the runtime does not offer it.
    PFN_xrVoidFunction Function(const char* name) const;

private:
    void Connect();
    void FindHeadset();

    Owned<XrInstance, xrDestroyInstance> instance;
    XrSystemId id = XR_NULL_SYSTEM_ID;
    std::string name;
    std::string runtimeName;
    bool hasFoveation = false;
};

} // namespace Halvesk
