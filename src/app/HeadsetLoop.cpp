#include "app/HeadsetLoop.h"

#include "app/HeadsetView.h"
#include "backends/openxr/Headset.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"
#include "platform/system/Application.h"
#include "platform/system/Frame.h"

#include <utility>

namespace Halvesk {
namespace {

/// A headset that runs at just the highest frame rate must not lose frames to the jitter of its clock.
constexpr float ShortestHeadsetFrame = 0.97f / MostFramesPerSecond;

/// Makes the headset the source of input for as long as it lives.
struct HeadsetInUse {
    explicit HeadsetInUse(Headset& headset) { Input::SetSource(&headset); }
    ~HeadsetInUse() { Input::SetSource(nullptr); }
};

} // namespace

void PlayInHeadset(Headset& headset) {
    const HeadsetInUse inUse(headset);
    SceneRenderer renderer;
    HeadsetView view;

    const Headset::Painter paint = [&](std::span<EyeTarget> eyes) {
        const Ref<Camera> camera = Camera::Main();
        for (EyeTarget& each : eyes) {
            each.eye.pose = view.InWorld(each.eye.pose, Input::State().head, camera);
        }
        renderer.Draw(eyes, Lens::Of(camera));
    };
    const std::function<void()> draw = [&] { headset.EndFrame(paint); };

    for (float seconds = 0; !Application::IsQuitting();) {
        seconds += headset.BeginFrame();
        Application::SetPaused(headset.HasLostFocus());
        if (seconds < ShortestHeadsetFrame) {
            // A faster headset sees the same world again, from where its eyes are now.
            draw();
            continue;
        }
        RunFrame(std::exchange(seconds, 0), draw);
        if (headset.TakeRecentre()) {
            Input::OnRecentred();
        }
    }
    headset.Leave();
}

} // namespace Halvesk
