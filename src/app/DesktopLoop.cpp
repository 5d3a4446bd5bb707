/*
 * Sets up the window, the renderer and the player's rig, then repeats one round until the
 * application quits: wait, read the window's input, run a frame. Drawing is handed to RunFrame as
 * a function.
 */
#include "app/DesktopLoop.h"

#include "app/DesktopHud.h"
#include "app/GameSenses.h"
#include "backends/desktop_rig/DesktopRig.h"
#include "backends/opengl/SceneRenderer.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/rendering/GraphicsQuality.h"
#include "platform/system/Application.h"
#include "platform/system/Frame.h"
#include "platform/widgets/ScreenButtons.h"

#include <chrono>
#include <thread>

namespace Halvesk {
namespace {

using FrameClock = std::chrono::steady_clock;

// Whole nanoseconds, rounded down: 60 frames a second would give 16,666,666.
constexpr std::chrono::nanoseconds ShortestFrame(1'000'000'000 / MostFramesPerSecond);

} // namespace

void PlayOnDesktop() {
    // Made first and so destroyed last, as OpenGL calls need the window's context.
    SdlWindow window(SdlWindow::Role::Desktop);
    SceneRenderer renderer;
    GraphicsQuality::isDrawnInSoftware = SceneRenderer::IsDrawnInSoftware();
    GameSenses senses;
    DesktopRig rig(senses);
    DesktopHud hud;
    Input::SetSource(&rig);

    const std::function<void()> draw = [&] {
        hud.Show(rig.Draw(), rig.Legend(), window.IsMouseCaptured());
        const glm::ivec2 size = window.Size();
        renderer.DrawMainCamera({.width = size.x, .height = size.y});
        window.Present();
    };

    for (FrameClock::time_point frameStart = FrameClock::now(); !Application::IsQuitting();) {
        std::this_thread::sleep_until(frameStart + ShortestFrame);
        // Takes the real time, not the planned one: after a slow frame the next wait ends at once,
        // but lost frames are not caught up on.
        const FrameClock::time_point lastStart = std::exchange(frameStart, FrameClock::now());
        rig.Receive(window.Poll([](Vector2 pointer) {
            return ScreenButtons::IsUnder(pointer) || (Keyboard::wantsFreeClick && Keyboard::wantsFreeClick(pointer));
        }));
        RunFrame(std::chrono::duration<float>(frameStart - lastStart).count(), draw);
    }
    // The rig is a local of this function, so the global source must let go of it before it is
    // destroyed.
    Input::SetSource(nullptr);
}

} // namespace Halvesk
