/*
 * Opens the SDL window with its OpenGL context and turns SDL's events into one KeyboardAndMouse
 * for each Poll. Poll first works out the scale from window to view, then passes the waiting
 * events to Handle, which fills the result and updates what lasts between polls: the held keys,
 * the pointer and whether the mouse is captured. Keys and mouse buttons both go through HandleKey,
 * and changes of capture through CaptureMouse, which also clears the held keys when the mouse is
 * free.
 */
#include "backends/sdl/SdlWindow.h"

#include "platform/system/Application.h"
#include "platform/system/FatalError.h"

#include <SDL.h>
#include <fmt/core.h>

namespace Halvesk {
namespace {

constexpr glm::ivec2 FirstWindowSize{1280, 720};

// Scancodes name places on the keyboard, not letters, so the controls stay put under another
// layout. Typed text arrives separately, as SDL_TEXTINPUT.
constexpr std::pair<SDL_Scancode, Key> KeysByScancode[] = {
    {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_B, Key::B},
    {SDL_SCANCODE_C, Key::C},           {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E},           {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_G, Key::G},           {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_I, Key::I},           {SDL_SCANCODE_J, Key::J},
    {SDL_SCANCODE_K, Key::K},           {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_M, Key::M},           {SDL_SCANCODE_N, Key::N},
    {SDL_SCANCODE_O, Key::O},           {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_Q, Key::Q},           {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_U, Key::U},           {SDL_SCANCODE_V, Key::V},
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y},           {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_0, Key::Zero},        {SDL_SCANCODE_1, Key::One},
    {SDL_SCANCODE_2, Key::Two},         {SDL_SCANCODE_3, Key::Three},
    {SDL_SCANCODE_4, Key::Four},        {SDL_SCANCODE_5, Key::Five},
    {SDL_SCANCODE_6, Key::Six},         {SDL_SCANCODE_7, Key::Seven},
    {SDL_SCANCODE_8, Key::Eight},       {SDL_SCANCODE_9, Key::Nine},
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_F2, Key::F2},         {SDL_SCANCODE_F3, Key::F3},
    {SDL_SCANCODE_F4, Key::F4},         {SDL_SCANCODE_F5, Key::F5},
    {SDL_SCANCODE_F6, Key::F6},         {SDL_SCANCODE_F7, Key::F7},
    {SDL_SCANCODE_F8, Key::F8},         {SDL_SCANCODE_F9, Key::F9},
    {SDL_SCANCODE_F10, Key::F10},       {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_F12, Key::F12},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
};

// Copies the message before SDL_Quit, which may discard it. The constructor calls this, and a
// constructor that throws never reaches its destructor, so SDL has to be shut down here.
[[noreturn]] void FailToOpenWindow() {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw FatalError(fmt::format("cannot open a window with OpenGL 3.3: {}", reason));
}

} // namespace

SdlWindow::SdlWindow(Role role) : role(role) {
    // Left to itself, SDL falls back to a driver whose windows nobody can see.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    // The hint above has default priority and gives way to the SDL_VIDEODRIVER environment
    // variable; this one overrides even that.
    if (role == Role::Mirror) {
        // A headset shares the context through GLX, which a Wayland desktop offers too, to its X11 programs.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        FailToOpenWindow();
    }
    // SDL reads these when it creates the window and context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window = SDL_CreateWindow("Quiverfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FirstWindowSize.x,
                              FirstWindowSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // No window means no context, so the one test below covers both failures.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        FailToOpenWindow();
    }
    SDL_GL_SetSwapInterval(role == Role::Desktop ? 1 : 0);
    // Text goes to whichever keyboard of the game is open; there is no window of the system's own to compose it in.
    if (role == Role::Desktop) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    // Neither function captures the window: each looks up whichever window has the keyboard focus
    // when it is called. Without one, reading gives nothing and setting does nothing.
    Application::SetWindowTitles({
        .get = []() -> std::optional<std::string> {
            SDL_Window* const focused = SDL_GetKeyboardFocus();
            return focused ? std::optional<std::string>(SDL_GetWindowTitle(focused)) : std::nullopt;
        },
        .set =
            [](std::string_view title) {
                if (SDL_Window* const focused = SDL_GetKeyboardFocus()) {
                    SDL_SetWindowTitle(focused, std::string(title).c_str());
                }
            },
    });
}

SdlWindow::~SdlWindow() {
    // The title functions call SDL, so they are withdrawn before it shuts down. The context then
    // goes before its window, and SDL last.
    Application::SetWindowTitles({});
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

KeyboardAndMouse SdlWindow::Poll(const std::function<bool(Vector2)>& keepsMouseFree) {
    KeyboardAndMouse received;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // Must precede the events, since Handle scales the pointer by it. In a window twice as tall as
    // ViewHeight the scale is 0.5, and a click at x = 300 lands at 150. A height of 0 counts as 1,
    // to avoid dividing by zero.
    scale = KeyboardAndMouse::ViewHeight / static_cast<float>(std::max(height, 1));
    received.viewWidth = static_cast<float>(width) * scale;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event, received, keepsMouseFree);
    }
    // A key tapped and let go between two polls is no longer held, but its press still makes it
    // count as down for this one.
    received.down = held | received.pressed;
    // There is a pointer only while the mouse is free and has been seen since it last left the
    // window.
    if (!isMouseCaptured && hasPointer) {
        received.pointer = pointer;
    }
    return received;
}

glm::ivec2 SdlWindow::Size() const {
    glm::ivec2 size;
    // Differs from the window's size on a high-density display, where a window of 1280 by 720 may
    // have 2560 by 1440 pixels to draw.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window);
}

void SdlWindow::Handle(const SDL_Event& event, KeyboardAndMouse& received,
                       const std::function<bool(Vector2)>& keepsMouseFree) {
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Also lets go of every held key, so that none stays down while another window has the
            // keyboard.
            CaptureMouse(false);
        } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            hasPointer = false;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        for (const auto& [scancode, key] : KeysByScancode) {
            // The system repeats a key that is kept down; skipping the repeats leaves one press
            // for each real one, and keeps Tab from toggling the mouse again and again.
            if (scancode == event.key.keysym.scancode && !event.key.repeat) {
                HandleKey(key, event.type == SDL_KEYDOWN, received);
            }
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (!isMouseCaptured) {
            pointer = Vector2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)) * scale;
            hasPointer = true;
            // The callback may be empty, so it is tested before it is called. It is asked about
            // presses and releases alike.
            if (event.button.button == SDL_BUTTON_LEFT && keepsMouseFree && keepsMouseFree(pointer)) {
                // A click on something that wants the free mouse goes to it, and leaves the mouse free.
                HandleKey(Key::LeftButton, event.type == SDL_MOUSEBUTTONDOWN, received);
            } else if (event.type == SDL_MOUSEBUTTONDOWN) {
                // The click that takes the mouse does nothing else.
                CaptureMouse(true);
            } else {
                // A press that was kept as a click may be released somewhere else; the button must
                // still come up, or it would stay held.
                HandleKey(Key::LeftButton, false, received);
            }
        } else if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
            HandleKey(event.button.button == SDL_BUTTON_LEFT ? Key::LeftButton : Key::RightButton,
                      event.type == SDL_MOUSEBUTTONDOWN, received);
        }
        break;
    case SDL_MOUSEMOTION:
        if (isMouseCaptured) {
            // Several motions can arrive in one poll, so they add up, as the wheel and the typed
            // text do.
            received.mouseMotion += Vector2(event.motion.xrel, event.motion.yrel);
        } else {
            pointer = Vector2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)) * scale;
            hasPointer = true;
        }
        break;
    case SDL_MOUSEWHEEL: received.wheel += event.wheel.preciseY; break;
    case SDL_TEXTINPUT: received.typed += event.text.text; break;
    default: break;
    }
}

// A release clears only the held key and leaves the press in `received`, which is how Poll still
// sees a quick tap.
void SdlWindow::HandleKey(Key key, bool isDown, KeyboardAndMouse& received) {
    held[static_cast<std::size_t>(key)] = isDown;
    if (isDown) {
        received.pressed.set(static_cast<std::size_t>(key));
    }
    // Comes after the press is recorded: freeing the mouse clears the held keys, Tab among them,
    // but Tab stays in `received.pressed`.
    if (isDown && key == Key::Tab) {
        CaptureMouse(!isMouseCaptured);
    }
}

void SdlWindow::CaptureMouse(bool capture) {
    // A mirror never captures, so for it each call takes the path that frees the mouse.
    isMouseCaptured = capture && role == Role::Desktop;
    SDL_SetRelativeMouseMode(isMouseCaptured ? SDL_TRUE : SDL_FALSE);
    if (!isMouseCaptured) {
        held.reset();
    }
}

} // namespace Halvesk
