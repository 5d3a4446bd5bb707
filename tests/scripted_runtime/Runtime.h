#pragma once

#include <nlohmann/json.hpp>

#include <epoxy/glx.h>
#define XR_NO_PROTOTYPES
#define XR_USE_PLATFORM_XLIB
#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

/// An OpenXR runtime without a device, which shares no code with the game. It lives in the game's process and goes in
/// step with a test: once a frame, it prints a line of JSON that reports what the game has done, and reads a line
/// that describes the headset now. See headset/ScriptedHeadset.h for both.
namespace ScriptedRuntime {

using Json = nlohmann::json;

inline Json script;
inline Json report = Json::object();
/// What the game has made and not yet destroyed.
inline int liveHandles = 0;
/// The instance was made with the extensions that draw the rims of the eyes' views in less detail.
inline bool hasFoveation = false;

/// Hands in the report and takes the next script.
void Exchange();
/// Tells the test that the game has broken a rule of the standard.
XrResult Refuse(XrResult error, const std::string& why);

bool IsFocused();
const std::string& TextOf(XrPath path);
XrPath PathOf(const std::string& text);
/// The layout that the runtime has chosen for the controllers: the script's kind, once the game has suggested
/// bindings for it and attached its actions. Empty otherwise.
std::string CurrentProfile();

/// In the stage, by the name of a reference space or the path of a controller's pose.
struct Space {
    std::string name;
    XrPosef offset;
    XrAction action = XR_NULL_HANDLE;
};

/// The path that a pose action has on that hand of the controllers in use; empty if it has none.
std::string SourceOf(XrAction action, const std::string& hand);
XrPosef InStage(XrSpace space, const XrPosef& pose);

template <class Handle, class T>
XrResult Create(Handle* handle, T object) {
    ++liveHandles;
    *handle = reinterpret_cast<Handle>(new T(std::move(object)));
    return XR_SUCCESS;
}

template <class T, class Handle>
T& Get(Handle handle) {
    return *reinterpret_cast<T*>(handle);
}

template <class T, class Handle>
XrResult Destroy(Handle handle) {
    --liveHandles;
    delete &Get<T>(handle);
    return XR_SUCCESS;
}

/// Answers either of the two calls that fetch a list.
template <class T>
XrResult List(const std::vector<T>& items, std::uint32_t capacity, std::uint32_t* count, T* output) {
    *count = static_cast<std::uint32_t>(items.size());
    if (capacity >= items.size()) {
        std::ranges::copy(items, output);
    }
    return capacity == 0 || capacity >= items.size() ? XR_SUCCESS : XR_ERROR_SIZE_INSUFFICIENT;
}

using Functions = std::map<std::string, PFN_xrVoidFunction>;

/// Lists a function under its name in the standard, and checks its signature against that.
#define OFFER(name)                                                                                                    \
    { "xr" #name, reinterpret_cast<PFN_xrVoidFunction>(static_cast<PFN_xr##name>(name)) }

Functions SessionFunctions();
Functions SpaceFunctions();
Functions ActionFunctions();
Functions PictureFunctions();

/// Checks a frame's layer and saves its pictures, if the script names files for them.
XrResult Composite(const XrCompositionLayerProjection& layer);

} // namespace ScriptedRuntime
