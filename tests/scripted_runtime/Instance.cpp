/*
 * Answers the OpenXR calls that concern the whole instance, and holds the line-by-line talk with
 * the test. The loader gets GetInstanceProcAddr by way of the negotiation at the end, and reaches
 * every other function through it. CreateInstance makes the first exchange, so the script can be
 * read only after it. From then on PollEvent drives the exchanges, complaints gather in the shared
 * report between them, and DestroyInstance prints the last report without waiting for an answer.
 */
#include "scripted_runtime/Runtime.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

namespace ScriptedRuntime {
namespace {

// A path's number is its index here. Entry 0 stands for XR_NULL_PATH, so the first text that is
// added gets 1. Entries are never removed, which keeps the numbers valid for the life of the
// process.
std::vector<std::string> paths{""};

const std::vector<std::string>& FoveationExtensions() {
    static const std::vector<std::string> names{XR_FB_FOVEATION_EXTENSION_NAME,
                                                XR_FB_FOVEATION_CONFIGURATION_EXTENSION_NAME,
                                                XR_FB_SWAPCHAIN_UPDATE_STATE_EXTENSION_NAME};
    return names;
}

/// The extensions are listed before the first script comes, so a test that wants a runtime without foveation says
/// so in the environment: SCRIPTED_RUNTIME_FOVEATION=off.
bool OffersFoveation() {
    const char* setting = std::getenv("SCRIPTED_RUNTIME_FOVEATION");
    return setting == nullptr || std::string(setting) != "off";
}

XrResult EnumerateInstanceExtensionProperties(const char*, std::uint32_t capacity, std::uint32_t* count,
                                              XrExtensionProperties* extensions) {
    // The 1 is the extension's version. The name is left blank here and copied in afterwards,
    // because it is a fixed array within the structure.
    std::vector<XrExtensionProperties> offered{{XR_TYPE_EXTENSION_PROPERTIES, nullptr, {}, 1}};
    std::strcpy(offered.back().extensionName, XR_KHR_OPENGL_ENABLE_EXTENSION_NAME);
    if (OffersFoveation()) {
        for (const std::string& name : FoveationExtensions()) {
            offered.push_back({XR_TYPE_EXTENSION_PROPERTIES, nullptr, {}, 1});
            std::strcpy(offered.back().extensionName, name.c_str());
        }
    }
    return List(offered, capacity, count, extensions);
}

XrResult CreateInstance(const XrInstanceCreateInfo* info, XrInstance* instance) {
    // The negotiation offers 1.0.0, so a game that asks for 1.1.0 or later is turned away, while
    // any 1.0 patch passes.
    if (info->applicationInfo.apiVersion >= XR_MAKE_VERSION(1, 1, 0)) {
        return XR_ERROR_API_VERSION_UNSUPPORTED;
    }
    std::vector<std::string> enabled(info->enabledExtensionNames,
                                     info->enabledExtensionNames + info->enabledExtensionCount);
    for (const std::string& name : enabled) {
        // This must accept just what EnumerateInstanceExtensionProperties lists, so both ask
        // OffersFoveation.
        const bool isOffered = name == XR_KHR_OPENGL_ENABLE_EXTENSION_NAME ||
                               (OffersFoveation() && std::ranges::count(FoveationExtensions(), name) > 0);
        if (!isOffered) {
            return XR_ERROR_EXTENSION_NOT_PRESENT;
        }
    }
    // Foveation needs all three extensions together. With two of them the instance is still made,
    // but foveated swapchains and profiles are refused later.
    hasFoveation = std::ranges::all_of(
        FoveationExtensions(), [&enabled](const std::string& name) { return std::ranges::count(enabled, name); });
    // The exchange empties the report, so the extensions are noted after it and go out with the
    // next one.
    Exchange();
    report["extensions"] = enabled;
    return Create(instance, 0);
}

XrResult DestroyInstance(XrInstance instance) {
    // The instance goes before the count is taken, so 0 means that the game has destroyed all it
    // made. The type must be int, as CreateInstance stored one.
    Destroy<int>(instance);
    report["liveHandles"] = liveHandles;
    std::cout << report << std::endl;
    return XR_SUCCESS;
}

XrResult GetInstanceProperties(XrInstance, XrInstanceProperties* properties) {
    std::strcpy(properties->runtimeName, "Scripted");
    return XR_SUCCESS;
}

XrResult GetSystem(XrInstance, const XrSystemGetInfo*, XrSystemId* id) {
    *id = 1;
    // A script without this entry counts as unplugged, since a missing value is not equal to true.
    return script["isPluggedIn"] == true ? XR_SUCCESS : XR_ERROR_FORM_FACTOR_UNAVAILABLE;
}

XrResult GetSystemProperties(XrInstance, XrSystemId, XrSystemProperties* properties) {
    const std::string name = script["systemName"];
    std::strncpy(properties->systemName, name.c_str(), XR_MAX_SYSTEM_NAME_SIZE - 1);
    return XR_SUCCESS;
}

XrResult StringToPath(XrInstance, const char* text, XrPath* path) {
    *path = PathOf(text);
    return XR_SUCCESS;
}

XrResult PathToString(XrInstance, XrPath path, std::uint32_t capacity, std::uint32_t* count, char* text) {
    if (path >= paths.size() || path == XR_NULL_PATH) {
        return Refuse(XR_ERROR_PATH_INVALID, "there is no path " + std::to_string(path));
    }
    const std::string& written = paths[path];
    // The terminator is part of the list, as the standard counts it: a path of 5 characters
    // reports a count of 6.
    const std::vector<char> characters(written.c_str(), written.c_str() + written.size() + 1);
    return List(characters, capacity, count, text);
}

XrResult GetInstanceProcAddr(XrInstance, const char* name, PFN_xrVoidFunction* function) {
    // The table is built on the first call and kept, so a new function can be found only once its
    // group lists it with OFFER.
    static const Functions functions = [] {
        Functions all{OFFER(GetInstanceProcAddr),   OFFER(EnumerateInstanceExtensionProperties),
                      OFFER(CreateInstance),        OFFER(DestroyInstance),
                      OFFER(GetInstanceProperties), OFFER(GetSystem),
                      OFFER(GetSystemProperties),   OFFER(StringToPath),
                      OFFER(PathToString)};
        for (Functions some : {SessionFunctions(), SpaceFunctions(), ActionFunctions(), PictureFunctions()}) {
            all.merge(some);
        }
        return all;
    }();
    *function = functions.contains(name) ? functions.at(name) : nullptr;
    return *function ? XR_SUCCESS : XR_ERROR_FUNCTION_UNSUPPORTED;
}

} // namespace

void Exchange() {
    // The flush matters: the test must see this line before it can answer, and the read below
    // blocks until it does.
    std::cout << std::exchange(report, Json::object()) << std::endl;
    // Once the test has said its last, the headset stays as it is.
    if (std::string line; std::getline(std::cin, line)) {
        // The new script replaces the old one whole, so each line has to carry everything that
        // still holds.
        script = Json::parse(line);
    } else {
        // Without this, the events of the last script would be queued again at each later
        // exchange.
        script["events"].clear();
    }
}

XrResult Refuse(XrResult error, const std::string& why) {
    // The first complaint turns the missing entry into an array. The error is handed back so that
    // a caller can complain and return in one statement.
    report["complaints"].push_back(why);
    return error;
}

// The reference points into the list, so it may dangle once PathOf adds another path.
const std::string& TextOf(XrPath path) {
    return paths.at(path);
}

XrPath PathOf(const std::string& text) {
    // The same text must give the same number each time, because games compare paths by number.
    const auto found = std::ranges::find(paths, text);
    if (found != paths.end()) {
        return found - paths.begin();
    }
    paths.push_back(text);
    return paths.size() - 1;
}

/// What the loader asks a runtime to fill in. OpenXR 1.0 documents it, but its headers do not declare it.
struct LoaderRequest {
    std::uint32_t structType;
    std::uint32_t structVersion;
    std::size_t structSize;
    std::uint32_t runtimeInterfaceVersion;
    XrVersion runtimeApiVersion;
    PFN_xrGetInstanceProcAddr getInstanceProcAddr;
};

// The loader looks this function up by its plain name, hence the C linkage and the forced
// visibility.
extern "C" [[gnu::visibility("default")]] XrResult xrNegotiateLoaderRuntimeInterface(const void*,
                                                                                     LoaderRequest* request) {
    request->runtimeInterfaceVersion = 1;
    request->runtimeApiVersion = XR_MAKE_VERSION(1, 0, 0);
    request->getInstanceProcAddr = GetInstanceProcAddr;
    return XR_SUCCESS;
}

} // namespace ScriptedRuntime
