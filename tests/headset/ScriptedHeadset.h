#pragma once

#include "platform/rendering/Texture.h"
#include "support/ChildProcess.h"
#include "support/Client.h"
#include "support/SceneTest.h"
#include "support/VirtualDisplay.h"

namespace Halvesk {

/// A program on a display of its own, in the headset of the scripted runtime, behind the real OpenXR loader and the
/// core validation layer. It makes a frame only when it is told to. A complaint of the runtime fails the test.
class ScriptedHeadset {
public:
    using Pictures = std::array<Bitmap, 2>;

    /// The headset as it is now, in OpenXR's terms: a pose is x, y, z in the stage and a quaternion's x, y, z, w, and
    /// the player looks along -Z. A pose that is missing is not tracked.
    Json script;

    /// The session's states and events, and the calls that began and ended it.
    std::vector<std::string> history;
    /// Each is a path, an amplitude and nanoseconds.
    std::vector<Json> pulses;
    /// The poses and tangents that came with the last pictures.
    Json views;
    /// What headset-probe has last seen.
    Json body;
    /// The extensions that the program's instance was made with.
    std::vector<std::string> extensions;
    /// Each level of detail for the rims that a swapchain was given: its level, and whether the runtime may lower it.
    std::vector<Json> foveations;
    /// Whether the runtime can draw the rims of the view in less detail; set before the program starts.
    bool offersFoveation = true;
    /// All else that was printed, by the program, the loader or the validation layer.
    std::vector<std::string> lines;

    ScriptedHeadset();

    /// Both return before the first frame.
    void StartGame(const std::vector<std::string>& arguments = {});
    void StartProbe();

    void RunFrames(int count = 1);
    void RunUntilLogged(const std::string& text);
    /// Runs a frame that starts with these events or changes of state.
    void Send(const std::vector<std::string>& events);
    /// Runs a frame that is drawn.
    Pictures Look();
    /// `part` is below /user/hand/, such as "left/input/trigger/value".
    void SetInput(const std::string& part, float x, float y = 0);
    void SetHand(const std::string& side, const Json& pose);

    int Logged(const std::string& text) const;
    void Signal(int signal) const;
    /// Lets the program run to its end, and returns its exit code. It must have destroyed all that it made.
    int AwaitExit();
    /// Has the runtime quit. The program must end well, having printed only its first line.
    void QuitQuietly();

private:
    void Start(const std::vector<std::string>& command);
    /// False once the program has ended.
    bool AwaitReport();

    TemporaryFolder folder;
    VirtualDisplay display;
    std::optional<ChildProcess> program;
    int liveHandles = -1;
};

} // namespace Halvesk
