#pragma once

#include "backends/opengl/SceneRenderer.h"
#include "platform/input/InputSource.h"
#include "platform/system/FatalError.h"

#include <functional>
#include <memory>
#include <span>

namespace Halvesk {

/// The headset was unplugged, or its runtime has gone. The frame in which that happens cannot be finished.
class HeadsetLost : public FatalError {
public:
    HeadsetLost() : FatalError("the connection to the headset was lost") {}
};

/// A headset with its two controllers, and a window that mirrors it. The window's OpenGL context is current for as
/// long as the headset lives. Any call but those of InputSource may throw HeadsetLost, or another FatalError.
class Headset : public InputSource {
public:
    /// The left eye, then the right. Their poses are in the play area, in metres, and it may change them.
    using Painter = std::function<void(std::span<EyeTarget> eyes)>;

    /// Throws a FatalError that says why there is no headset to play in.
    static std::unique_ptr<Headset> Open();

    virtual std::string RuntimeName() const = 0;

    /// Waits until it is time to make the next picture. Returns the seconds from the last picture to that one.
    /// Quits the application if the runtime or the mirror window says so.
    virtual float BeginFrame() = 0;
    /// Follows each BeginFrame. The painter is not called while nobody would see its picture.
    virtual void EndFrame(const Painter& paint) = 0;

    /// Whether the player has taken the headset off, or is in the system's own menu.
    virtual bool HasLostFocus() const = 0;
    /// True once after the player has recentred, from the frame whose poses show it.
    virtual bool TakeRecentre() = 0;
    /// Hands the display back to the runtime.
    virtual void Leave() = 0;
};

} // namespace Halvesk
