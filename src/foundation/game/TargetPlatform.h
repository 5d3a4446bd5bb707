#pragma once

namespace Halvesk {

/// What a build is made for. The missing numbers are reserved.
enum class TargetPlatform {
    SteamVR,
    Oculus,
    OculusQuest,
    VivePort,
    MinimalSDK,
    NoVR = 7,
    PicoVR = 12,
    SteamVRArcade,
};

/// The headset runtime of a build.
enum class VRSDK { OpenVR, Oculus, None, PicoVR };

constexpr bool IsStandaloneHeadset(TargetPlatform platform) {
    return platform == TargetPlatform::OculusQuest || platform == TargetPlatform::PicoVR;
}

} // namespace Halvesk
