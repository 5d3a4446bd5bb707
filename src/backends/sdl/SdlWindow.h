#pragma once

#include "platform/input/KeyboardAndMouse.h"

#include <functional>

struct SDL_Window;
union SDL_Event;

namespace Halvesk {

/// The game's window, with an OpenGL 3.3 core context that is current for as long as the window lives.
class SdlWindow {
public:
    /// A mirror only shows what a headset sees: it leaves the mouse alone and never waits for the monitor.
    enum class Role { Desktop, Mirror };

    /// Throws a FatalError if there is no display or no such context.
    explicit SdlWindow(Role role);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    /// Handles the waiting events. Closing the window, or a signal to end, quits the application. A left click of the
    /// free mouse takes it, unless `keepsMouseFree` wants that click where it points: then it is a click.
    KeyboardAndMouse Poll(const std::function<bool(Vector2)>& keepsMouseFree = {});
    /// In pixels.
    glm::ivec2 Size() const;
    void Present();
    /// A click into the window takes the mouse; Tab, or losing the focus, gives it back.
    bool IsMouseCaptured() const { return isMouseCaptured; }

private:
    void Handle(const SDL_Event& event, KeyboardAndMouse& received, const std::function<bool(Vector2)>& keepsMouseFree);
    void HandleKey(Key key, bool isDown, KeyboardAndMouse& received);
    void CaptureMouse(bool capture);

    Role role;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    KeyboardAndMouse::Keys held;
    bool isMouseCaptured = false;
    /// The free mouse's place, in the pixels of KeyboardAndMouse::pointer.
    Vector2 pointer{};
    bool hasPointer = false;
    /// Of those pixels to the window's.
    float scale = 1;
};

} // namespace Halvesk
