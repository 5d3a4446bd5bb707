#pragma once

#include "platform/math/Pose.h"

#include <openxr/openxr.h>

#include <string_view>
#include <vector>

namespace Halvesk {

/// Throws HeadsetLost, or a FatalError that ends "the OpenXR runtime cannot " with `task`, if the call has failed.
void Check(XrResult result, std::string_view task);

/// Owns one OpenXR handle.
template <class Handle, XrResult (*Destroy)(Handle)>
class Owned {
public:
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
        if (handle != XR_NULL_HANDLE) {
            Destroy(handle);
        }
    }

    /// For the call that creates it.
    Handle* Receive() { return &handle; }
    operator Handle() const { return handle; }

private:
    Handle handle = XR_NULL_HANDLE;
};

using OwnedSpace = Owned<XrSpace, xrDestroySpace>;

/// Asks for a list's length, then for the list. `blank` is an element as the runtime wants to find it.
template <class T, class Function, class... Arguments>
std::vector<T> Enumerate(std::string_view task, const T& blank, Function function, Arguments... arguments) {
    std::uint32_t count = 0;
    Check(function(arguments..., 0, &count, nullptr), task);
    std::vector<T> list(count, blank);
    Check(function(arguments..., count, &count, list.data()), task);
    list.resize(count);
    return list;
}

template <std::size_t Size>
void SetName(char (&field)[Size], std::string_view name) {
    field[name.copy(field, Size - 1)] = '\0';
}

inline constexpr XrViewConfigurationType Stereo = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;
inline constexpr XrPosef NoOffset{.orientation = {0, 0, 0, 1}};

/// OpenXR is right-handed and looks along -Z; the game is its mirror image.
Pose FromOpenXr(const XrPosef& pose);
XrPosef ToOpenXr(const Pose& pose);

/// Where `space` will be in `base`. What the runtime does not know, position or rotation, is taken from `last`.
Pose Locate(XrSpace space, XrSpace base, XrTime time, const Pose& last);

} // namespace Halvesk
