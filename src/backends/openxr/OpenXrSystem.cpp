/*
 * Connects to the machine's OpenXR runtime and then asks it for a head-mounted display. The
 * constructor keeps that order because the search needs the instance and, for its message, the
 * runtime's name, both of which the connection leaves behind. Path, Text and Function then work
 * through the same instance. Results go through Check with a few words on what was attempted,
 * while a missing runtime or headset gets a FatalError of its own.
 */
#include "backends/openxr/OpenXrSystem.h"

#include "platform/system/FatalError.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Halvesk {
namespace {

/// Drawing the rims in less detail takes all three: the levels, the swapchains that follow them, and their updates.
constexpr const char* FoveationExtensions[] = {"XR_FB_foveation", "XR_FB_foveation_configuration",
                                               "XR_FB_swapchain_update_state"};

// Reads the list in OpenXR's two calls: one with no room, which only gives the count, and one that
// fills a buffer of that size. A failure gives an empty list, so foveation stays off and only the
// OpenGL extension is requested.
std::vector<std::string> OfferedExtensions() {
    const auto list = [](std::uint32_t capacity, std::uint32_t* count, XrExtensionProperties* properties) {
        return xrEnumerateInstanceExtensionProperties(nullptr, capacity, count, properties);
    };
    std::vector<std::string> names;
    std::uint32_t count = 0;
    // A runtime that cannot list them is left to refuse the instance itself.
    if (XR_FAILED(list(0, &count, nullptr))) {
        return names;
    }
    // Each element needs its type set before the call, or the runtime may reject the array.
    std::vector<XrExtensionProperties> offered(count, {XR_TYPE_EXTENSION_PROPERTIES});
    if (XR_FAILED(list(count, &count, offered.data()))) {
        return names;
    }
    // The second call rewrites the count, so it is held against the buffer's size too.
    for (std::uint32_t i = 0; i < count && i < offered.size(); ++i) {
        names.emplace_back(offered[i].extensionName);
    }
    return names;
}

} // namespace

OpenXrSystem::OpenXrSystem() {
    // Most machines have no runtime, and the loader would tell them so in a dozen lines.
    setenv("XR_LOADER_DEBUG", "none", /*overwrite=*/0);
    Connect();
    FindHeadset();
}

XrPath OpenXrSystem::Path(const std::string& text) const {
    XrPath path = XR_NULL_PATH;
    Check(xrStringToPath(instance, text.c_str(), &path), "read the path " + text);
    return path;
}

std::string OpenXrSystem::Text(XrPath path) const {
    // The length counts the closing null: "/user" is reported as 6, and the text is cut to 5 at
    // the end.
    std::uint32_t length = 0;
    Check(xrPathToString(instance, path, 0, &length, nullptr), "name a path");
    std::string text(length, '\0');
    Check(xrPathToString(instance, path, length, &length, text.data()), "name a path");
    text.resize(length > 0 ? length - 1 : 0); // Without the closing null.
    return text;
}

PFN_xrVoidFunction OpenXrSystem::Function(const char* name) const {
    PFN_xrVoidFunction function = nullptr;
    Check(xrGetInstanceProcAddr(instance, name, &function), std::string("offer ") + name);
    return function;
}

void OpenXrSystem::Connect() {
    std::vector<const char*> extensions{"XR_KHR_opengl_enable"};
    const std::vector<std::string> offered = OfferedExtensions();
    // All three or none: requesting an extension that the runtime does not offer would make
    // xrCreateInstance fail.
    hasFoveation = std::ranges::all_of(FoveationExtensions,
                                       [&offered](const char* name) { return std::ranges::count(offered, name) > 0; });
    if (hasFoveation) {
        extensions.insert(extensions.end(), std::begin(FoveationExtensions), std::end(FoveationExtensions));
    }
    XrInstanceCreateInfo info{
        .type = XR_TYPE_INSTANCE_CREATE_INFO,
        .applicationInfo = {.applicationName = "Quiverfall", .apiVersion = XR_MAKE_VERSION(1, 0, 0)},
        .enabledExtensionCount = static_cast<std::uint32_t>(extensions.size()),
        .enabledExtensionNames = extensions.data()};
    const XrResult result = xrCreateInstance(&info, instance.Receive());
    // Older loaders report a missing runtime as a lost instance.
    if (result == XR_ERROR_RUNTIME_UNAVAILABLE || result == XR_ERROR_INSTANCE_LOST) {
        throw FatalError("no OpenXR runtime is installed and running");
    }
    // The foveation extensions are requested only when offered, so a missing extension here points
    // to the OpenGL one.
    Check(result, result == XR_ERROR_EXTENSION_NOT_PRESENT ? "work with OpenGL" : "start");

    XrInstanceProperties properties{XR_TYPE_INSTANCE_PROPERTIES};
    Check(xrGetInstanceProperties(instance, &properties), "name itself");
    runtimeName = properties.runtimeName;
}

void OpenXrSystem::FindHeadset() {
    const XrSystemGetInfo info{.type = XR_TYPE_SYSTEM_GET_INFO, .formFactor = XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY};
    const XrResult result = xrGetSystem(instance, &info, &id);
    // Both mean that there is no headset to use: the first for now, the second with this runtime
    // at all.
    if (result == XR_ERROR_FORM_FACTOR_UNAVAILABLE || result == XR_ERROR_FORM_FACTOR_UNSUPPORTED) {
        throw FatalError(fmt::format("the OpenXR runtime, {}, finds no headset", runtimeName));
    }
    Check(result, "look for a headset");

    XrSystemProperties properties{XR_TYPE_SYSTEM_PROPERTIES};
    Check(xrGetSystemProperties(instance, id, &properties), "name the headset");
    name = properties.systemName;
}

} // namespace Halvesk
